#pragma once

#include "engine/scene/ButtonStrip.hpp"

namespace zv {

/// A button strip whose buttons fire as the finger goes down. It hears of a touch after the nodes'
/// listeners and swallows none. Neither it nor its buttons ever run: effects and timers on them stay paused.
class CCBeganMenu2 : public ButtonStrip {
public:
    using ButtonStrip::ButtonStrip;

    template <class... Button>
    static std::shared_ptr<CCBeganMenu2> create(Button... buttons) {
        return createWithArray({buttons...});
    }
    /// A null button ends the list.
    static std::shared_ptr<CCBeganMenu2> createWithArray(Buttons buttons);
    static std::shared_ptr<CCBeganMenu2> createWithItems(std::shared_ptr<ImageButton> first, Buttons remaining);
    static CCBeganMenu2* btnAdd(Node* parent, float x, float y, const Buttons& buttons);

    /// Also switches the global input switch on.
    void enter() override;
    void leave() override { listener.reset(); }

private:
    bool onTouchBegan(const Touch& touch);

    std::shared_ptr<TouchListener> listener;
};

}  // namespace zv
