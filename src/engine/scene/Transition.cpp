/*
 * Leads from one screen to the next by holding both as children and switching which of them is
 * visible. Input goes off before the transition enters and comes back on after it has left. The
 * fade drives this with one chain of actions on a black veil, which swaps the screens halfway and
 * marks the transition finished at the end.
 */
#include "engine/scene/Transition.hpp"

#include "engine/effects/Effects.hpp"
#include "engine/graphics/Renderer.hpp"
#include "engine/input/InputDispatcher.hpp"

namespace zv {
namespace {

class Veil final : public ScreenLayer {
    void draw(Renderer& output, const Transform& ownSpace) override {
        output.fill(ownSpace, contentBox(), premultiplied(kBlack, opacity()));
    }
};

class Fade final : public Transition {
public:
    Fade(Seconds time, ScreenPtr screen) {
        lead(time, std::move(screen));
        Node* veil = add(std::make_shared<Veil>(), 2);
        veil->setOpacity(0);
        // In a fade of 1 s the swap comes at 0.5 s, when the veil is at its darkest and hides it.
        veil->run(chain(fadeIn(time / 2), call([this] { hideOutgoingShowIncoming(); }), fadeOut(time / 2),
                        call([this] { finish(); })));
    }
};

}  // namespace

void Transition::lead(Seconds time, ScreenPtr screen) {
    length = time;
    incoming = std::move(screen);
    incoming->setVisible(false);
    add(incoming, 1);
}

void Transition::takeOutgoing(const ScreenPtr& screen) {
    outgoing = screen;
    if (outgoing) addWithoutNotice(outgoing);
}

void Transition::enter() {
    input().setEnabled(false);
    Screen::enter();
}

void Transition::leave() {
    Screen::leave();
    input().setEnabled(true);
}

ScreenPtr Transition::releaseIncoming() {
    // Shown here too, in case the transition ends before the swap. Call this once: the move leaves
    // incoming null.
    incoming->setVisible(true);
    removeWithoutNotice(*incoming);
    return std::move(incoming);
}

void Transition::hideOutgoingShowIncoming() {
    if (outgoing) outgoing->setVisible(false);
    incoming->setVisible(true);
}

ScreenPtr fadeTransition(Seconds duration, ScreenPtr screen) {
    return std::make_shared<Fade>(duration, std::move(screen));
}

}  // namespace zv
