#pragma once

#include "engine/scene/ImageButton.hpp"
#include "engine/scene/ScreenLayer.hpp"

namespace zv {

/// A layer of image buttons, which fire when a finger is lifted from them. The buttons stand relative to
/// the strip's position (at first the window's centre) and share its opacity and colour.
class ButtonStrip : public ScreenLayer {
public:
    using Buttons = std::vector<std::shared_ptr<ImageButton>>;

    explicit ButtonStrip(const Buttons& buttons = {});

    bool isEnabled() const { return enabled; }
    void setEnabled(bool on) { enabled = on; }

    void enter() override;

protected:
    /// Starts following a finger and returns the button under it; null if the strip refuses the finger.
    ImageButton* press(const Touch& touch);
    /// Selects the button under the finger.
    void follow(const Touch& touch);
    /// Stops following the finger and returns the button it was on, if any.
    ImageButton* release();

private:
    bool takesTouches() const;
    std::shared_ptr<ImageButton> buttonAt(const Touch& touch) const;
    void select(const std::shared_ptr<ImageButton>& button);

    std::shared_ptr<ImageButton> selected;
    bool enabled = true;
};

}  // namespace zv
