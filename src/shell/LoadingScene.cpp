/*
 * Plays an entrance animation of about two seconds and then fades to the level selection. The bar
 * does not measure any work: it fills on its own effect, while a separate timer calls `Redirect`.
 * The two know nothing of each other, so their lengths have to be kept in step by hand.
 */
#include "shell/LoadingScene.hpp"

#include "engine/scene/ProgressBar.hpp"
#include "shell/LevelScreen.hpp"

namespace zv {

bool LoadingScene::init() {
    ScenePrologue{.screenName = "Corvalinth : LoadingScene", .dropsPictures = false}.run();
    run(chain(waitFor(0.5s), call([] { sound().stopAllEffects(); })));
    sound().playMusic("level screen.mp3");

    createBackground(this, "Loading_BG.jpg");
    addEmblem();
    addLetters();
    addProgressBar();
    // Matches the bar in `addProgressBar`: 0.2 s of waiting and 2 s of filling.
    scheduleOnce(&LoadingScene::Redirect, 2.2s);

    listenForKeys();
    listenForTouches();
    // Has to follow `listenForTouches`, which adds the listener that this switches off.
    DisableTouch();
    return true;
}

void LoadingScene::addEmblem() {
    std::vector<Effect> wobble = effectList(waitFor(0.5s));
    // One round is the 0.5 s wait and five steps of 0.5 s, 3 s in all. The last step returns to
    // the design scale, so rounds join without a jump.
    for (const Size& scale : {Size(1.1, 1.1), Size(1, 1.1), Size(1.1, 1), Size(1, 1.1), Size(1, 1)})
        wobble.push_back(scaleTo(scale * designScale(), 0.5s));
    createSprite(this, "Loading_Remote.png", designPoint(516, 594))->run(forever(chain(std::move(wobble))));
    createSprite(this, "Loading_Shadow.png", designPoint(513, 366));
}

void LoadingScene::addLetters() {
    constexpr std::array<float, 9> kLetterX{263, 322, 397, 468, 511, 569, 644, 710, 762};
    for (int index = 0; index < std::ssize(letters); ++index) {
        letters[index] =
            createSprite(this, getFormatedString("Loading_Text_%d.png", index + 1), designPoint(kLetterX[index], 433));
        // Each letter draws its wait once, so the letters hop at different periods. The
        // zero-length second half undoes the rise of 10 and the growth, which keeps a letter from
        // climbing round by round.
        letters[index]->run(forever(chain(waitFor(Seconds(randomBetween(1.2f, 2))),
                                          together(scaleTo(1.3f * uniformScale(), 0.4s), jumpBy({0, 10}, 25, 1, 0.4s)),
                                          together(jumpBy({0, -10}, 25, 1, 0s), scaleTo(designScale(), 0s)))));
    }
}

void LoadingScene::addProgressBar() {
    createSprite(this, "Loading_ProgressBG.png", designPoint(523, 170));
    ProgressBar* bar = add(std::make_shared<ProgressBar>("Loading_Progress.png"), 3);
    bar->setAnchor({0.5f, 0});
    bar->setPosition(designPoint(523, 148));
    bar->run(chain(waitFor(0.2s), progressTo(100, 2s)));
    createSprite(this, "Loading_Text.png", designPoint(518, 232));
}

void LoadingScene::TextEffect() {
    // Calls after the ninth letter do nothing.
    if (lettersStarted < letters.size())
        letters[lettersStarted++]->run(forever(chain(jumpBy({0, 0}, 50, 1, 0.7s), waitFor(2.3s))));
}

void LoadingScene::Redirect() {
    display().replaceScreen(TransitionRoundFade::create(1s, LevelScreen::createScene()));
}

}  // namespace zv
