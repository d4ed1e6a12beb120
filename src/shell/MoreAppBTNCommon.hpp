#pragma once

#include "shell/GameScreen.hpp"

namespace zv {

/// A button with a picture that the host downloads. It stays hidden until the host has allowed it and the
/// picture is there; a tap on it goes to the host, and to the screen below as well.
class MoreAppBTNCommon : public GameScreen {
public:
    static ScreenPtr createScene() { return makeScreen<MoreAppBTNCommon>(); }
    bool init() override;

    void Touch_Method(Seconds time) { TouchMethod(time); }

    /// The screen that holds the layer places it.
    Picture* moreButton = nullptr;

private:
    void update();
    bool onTouchesBegan(const Touch& touch, const Event& event) override;
    void onTouchesEnded(const Touch& touch, const Event& event) override;
};

}  // namespace zv
