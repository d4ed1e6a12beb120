/*
 * Runs effects and timers on nodes in simulated time and checks where they stand at chosen
 * moments. Times are picked so that a check falls just before, at or after a boundary, which shows
 * both that nothing comes early and that nothing is lost. Later tests let callbacks stop, remove
 * or replace what is running them, and swap screens during a transition.
 */
#include "support/Stage.hpp"

namespace zv {
namespace {

using EffectsTest = StageTest;

TEST_F(EffectsTest, ChainsKeepTimeAndEndExactly) {
    Node* node = addNode();
    node->setPosition(kParked);
    // The wait ends at 0.5 s and the eased move and scale at 1 s, when the last pair starts. At
    // 1.5 s the fade is over and the turn is half done, at 45 degrees, so the chain still counts
    // as one effect until 2 s.
    node->run(chain(waitFor(0.5s), bounceOut(chain(moveTo({10.1f, 20}, 0.2s), scaleTo(2, 0.3s))),
                    together(fadeOut(0.5s), rotateBy(90, 1s))));
    game.wait(1.5s);
    EXPECT_EQ(node->position(), Point(10.1f, 20));
    EXPECT_EQ(node->scale(), Size(2));
    EXPECT_EQ(node->opacity(), 0);
    EXPECT_NEAR(node->rotation(), 45, 0.01);
    EXPECT_EQ(node->effectCount(), 1);
    game.wait(0.5s);
    EXPECT_EQ(node->effectCount(), 0);
}

TEST_F(EffectsTest, EasingsHaveTheirShapes) {
    struct Case {
        Effect (*ease)(Effect);
        float atQuarter, atThreeQuarters;
    };
    // The move runs from 0 to 100, so x reads as a percentage of the way. Values below 0 or above
    // 100 are the overshoot of the back curves.
    for (const Case& curve : {Case{bounceOut, 47.3f, 97.3f}, Case{backIn, -6.4f, 18.3f}, Case{backOut, 81.7f, 106.4f},
                              Case{backInOut, -10, 110}, Case{sineOut, 38.3f, 92.4f}}) {
        Node* node = addNode();
        node->run(curve.ease(moveTo({100, 0}, 1s)));
        game.wait(0.25s);
        EXPECT_NEAR(node->position().x, curve.atQuarter, 0.1);
        game.wait(0.5s);
        EXPECT_NEAR(node->position().x, curve.atThreeQuarters, 0.1);
    }
}

TEST_F(EffectsTest, MovesThatRunTogetherAddUp) {
    Node* node = addNode();
    node->run(moveTo({100, 0}, 1s));
    node->run(jumpBy({0, 40}, 50, 1, 1s));
    game.wait(0.5s);
    // Halfway, the move gives 50 across, while the jump gives half its rise of 40 and its full
    // height of 50, together 70. Effects that set the position outright would overwrite each other
    // here.
    EXPECT_NEAR(distance(node->position(), {50, 70}), 0, 0.01);
    game.wait(0.5s);
    EXPECT_NEAR(distance(node->position(), {100, 40}), 0, 0.01);
}

TEST_F(EffectsTest, RepeatsOfAnyLengthAndCountKeepGoing) {
    int instant = 0, huge = 0, counted = 0;
    Node* node = addNode();
    // An instant effect repeated forever must give way after each round, or the frame would not
    // end. It runs once a frame, about 600 times in 10 s.
    node->run(forever(call([&] { ++instant; })));
    node->run(repeat(0xFFFFFFFF, chain(waitFor(0.25s), call([&] { ++huge; }))));
    // Three rounds and then one multiplication give 30; a follow-up that came early or ran again
    // would give another number.
    node->run(chain(repeat(3, chain(waitFor(0.1s), call([&] { ++counted; }))), call([&] { counted *= 10; })));
    game.wait(10s);
    EXPECT_NEAR(instant, 600, 1);
    EXPECT_EQ(huge, 40);
    EXPECT_EQ(counted, 30);
}

TEST_F(EffectsTest, ACallbackMayPullTheGroundFromUnderItself) {
    int ranOn = 0;
    const auto runThenCount = [&](const std::function<void(Node*)>& act) {
        Node* node = addNode()->add(std::make_shared<Node>());
        // The callback copies `act` and `node`, because it runs after this lambda has returned and
        // its parameter is gone. The outer node gives the third case a parent to remove. The count
        // must stay 0, as neither the rest of the chain nor another round may follow.
        node->run(forever(chain(call([=] { act(node); }), call([&] { ++ranOn; }))));
    };
    runThenCount([](Node* node) { node->stopEffects(); });
    runThenCount([](Node* node) { node->removeFromParent(); });
    runThenCount([](Node* node) { node->parent()->removeFromParent(); });
    game.wait(0.1s);
    EXPECT_EQ(ranOn, 0);

    addNode()->run(call([] { display().replaceScreen(makeScreen<ParticleSetup>()); }));
    game.frame();
    EXPECT_EQ(game.screen(), "ParticleSetup");
}

TEST_F(EffectsTest, NothingRunsBeforeANodeEntersOrWhileItIsPaused) {
    int calls = 0;
    const auto node = std::make_shared<Node>();
    node->run(chain(waitFor(0.5s), call([&] { ++calls; })));
    node->scheduleOnce("key", 0.5s, [&] { ++calls; });
    game.wait(1s);
    // Neither the second before the node enters nor the paused one counts towards the delays. The
    // full 0.5 s passes after resume(), so nothing fires at 0.4 s and both calls come at 0.5 s.
    layer->add(node)->pause();
    game.wait(1s);
    node->resume();
    game.wait(0.4s);
    EXPECT_EQ(calls, 0);
    game.wait(0.1s);
    EXPECT_EQ(calls, 2);
}

struct Clockwork : Node {
    void tick() { ++ticks; }
    void tock() { ++tocks; }
    int ticks = 0, tocks = 0;
};

TEST_F(EffectsTest, ATimerIsKnownByItsCallbackAndRestarts) {
    Clockwork* clock = layer->add(std::make_shared<Clockwork>());
    clock->schedule(&Clockwork::tock, 0.25s);
    clock->scheduleOnce(&Clockwork::tick, 1s);
    game.wait(0.5s);
    // Scheduling the same member function again replaces its timer: tick moves from 1 s to 1.5 s.
    // It has not fired at 1.4 s and has fired exactly once at 2 s, by which time tock has come 8
    // times.
    clock->scheduleOnce(&Clockwork::tick, 1s);
    game.wait(0.9s);
    EXPECT_EQ(clock->ticks, 0);
    game.wait(0.6s);
    EXPECT_EQ(clock->ticks, 1);
    EXPECT_EQ(clock->tocks, 8);

    clock->scheduleOnce("first", 0s, [&] { clock->scheduleOnce(&Clockwork::tick, 0s); });
    game.frame();
    EXPECT_EQ(clock->ticks, 1) << "a zero delay fires on a later frame";
    game.frame();
    EXPECT_EQ(clock->ticks, 2);
}

TEST_F(EffectsTest, AReplacementDuringATransitionEndsOnOneScreenWithInputOn) {
    for (const int frames : {0, 1, 20, 40, 60}) {
        for (const bool plain : {true, false}) {
            // Input starts switched off, so the final check passes only if the change of screens
            // turns it on. The frame counts place the replacement before the first transition has
            // run, early in it, in the middle and around its end.
            input().setEnabled(false);
            display().replaceScreen(TransitionRoundFade::create(1s, makeScreen<ScreenLayer>()));
            game.wait(kFrameTime * frames);
            const ScreenPtr last = makeScreen<ParticleSetup>();
            display().replaceScreen(plain ? last : fadeTransition(0.1s, last));
            game.wait(2s);
            EXPECT_EQ(display().runningScreen(), last.get()) << frames;
            EXPECT_TRUE(last->isVisible() && last->layer()->isRunning() && input().isEnabled()) << frames;
        }
    }
}

}  // namespace
}  // namespace zv
