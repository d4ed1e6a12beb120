#pragma once

#include <array>
#include <optional>

#include "engine/scene/ProgressBar.hpp"
#include "levels/chat_proposal/ProposalPopup.hpp"
#include "toolkit/HintAnimation.hpp"

namespace zv {

/// The flower `WhichFlower` falls into five pieces, and the player drags them back. It reports `isFlowerDone`.
class FlowerMaking : public ProposalPopup {
public:
    static constexpr int kPieces = 5;

    static ScreenPtr createScene() { return makeScreen<FlowerMaking>(); }
    bool init() override;

    void Flower2ViewZoomOutAtPoint(Point point) { openFrom(point); }

private:
    void addProgressBar();
    void addFlower();
    /// Puts the pieces of the flower on their places.
    void FlowerActulaPos();
    void EntryEffect();
    void PlayHint();
    void Start_Vocal() { Entry_Sound(); }
    static void RandomAprs();

    bool onTouchesBegan(const Touch& touch, const Event& event) override;
    void onTouchesMoved(const Touch& touch, const Event& event) override;
    void onTouchesEnded(const Touch& touch, const Event& event) override;
    void sendBack(int piece);
    void snap(int piece);

    /// The pieces on the flower, and their twins that the player drags out of the panel.
    std::array<Picture*, kPieces> flowerPieces{};
    std::array<Picture*, kPieces> panelPieces{};
    ProgressBar* progressBar = nullptr;
    HintAnimation* hintLayer = nullptr;
    ParticleSetup* Flower2Par = nullptr;

    /// It stays selected when it is let go, so that any later drag carries it again.
    std::optional<int> selectedPiece;
    /// The newest finger does the carrying.
    int pieceFinger = 0;
    int placedCount = 0;
};

}  // namespace zv
