/*
 * Runs the toolkit's timed actions, bursts, screen fade and hint hand on the game's clock, and
 * checks what shows, sounds or takes input at chosen moments. The waits within a test add up, so
 * changing one of them shifts the checks behind it.
 */
#include "support/Stage.hpp"
#include "toolkit/Counters.hpp"
#include "toolkit/HintAnimation.hpp"

namespace zv {
namespace {

using ActionsTest = StageTest;

TEST_F(ActionsTest, ASoundActionEndsItsSoundHoweverItEnds) {
    const std::vector<std::function<void(Node*)>> endings{
        [&](Node*) { game.wait(3s); }, [](Node* node) { node->stopEffects(); },
        [](Node* node) { node->removeFromParent(); },
        [&](Node*) { display().replaceScreen(makeScreen<ScreenLayer>()); }};
    for (const auto& end : endings) {
        Node* node = addNode();
        // The sound begins at 0.5 s and lasts 3 s. The check at 1 s falls inside it, the first
        // ending waits until 4 s, and the 5 s wait keeps the chain itself running past the sound.
        node->run(chain(waitFor(0.5s), CCSoundAction::create("Tap.mp3", 3s, 1), waitFor(5s)));
        game.wait(1s);
        ASSERT_TRUE(game.isPlaying("Tap.mp3"));
        end(node);
        game.frame();
        EXPECT_FALSE(game.isPlaying("Tap.mp3"));
    }
}

TEST_F(ActionsTest, AnImageChangeOutlivesItsChain) {
    Picture* picture = createSprite(layer, "Level.png", {0, 0});
    EXPECT_LT(picture->tag(), 0) << "an untagged node answers to none of the tags that screens look up";
    picture->run(tagged(
        1, chain(CCTagChange::create(1234), CCZorderLocal::create(7), CCImageChange::create("Common_Up.png", 2s))));
    game.wait(1s);
    // The 1 names the effect, not the node, whose own tag is 1234 by now. The chain is stopped at
    // 1 s, yet the file still changes between 1.9 s and 2.1 s.
    picture->stopEffect(1);
    game.wait(0.9s);
    EXPECT_EQ(picture->file(), "Level.png");
    game.wait(0.2s);
    EXPECT_EQ(picture->file(), "Common_Up.png");
    EXPECT_EQ(picture->tag(), 1234);
    EXPECT_EQ(picture->z(), 7);
}

TEST_F(ActionsTest, ASecondBurstReplacesAPendingOneAndSpentBurstsGo) {
    ParticleSetup* bursts = layer->add(makeLayer<ParticleSetup>());
    bursts->ResetParticle(true, {}, 1s, 1, true);
    game.wait(0.2s);
    bursts->ResetParticle(false, {300, 400}, 1s, 0.6f, true);
    // The first burst was due at 1 s, the second at 1.2 s. Nothing at 1.1 s shows that the first
    // was dropped.
    game.wait(0.9s);
    EXPECT_TRUE(bursts->children().empty());
    game.wait(0.3s);
    ASSERT_EQ(bursts->children().size(), 1u);
    EXPECT_EQ(bursts->children()[0]->position(), Point(300, 400));
    EXPECT_EQ(game.count("ToolCompletion.mp3") - game.count("PhaseCompleted.mp3"), 1);
    EXPECT_THAT(game.shot().pixels, testing::Contains(testing::Ne(kOpaqueBlack)));
    game.wait(5s);
    EXPECT_TRUE(bursts->children().empty());
}

TEST_F(ActionsTest, TheRoundFadeSwapsScreensBehindItsPicture) {
    layer->add(block(kRed, {0, 0, 1024, 768}));
    const ScreenPtr next = makeScreen<ScreenLayer>();
    next->layer()->add(block(kBlue, {0, 0, 1024, 768}));
    display().replaceScreen(TransitionRoundFade::create(1s, next));
    game.frame();
    for (const Point& corner : {Point(0, 0), Point(1023, 0), Point(0, 767), Point(512, 767)})
        EXPECT_EQ(windowPixel(corner), kRed);
    game.wait(0.5s);
    EXPECT_EQ(windowPixel(windowCentre()), kBlue);
    // Halfway, the middle shows the next screen while the corner is neither that nor black: the
    // picture still covers it.
    EXPECT_THAT(windowPixel({0, 0}), testing::AllOf(testing::Ne(kBlue), testing::Ne(kOpaqueBlack)));
    EXPECT_FALSE(input().isEnabled());
    game.wait(0.5s);
    EXPECT_TRUE(display().runningScreen() == next.get() && input().isEnabled());
}

TEST_F(ActionsTest, TheHintHandGlidesItsRoundsAndComesBackAfterHiding) {
    const std::string hand = "Indication Hand.png";
    HintAnimation* hints = layer->add(makeLayer<HintAnimation>());
    EXPECT_TRUE(game.list().empty());
    hints->OneWayHintAnimation(0s, 100, 200, 500, 400, 3, 2);
    game.wait(1s);
    // Halfway between the ends is (300, 300). The hand's centre lies 50 to the right of that, as
    // it does at (150, 200) when back at the start.
    EXPECT_NEAR(distance(centreOf(game, hand), {350, 300}), 0, 0.1);
    hints->HideHint();
    EXPECT_FALSE(game.shows(hand));

    hints->OneWayHintAnimation(0s, 100, 200, 500, 400, 3, 2);
    game.wait(2.1s);
    EXPECT_FALSE(game.shows(hand));
    game.wait(9s);
    EXPECT_EQ(centreOf(game, hand), Point(150, 200));

    hints->BlinkHint({600, 300}, 1s);
    game.wait(0.5s);
    EXPECT_FALSE(game.shows(hand));
    game.wait(0.6s);
    EXPECT_TRUE(game.shows(hand)) << "the blink starts when the delay is over";
    hints->HideHint();

    hints->RoundBlinkHint({300, 300}, 0s);
    game.wait(0.7s);
    // Both twins use one file, so only the node tells them apart.
    const Node* first = game.findAll("Indication2.png").at(0).node;
    game.wait(0.7s);
    EXPECT_NE(game.findAll("Indication2.png").at(0).node, first) << "the twins blink in turn";
}

TEST_F(ActionsTest, SmallHelpers) {
    DecrementItem("k");
    EXPECT_EQ(GetValueForKey("k"), -1);

    AddLoadingScreen(layer);
    EXPECT_EQ(game.list().size(), 2u);
    RemoveLoadingScreen(layer);
    RemoveLoadingScreen(layer);
    EXPECT_TRUE(game.list().empty());

    Node* holder = addNode();
    holder->setPosition({100, 0});
    Picture* picture = holder->add(block(kRed, {0, 0, 20, 20}));
    picture->setScale(3);
    // (35, 10) in the holder and (135, 10) in the layer are one spot, as the holder stands at 100,
    // yet only the first is a hit. Through the holder the scale of 3 counts; through the layer the
    // answers fit the plain width of 20, from 100 to 120.
    EXPECT_TRUE(isObjectIntersect({35, 10}, picture, holder));
    EXPECT_TRUE(isObjectIntersect({120, 10}, picture, layer));
    EXPECT_FALSE(isObjectIntersect({135, 10}, picture, layer));
}

}  // namespace
}  // namespace zv
