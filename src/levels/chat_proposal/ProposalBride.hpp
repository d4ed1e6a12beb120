#pragma once

#include "engine/skeleton/SkeletalFigure.hpp"
#include "levels/common/VoicePrompt.hpp"

namespace zv {

/// The bride of the proposal, who is never still: she idles, and reacts to what she is given.
class ProposalBride {
public:
    /// Puts her on the backdrop, out of sight, idling and empty-handed.
    void build(Node* backdrop);
    void enter();

    /// One cycle of the idle loop; it re-arms itself.
    void playAnimation();
    /// A random reaction with its voice. It replaces whatever she was doing, and she idles after it.
    void HappyAnimation();
    /// It lasts until the next idle cycle.
    void SadAnimation();
    /// Plays one animation and idles again, unless she has played one in the last five seconds.
    void SpecificAnimation(const std::string& name);
    void SpecificChange() { specificLock = false; }
    void eat();
    void stopSadVoice() const { voiceId.stop(); }

    /// Shows number 1 to 4 in her hand, in place of any other.
    void holdRingBox(int number) { hold("Ring_Box_%d", number); }
    void holdFlower(int number) { hold("Flower_%d", number); }

    Seconds getEleAnimationDuration(const std::string& name) const;
    void PrintAnimationName() const {}

private:
    void HideSlot();
    void hold(const char* slots, int number);
    void idleAfter(Seconds delay);

    SkeletalFigure* girlFigure = nullptr;
    /// Her sad voice.
    VoicePrompt voiceId;
    VoicePrompt happyVoiceId;
    bool specificLock = false;
};

}  // namespace zv
