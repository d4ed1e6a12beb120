/*
 * Runs the cake screen, where three tools step a picture on the cake through its variants and
 * three open a panel whose slots add toppings, stickers or a candle. A touch is offered to the
 * exits, then to the slots of the open panel, then to the tools and last to the items already
 * placed. Two separate timers pace this: `touchHold` refuses new touches for a while after some
 * tools, and the backdrop marks the voice as busy. Each tool sets a bit when tapped, and the first
 * release that finds all six set ends the level. `Play_area` must run before `addExits`, which
 * hands the backdrop to the next button as its guard.
 */
#include "levels/invitation_hall_cake/Wedding_Cake.hpp"

namespace zv {
namespace {

constexpr int kHallLevel = 5;
constexpr int kButtonZ = 20;
/// Where the delete icon sits on a placed item, in the item's own space.
constexpr Point kToppingIcon{95, 85};
constexpr Point kStickerIcon{125, 100};
// Decoration, flowers and candle start on this picture, so their sprites already stand in place
// and a choice only swaps the image.
constexpr const char* kNothingYet = "Cake_deco_Close_Use_Nack_0.png";

struct ToolRow {
    const char* prompt;
    /// How long the prompt keeps other prompts from playing.
    Seconds promptTime;
    // How long new touches are refused after the tool is tapped. With 0 s, as for the flowers, no
    // hold is started.
    Seconds touchHold;
    bool bounces;
};

// Indexed by `CakePanel::Tool`, so the rows must keep the order of that enum.
constexpr std::array<ToolRow, CakePanel::kToolCount> kTools{{
    {"Select a beautiful colour for the cake.mp3", 3.14s, 1s, true},
    {"select some nice decorative items.mp3", 2.74s, 1s, true},
    {"Pick some beautiful flowers.mp3", 2.48s, 0s, true},
    {"select some toppings for the cake.mp3", 2.63s, 1s, false},
    {"Select some awesome stickers for the cake.mp3", 3.52s, 1s, false},
    {"pick a unique candle.mp3", 1.91s, 2s, true},
}};

}  // namespace

bool Wedding_Cake::init() {
    ScenePrologue{.screenName = "Zorvanelle : Wedding_Cake"}.run();
    Play_area();
    addExits();
    scheduleOnce(&Wedding_Cake::Start_Vocal, 1s);
    listenForKeys();
    listenForTouches();
    input().setEnabled(true);
    return true;
}

void Wedding_Cake::Play_area() {
    const auto addPicture = [this](const char* file, float x, float y) {
        return createSprite(this, file, designPoint(x, y), 1);
    };
    backdrop = createBackground(this, "Cake_deco_Background.png");
    panel.emplace(*this);
    // Indexed by tool as well. The cake already shows file 0, so its cycle starts at 1 and the
    // first tap brings Cake_deco_cake_1.png.
    cakeLayers = {{
        {addPicture("Cake_deco_cake_0.png", 539, 409), "Cake_deco_cake_%d.png", {.count = 9, .current = 1}},
        {addPicture(kNothingYet, 536, 401), "Cake_deco_decoration_%d.png", {.count = 8}},
        {addPicture(kNothingYet, 532, 426), "Cake_deco_flower_%d.png", {.count = 8}},
    }};
    candlePicture = addPicture(kNothingYet, 539, 600);
    flamePicture = addPicture("candle_Flame1.png", 541, 655);
    // `lightFlame` reads this hidden state as the sign that no flicker has been started.
    flamePicture->setVisible(false);
    items.emplace(*this);
    burstLayer = add(makeLayer<ParticleSetup>(), 10);
    squeeze(backdrop, 1.25f);
}

void Wedding_Cake::addExits() {
    createSprite(this, "Wedding_cake_next.png", kParked, 10);
    parkedExit = add(std::make_shared<Picture>(), 10);
    parkedExit->setPosition(kParked);
    levelExit.build(*this, designPoint(250, 708) - inset(1.1f), kButtonZ,
                    {.cancelsTimers = true, .stopsEffects = true});
    chainButtons.addNext(*this, {.file = "CommonNext.png",
                                 .position = designPoint(968, 71800) + inset(1.1f),
                                 .z = kButtonZ,
                                 .guard = backdrop,
                                 .guardTime = 1.5s});
    chainButtons.addPrevious(*this, {.file = "CommonNext.png",
                                     .position = designPoint(350, 71800) - inset(1.1f),
                                     .z = kButtonZ,
                                     .mirrored = true,
                                     .opens = kHallLevel,
                                     .transition = 1.5s});
}

void Wedding_Cake::Start_Vocal() {
    BusyNode::hold(backdrop, 2.48s);
    lastVoiceId.say("lets make a delicious cake for her.mp3");
}

bool Wedding_Cake::onTouchesBegan(const Touch& touch, const Event&) {
    if (touchHold.isHeld()) return false;
    if (!levelExit.handleTouch(touchPoint)) chainButtons.handleTouch(touchPoint);
    if (isHit(parkedExit)) leaveByParkedExit();

    // Slots are tested before tools, so a tap is judged by the panel that was open before it, not
    // by one it opens. Reading `openTool` here relies on `tapSlots` yielding slots only while a
    // panel is open.
    for (const int slot : panel->tapSlots(touchPoint)) choose(*panel->openTool(), slot);
    if (const std::optional<Tool> tool = panel->toolAt(touchPoint)) {
        useTool(*tool);
        // Only these two tools let the same touch also grab an item that lies over them.
        if (tool != CakePanel::kFlowers && tool != CakePanel::kCandles) return true;
    }
    items->handleTouch(touchPoint, touch.id);
    panel->closeIfTapped(touchPoint);
    return true;
}

void Wedding_Cake::onTouchesMoved(const Touch& touch, const Event&) {
    if (items->drag(touchPoint, touch.id)) hide_setting_button();
}

void Wedding_Cake::onTouchesEnded(const Touch&, const Event&) {
    show_setting_button();
    items->release();
    completeIfAllToolsUsed();
}

void Wedding_Cake::leaveByParkedExit() {
    // Stopped before the tap sound, which would otherwise be cut off as well.
    sound().stopAllEffects();
    TapSound();
    parkedExit->run(together(scaleThrough({0.9f, 1.0f}, 0.2s), scaleThrough({1.1f, 1.0f}, 0.5s)));
    LevelExit::goToLevelSelection();
}

void Wedding_Cake::useTool(Tool tool) {
    const ToolRow& row = kTools[tool];
    // The tap alone counts as use. Opening the toppings panel is enough, even if no topping is
    // then picked.
    toolUsed.set(tool);
    TapSound();
    prompt(tool);
    if (row.bounces) panel->bounce(tool);
    if (row.touchHold > 0s) touchHold.hold(row.touchHold);

    // Relies on the enum placing cake, decoration and flowers first, as 0 to 2. A tool moved in
    // among them would index the wrong layer.
    if (tool <= CakePanel::kFlowers) return showNextVariant(cakeLayers[tool]);
    panel->open(tool);
    // Toppings and stickers are placed as items that can be deleted. The candle is a single fixed
    // picture, so it needs no delete button.
    if (tool != CakePanel::kCandles) items->menuDeleteButton->setVisible(true);
}

void Wedding_Cake::prompt(Tool tool) {
    // A prompt that comes too early is dropped, not queued. If the cake is tapped and then the
    // flowers 2 s later, the flowers change silently, because the cake's prompt holds the marker
    // for 3.14 s.
    if (!BusyNode::isIdle(backdrop)) return;
    BusyNode::hold(backdrop, kTools[tool].promptTime);
    if (tool == CakePanel::kCake) lastVoiceId.stop();
    sound().play(kTools[tool].prompt);
}

void Wedding_Cake::showNextVariant(CakeLayer& layer) {
    // These files count from 0.
    layer.picture->setImage(getFormatedString(layer.variants, layer.cycle.advance() - 1));
    burstAt(layer.picture);
}

// Each topping or sticker tap places another item, while a candle tap replaces the image of the
// one candle. Any other sub-panel would be treated as candles.
void Wedding_Cake::choose(Tool subPanel, int slot) {
    if (subPanel == CakePanel::kToppings) {
        burstAt(items->place(getFormatedString("Cake_deco_Object_%d.png", slot), kToppingIcon));
    } else if (subPanel == CakePanel::kStickers) {
        burstAt(items->place(getFormatedString("Cake_deco_Sticker_%d.png", slot), kStickerIcon));
    } else {
        candlePicture->setImage(getFormatedString("candle_%d.png", slot));
        lightFlame();
        burstAt(candlePicture);
    }
}

// Each `candle_anim` call schedules the next, so starting it twice would leave two chains changing
// the flame side by side.
void Wedding_Cake::lightFlame() {
    // A candle chosen after the first keeps the flicker that runs.
    if (flamePicture->isVisible()) return;
    flamePicture->setVisible(true);
    candle_anim(flamePicture);
}

/// Shows one of the flame's pictures, and again every 0.3 s for as long as the screen runs.
void Wedding_Cake::candle_anim(Picture* sender) {
    const std::string file = getFormatedString("candle_Flame%d.png", randomBelow(3) + 1);
    logDebug("{}", file);
    sender->setImage(file);
    run(chain(waitFor(0.3s), call([this] { candle_anim(flamePicture); })));
}

void Wedding_Cake::burstAt(const Node* picture) {
    burstLayer->ResetParticle(false, picture->position(), 0s, 1, true);
}

void Wedding_Cake::completeIfAllToolsUsed() {
    if (levelDone || !toolUsed.all()) return;
    levelDone = true;
    burstLayer->ResetParticle(true, backdrop->position(), 0s, 1, true);
    // Silences the last tool's prompt, so that it does not run into the closing line.
    sound().stopAllEffects();
    sound().play("wow Cake looks nice you did a fantastic job.mp3");
    ScaleInOutEffect(levelExit.homeButton);
}

void Wedding_Cake::showSettingButtons(bool on) {
    for (Picture* button : {levelExit.homeButton, chainButtons.nextButton, chainButtons.prevButton, parkedExit})
        button->setVisible(on);
}

}  // namespace zv
