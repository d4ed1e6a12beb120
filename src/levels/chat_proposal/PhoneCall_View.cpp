/*
 * Runs the phone chat as a strict alternation: the girl's line is loaded and played, a tap on her
 * send button starts the boy's, and a tap on his starts her next one. When the boy has said all
 * his lines, a burst plays and the screen leaves for the level selection. The home button leaves
 * earlier by its own path, and both paths end in PhaseComplete. Touches are filtered twice, by the
 * input switch and by the busy state of the backdrop.
 */
#include "levels/chat_proposal/PhoneCall_View.hpp"

#include "levels/common/LevelExit.hpp"
#include "toolkit/Figures.hpp"

namespace zv {
namespace {

constexpr ChatSpeaker::Role kGirl{kGirlScript, "Lipsing_girl", "Idle", "Idle_EB"};
constexpr ChatSpeaker::Role kBoy{kBoyScript, "Phone_View_Lipsing_2", "Phone_Idle", "Phone_Idle_EB"};

constexpr float kButtonRow = 708;
constexpr float kCaptionTop = 743.46f;
constexpr int kFigureZ = 1;

}  // namespace

PhoneCall_View::PhoneCall_View() : girl(kGirl), boy(kBoy) {}

bool PhoneCall_View::init() {
    ScenePrologue{.screenName = "Zorvanelle : PhoneCall_View", .dropsPictures = false}.run();
    P1ParObj = add(makeLayer<ParticleSetup>(), 1000);
    addScenery();
    // The hold needs the backdrop, so it follows addScenery. During the first second
    // onTouchesBegan swallows every touch, even though input is switched on below.
    BusyNode::hold(backdrop, 1s);
    addSpeakers();
    Girl_Story();
    squeeze(chatPopup);

    scheduleOnce(&PhoneCall_View::Start_Vocal, 1s);
    listenForKeys();
    listenForTouches();
    input().setEnabled(true);
    return true;
}

void PhoneCall_View::addScenery() {
    homeButton = createSprite(this, "Level.png", Point(50, kButtonRow) - inset(1), 10000);
    backdrop = createBackground(this, "Phone_bg.png");
    chainButtons.addNext(*this, {.file = "setting_next.png",
                                 .position = Point(97000, kButtonRow) + inset(1),
                                 .z = 100000,
                                 .guard = backdrop,
                                 .guardTime = 1.5s,
                                 .swells = true});
    chatPopup = createSprite(this, "PV_Story_Popup.png", {512, 661});
    createSprite(this, "PV_popup_line.png", {512, 665}, 50);
    createSprite(this, "PV_line.png", {501, 384}, 60);
}

void PhoneCall_View::addSpeakers() {
    auto* girlFigure =
        createSkeletonAnimation(this, "Front_Boy_Girl.json", "Front_Boy_Girl.atlas", 1, {271.4f, -450}, kFigureZ);
    girlFigure->setScale(0.7f);
    girl.cast(*this, girlFigure, createSprite(this, "PV_Send_Btn.png", {443, 610}),
              Point(252.61f, kCaptionTop) - inset(1));

    auto* boyFigure =
        createSkeletonAnimation(this, "Boy for Front.json", "Boy for Front.atlas", 1, {781.56f, -435}, kFigureZ);
    // A negative x scale mirrors the figure, so that he faces the other way.
    boyFigure->setScaleX(-1);
    // The girl's first line starts within init, but he has to wait for her send, so he is given a
    // looping idle until then.
    boyFigure->setAnimation(ChatSpeaker::kTrack, kBoy.idle, true);
    boy.cast(*this, boyFigure, createSprite(this, "PV_Send_Btn.png", {958, 610}), {715.88f, kCaptionTop});
    PrintAllAnimation(boyFigure);
}

void PhoneCall_View::Girl_Story() {
    girl.loadLine();
    StartStory(0s);
}

void PhoneCall_View::Boy_Story() {
    boy.loadLine();
    StartStory1(0s);
}

bool PhoneCall_View::onTouchesBegan(const Touch&, const Event&) {
    if (!BusyNode::isIdle(backdrop)) return true;
    if (isHit(homeButton) && OpacityState::isLive(homeButton)) {
        pressHome();
        return true;
    }
    // The result is not looked at, so the same touch is still offered to the send buttons.
    chainButtons.handleTouch(touchPoint);
    // One touch sends one line at most: the boy is asked only if the girl has nothing to send at
    // that point.
    if (girl.trySend(touchPoint)) {
        Boy_Story();
    } else if (boy.trySend(touchPoint)) {
        // The boy has the last word. While he has lines left, his send hands the turn back to the
        // girl.
        boy.hasSaidAll() ? endChat() : Girl_Story();
    }
    return true;
}

void PhoneCall_View::onTouchesEnded(const Touch&, const Event&) {
    if (BusyNode::isIdle(backdrop)) homeButton->setVisible(true);
}

void PhoneCall_View::pressHome() {
    input().setEnabled(false);
    TapSound();
    homeButton->run(scaleThrough({1.1f, 1.0f}, 0.3s));
    scheduleOnce(&PhoneCall_View::LevelScreenReplace, 0.6s);
}

void PhoneCall_View::endChat() {
    // Input stays off while the burst plays. PhaseComplete switches it on again after 1.5 s.
    input().setEnabled(false);
    ViewComplete(0s);
    scheduleOnce(&PhoneCall_View::PhaseComplete, 1.5s);
}

void PhoneCall_View::LevelScreenReplace() {
    backdrop->stopEffects();
    // PhaseComplete switches input on again, so the backdrop is kept busy to make the touch
    // handlers ignore whatever still arrives.
    BusyNode::hold(backdrop, 100s);
    stopEffects();
    // Drops timers that are still pending, so that none fires during the exit. PhaseComplete is
    // therefore called directly and not scheduled.
    unscheduleAll();
    sound().stopAllEffects();
    PhaseComplete();
}

void PhoneCall_View::PhaseComplete() {
    // Listening stops before input comes back, or a touch could reach this screen while it is
    // being replaced.
    stopListening();
    input().setEnabled(true);
    LevelExit::goToLevelSelection();
}

void PhoneCall_View::Appreciation() {
    sound().stopAllEffects();
    unschedule(&PhoneCall_View::Appreciation);
}

}  // namespace zv
