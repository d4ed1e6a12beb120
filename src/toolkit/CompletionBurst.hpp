#pragma once

#include "engine/particles/ParticleEmitter.hpp"

namespace zv {

/// The confetti and chime that answer a finished step.
struct CompletionBurst {
    const char* particles;
    const char* chime;
};

inline constexpr CompletionBurst kToolBurst{"ToolCompletion.plist", "ToolCompletion.mp3"};
inline constexpr CompletionBurst kLevelBurst{"PhaseCompleted.plist", "PhaseCompleted.mp3"};

/// The tool-grade burst, with its sound.
void addParticle(Node* parent, Point point);
/// The level-grade burst, with its sound.
void addLevelCompletedParticle(Node* parent, Point point);
/// Any emitter, without a sound.
ParticleEmitter* AddParticle(Node* parent, const std::string& file, Point point, bool stopAtOnce, bool removeWhenDone,
                             int z);

}  // namespace zv
