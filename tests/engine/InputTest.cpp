/*
 * Plays finger gestures through the staged game and checks which listeners and buttons react, and
 * in what order. Listeners and buttons made by the fixture append to one shared list, so a test
 * can compare the order between them as well as within each. The remaining tests look directly at
 * the touches carried by an event, at hit testing, or at mouse input paced by frames.
 */
#include "desktop/FingerPacer.hpp"
#include "support/Stage.hpp"
#include "toolkit/CCBeganMenu2.hpp"

namespace zv {
namespace {

using testing::ElementsAre;

class InputTest : public StageTest {
protected:
    /// A listener that writes down what it hears, as in "top down 0".
    TouchListener* addListener(const std::string& name, int z = 0) {
        // Both lambdas copy `name`, because the callbacks run long after the caller's string may
        // be gone.
        const auto noting = [=, this](const char* what) {
            return [=, this](const Touch& touch, const Event&) {
                heard.push_back(fmt::format("{} {} {}", name, what, touch.id));
                return true;
            };
        };
        // Each listener gets a layer of its own, so `z` alone sets its place; the returned pointer
        // lets a test change its flags later.
        return layer->add(std::make_shared<ScreenLayer>(), z)
            ->listen(TouchListener{noting("down"), noting("move"), noting("up"), noting("cancel")});
    }

    // The second picture is the pressed look, which tests check to tell a press from a firing.
    std::shared_ptr<ImageButton> button(const std::string& name) {
        return std::make_shared<ImageButton>("Level.png", "Common_Close.png",
                                             [=, this](ImageButton&) { heard.push_back(name); });
    }

    std::vector<std::string> heard;
};

TEST_F(InputTest, ListenersAreServedTopmostFirstUntilOneSwallows) {
    addListener("bottom", -1);
    addListener("top", 5);
    // Added last but between the others at z 2, it stops the touch before "bottom" at -1.
    addListener("middle", 2)->swallows = true;
    game.tap({10, 10});
    EXPECT_THAT(heard, ElementsAre("top down 0", "middle down 0", "top up 0", "middle up 0"));
}

TEST_F(InputTest, AFingerIsForgottenEvenWhenItsReleaseIsDropped) {
    TouchListener* listener = addListener("it");
    // With one finger at a time, a finger still remembered would keep the next from being heard,
    // so "down 1" and "down 2" prove that the lost releases were noticed.
    listener->oneFingerAtATime = true;
    game.down({10, 10}, 0);
    input().setEnabled(false);
    game.up(0);
    input().setEnabled(true);
    game.down({10, 10}, 1);
    listener->enabled = false;
    game.up(1);
    listener->enabled = true;
    game.down({10, 10}, 2);
    game.background();
    game.foreground();
    game.move({20, 20}, 2);
    EXPECT_THAT(heard, ElementsAre("it down 0", "it down 1", "it down 2", "it cancel 2"));
}

TEST_F(InputTest, MoreFingersCountOnlyWithMultiTouchAndAMoveCarriesThemAll) {
    std::vector<Touch> moved;
    layer->listen(MultiTouchListener{.began = nullptr, .moved = [&](const Event& event) { moved = event.touches; }});
    game.down({10, 10}, 0);
    game.down({50, 50}, 1);
    game.pinch({11, 11}, {51, 51});
    EXPECT_EQ(moved.size(), 1u);

    input().setMultiTouch(true);
    // The first press of finger 1 did not count, so it has to go down again.
    game.down({50, 50}, 1);
    game.move({60, 60}, 1);
    ASSERT_EQ(moved.size(), 2u);
    // Finger 0 rested, so it is carried along with no movement of its own.
    EXPECT_EQ(moved[0].previous, moved[0].location);
    EXPECT_EQ(moved[1].previous, Point(50, 50));
}

TEST_F(InputTest, NothingOfScaleZeroCanBeHit) {
    Picture* picture = createSprite(layer, "Level.png", {512, 384});
    layer->setScale(0);
    const Point touch = layer->toLocal({512, 384});
    // A scale of zero has no inverse, yet the conversion must still give finite numbers.
    EXPECT_TRUE(std::isfinite(touch.x) && !picture->contains(touch));
    picture->setScaleX(0);
    EXPECT_FALSE(picture->contains({512, 384}));
    picture->setPosition({NAN, 0});
    EXPECT_EQ(picture->position(), Point(512, 384));
}

TEST_F(InputTest, AButtonStripFiresOnReleaseOverItsButton) {
    layer->add(std::make_shared<ButtonStrip>(ButtonStrip::Buttons{button("fired")}));
    // Released away from the button, so nothing may fire.
    game.drag(windowCentre(), {10, 10});
    game.down(windowCentre());
    EXPECT_TRUE(heard.empty() && game.shows("Common_Close.png"));
    game.up();
    EXPECT_THAT(heard, ElementsAre("fired"));
}

TEST_F(InputTest, ATouchDownStripFiresAtOnceAfterTheLayersListeners) {
    const auto second = button("second");
    second->setPosition({200, 0});
    input().setEnabled(false);
    Node* holder = addNode();
    CCBeganMenu2::btnAdd(holder, 100, 100, {button("first"), second, nullptr});
    addListener("layer", -1);

    game.down({100, 100});
    // The second button sits at 100 + 200 = 300: sliding there shows it pressed but does not fire
    // it.
    game.move({300, 100});
    EXPECT_EQ(second->file(), "Common_Close.png");
    game.cancel();
    holder->setVisible(false);
    game.down({100, 100});
    EXPECT_THAT(heard, ElementsAre("layer down 0", "first", "layer move 0", "layer cancel 0", "layer down 0"));
    EXPECT_FALSE(second->isRunning());
}

TEST_F(InputTest, TheDesktopDeliversOneMoveAFrame) {
    addListener("it");
    FingerPacer mouse;
    mouse.move(7, {5, 5});
    mouse.down(7, {0, 0});
    // Nine moves within a frame are heard as one, and the second `endFrame` adds none. The later
    // move to 50 is heard before the release, without waiting for its frame to end.
    for (int step = 1; step < 10; ++step) mouse.move(7, {step, step});
    mouse.endFrame();
    mouse.endFrame();
    mouse.move(7, {50, 50});
    mouse.up(7);
    mouse.endFrame();
    EXPECT_THAT(heard, ElementsAre("it down 0", "it move 0", "it move 0", "it up 0"));
}

}  // namespace
}  // namespace zv
