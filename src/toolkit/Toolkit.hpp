#pragma once

// What nearly every screen builds with.

#include "engine/audio/SoundPlayer.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/RandomSource.hpp"
#include "engine/effects/Effects.hpp"
#include "engine/input/InputDispatcher.hpp"
#include "engine/scene/DisplayHost.hpp"
#include "toolkit/Builders.hpp"
#include "toolkit/CompletionBurst.hpp"
#include "toolkit/Layout.hpp"
#include "toolkit/NodeEffects.hpp"
#include "toolkit/NodeState.hpp"
#include "toolkit/ParticleSetup.hpp"
#include "toolkit/SoundCues.hpp"
#include "toolkit/TimedActions.hpp"
#include "toolkit/TransitionRoundFade.hpp"
