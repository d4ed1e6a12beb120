#pragma once

#include <array>

#include "levels/chat_proposal/ProposalPopup.hpp"

namespace zv {

/// A popup in which the player taps one of four pictures.
class ChoicePopup : public ProposalPopup {
public:
    static constexpr int kChoices = 4;

    struct Design {
        const char* screenName;
        Point framePosition;
        Point closePosition;
        /// Numbered from 1.
        const char* choiceFiles;
        std::array<Point, kChoices> choicePositions;
        int choiceZ;
        const char* titleFile;
        Point titlePosition;
        const char* voice;
        Seconds voiceDelay;
        /// From the choice to the report.
        Seconds closingDelay;
    };

    bool init() override;

protected:
    explicit ChoicePopup(const Design& look) : design(look) {}

    /// Records choice 0 to 3, and shows that it was taken.
    virtual void choose(int index) = 0;

    std::array<Picture*, kChoices> choices{};

private:
    void Start_Vocal() { PlayVocal(design.voice); }
    bool onTouchesBegan(const Touch& touch, const Event& event) override;

    const Design& design;
};

}  // namespace zv
