#pragma once

#include "engine/scene/Node.hpp"
#include "levels/common/VoicePrompt.hpp"
#include "toolkit/CompletionBurst.hpp"

namespace zv::face {

/// What the bride says when a tool has done its work, and the jingle that goes with it.
struct Praise {
    /// Empty for the jingle alone.
    const char* voice = "";
    const char* jingle = kToolBurst.chime;
};

/// The sounds that the tools share.
class SpaSounds {
public:
    /// The timers run on `layer`.
    explicit SpaSounds(Node* layer) : timers(layer) {}

    /// On the next frame, silences every effect and plays the praise.
    void praise(const Praise& words);

    /// Plays a rubbing sound and keeps its id, but not twice within half a second.
    void rub(const char* file, SoundId& id);
    /// Holds back every rubbing sound for half a second, unless they are held back already.
    void pauseRubbing();
    /// Stops a rubbing sound, and lets the next one start at once.
    void endRub(SoundId id);

    bool rubSoundBusy = false;
    /// The shower's loop, or the roller's hum.
    SoundId toolSoundId = 0;
    VoicePrompt steamSoundId;

private:
    void soundReset() { rubSoundBusy = false; }

    Node* timers;
};

}  // namespace zv::face
