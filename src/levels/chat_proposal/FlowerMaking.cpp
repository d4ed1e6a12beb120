/*
 * Takes a flower apart and lets the player drag its five pieces back. Each piece exists twice, as
 * a picture on the flower and as a twin in the panel. EntryEffect flies the flower pieces to the
 * panel and swaps the twins in; a drag then moves the selected twin until it covers its place,
 * where snap shows the flower piece again. The fifth snap sets isFlowerDone and closes the popup.
 * WhichFlower has to be set, from 1 to 4, before init.
 */
#include "levels/chat_proposal/FlowerMaking.hpp"

#include "levels/chat_proposal/ProposalResults.hpp"
#include "levels/common/PraiseVoice.hpp"

namespace zv {
namespace {

using Places = std::array<Point, FlowerMaking::kPieces>;

constexpr Point kHead{569, 567};
constexpr Point kLowLeaf{568, 331};
constexpr Point kHighLeaf{656, 445};
constexpr std::array<Places, 4> kPlaces{{
    {{{586, 534}, {594, 601}, {535, 569}, kLowLeaf, kHighLeaf}},
    {{{605, 542}, {567, 604}, {543, 548}, kLowLeaf, kHighLeaf}},
    {{{526, 548}, {585, 606}, {598, 542}, kLowLeaf, kHighLeaf}},
    {{kHead, kHead, kHead, kHead, kLowLeaf}},
}};
/// Its head has four pieces, so it keeps its high leaf.
constexpr int kRose = 4;

constexpr Places kPieceSlots{{{217, 211}, {215, 391}, {222, 610}, {214, 305}, {216, 501}}};
// Indexed by piece: they leave in the order 2, 3, 0, 4, 1, 0.3s apart, so each flight ends as the
// next begins. The last lands 1.5s after EntryEffect starts.
constexpr std::array<Seconds, FlowerMaking::kPieces> kFlyOffDelays{0.6s, 1.2s, 0s, 0.3s, 0.9s};
constexpr Seconds kFlight = 0.3s;
constexpr Point kLift{0, 60};

constexpr std::array kPraise{"hm nice job.mp3", "", "well done.mp3"};

// A WhichFlower outside 1 to 4 makes at throw; the piece index is not checked. Flower 2, piece 0
// gives {605, 542}.
Point placeOf(int piece) {
    return kPlaces.at(WhichFlower - 1)[piece];
}

}  // namespace

bool FlowerMaking::init() {
    ScenePrologue{"Zorvanelle : FlowerMaking"}.run();
    HoldTouchOff(2s);
    Flower2Par = add(makeLayer<ParticleSetup>(), 20);
    hintLayer = add(makeLayer<HintAnimation>(), 20);
    addFrame("P10_panel.png", {522, 412}, {905, 691});
    addProgressBar();
    addFlower();

    scheduleOnce(&FlowerMaking::Start_Vocal, 1s);
    scheduleOnce(&FlowerMaking::EntryEffect, 0.5s);
    listenForTouches();
    return true;
}

void FlowerMaking::addProgressBar() {
    Picture* progressFrame = createSprite(this, "LOS_Progress1.png", {554, 707});
    progressBar = progressFrame->add(std::make_shared<ProgressBar>("LOS_Progress2.png"));
    progressBar->setPosition(progressFrame->size() / 2.f);
}

void FlowerMaking::addFlower() {
    createSprite(this, "P10_FlowerLeaf.png", {619, 350});
    createSprite(this, getFormatedString("P10_FullFlower%d_0.png", WhichFlower), kHead);
    createSprite(this, "P10_LeafPart1.png", {569, 330});
    createSprite(this, WhichFlower == kRose ? "P10_FlowerActualPart3_5.png" : "P10_LeafPart2.png", {656, 444});
    for (int piece = 0; piece < kPieces; ++piece) {
        // Flower 2, piece 0 gives Part2_1.png, the ending that both twins' file names share.
        const std::string ending = fmt::format("Part{}_{}.png", WhichFlower, piece + 1);
        flowerPieces[piece] = createSprite(this, "P10_FlowerActual" + ending, kParked);
        panelPieces[piece] = createSprite(this, "P10_FlowerPanel" + ending, kPieceSlots[piece], 5);
        panelPieces[piece]->setScale(0.7f);
        panelPieces[piece]->setOpacity(OpacityState::kGone);
    }
    FlowerActulaPos();
}

void FlowerMaking::FlowerActulaPos() {
    for (int piece = 0; piece < kPieces; ++piece) flowerPieces[piece]->setPosition(placeOf(piece));
}

void FlowerMaking::EntryEffect() {
    for (int piece = 0; piece < kPieces; ++piece) {
        const Seconds delay = kFlyOffDelays[piece];
        // Once faded, the flower piece goes back to its place unseen, so that snap has to change
        // nothing but its opacity.
        flowerPieces[piece]->run(chain(waitFor(delay), moveTo(kPieceSlots[piece], kFlight),
                                       fadeTo(OpacityState::kGone, 0s), place(placeOf(piece))));
        panelPieces[piece]->run(chain(waitFor(delay + kFlight), fadeTo(OpacityState::kLive, 0s)));
        playBriefly("Flower Leves Fall Down (NEW).mp3", delay + kFlight);
    }
    scheduleOnce(&FlowerMaking::PlayHint, 1.2s);
}

void FlowerMaking::PlayHint() {
    // Piece 2 is the first to land, 0.3s into the show, so the hint at 1.2s starts from a piece
    // that is already there.
    constexpr Point kFrom = kPieceSlots[2];
    PlayVocal("put the pieces of the flower back.mp3");
    hintLayer->OneWayHintAnimation(0s, kFrom.x, kFrom.y, 543, 455, 100000, 2);
}

void FlowerMaking::RandomAprs() {
    PraiseVoice(kPraise).play();
}

bool FlowerMaking::onTouchesBegan(const Touch& touch, const Event&) {
    handleCloseButton();
    pieceFinger = touch.id;
    for (int piece = 0; piece < kPieces; ++piece) {
        // Input may come back during the opening show; a piece that has not landed yet cannot be taken.
        if (!isHit(panelPieces[piece]) || !OpacityState::isLive(panelPieces[piece])) continue;
        TapSound();
        if (selectedPiece && *selectedPiece != piece) sendBack(*selectedPiece);
        selectedPiece = piece;
    }
    return true;
}

void FlowerMaking::onTouchesMoved(const Touch& touch, const Event&) {
    if (!selectedPiece || touch.id != pieceFinger) return;
    hintLayer->HideHint();
    Picture* carried = panelPieces[*selectedPiece];
    // A flight home from sendBack may still be running and would pull the piece away from the
    // finger.
    carried->stopEffects();
    carried->setPosition(touchPoint + kLift);
    if (carried->contains(placeOf(*selectedPiece))) snap(*selectedPiece);
}

void FlowerMaking::onTouchesEnded(const Touch& touch, const Event&) {
    if (!selectedPiece || touch.id != pieceFinger) return;
    // Covers the 0.5s flight back to the slot.
    HoldTouchOff(0.6s);
    sendBack(*selectedPiece);
}

void FlowerMaking::sendBack(int piece) {
    panelPieces[piece]->stopEffects();
    panelPieces[piece]->run(moveTo(kPieceSlots[piece], 0.5s));
}

void FlowerMaking::snap(int piece) {
    RandomAprs();
    PlaySfx(getFormatedString("Flower Leves Put %d.mp3", 1 + randomBelow(2)));
    ++placedCount;
    progressBar->stopEffects();
    // Each piece adds a fifth: two placed pieces give 40.
    progressBar->run(progressTo(100.f * static_cast<float>(placedCount) / kPieces, 0.2s));
    flowerPieces[piece]->setOpacity(OpacityState::kLive);
    panelPieces[piece]->setPosition(kParked);
    Flower2Par->ResetParticle(false, placeOf(piece), 0.2s, 0.3f, true);
    // Lifting the finger afterwards finds nothing selected, so onTouchesEnded does not send the
    // parked twin back to the panel.
    selectedPiece.reset();
    if (placedCount < kPieces) return;

    // Phase10::Change reads this flag to put the flower in her hand, so it is set before the popup
    // closes.
    isFlowerDone = true;
    Flower2Par->ResetParticle(false, windowCentre(), 0s, 1, true);
    closeAfter(0.5s);
}

}  // namespace zv
