#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/Time.hpp"
#include "levels/common/RevealSurface.hpp"

namespace zv {

/// One treatment of the back spa or the leg spa: all that its screen is built from.
struct SpaStep {
    enum class Kind {
        /// The tool erases the "before" until it has reached every probe.
        Reveal,
        /// Every move of the tool over the coat makes it fainter.
        RubOff,
        FillTub,
        StrewPetals,
    };

    struct Prop {
        /// What the treatment does to a picture.
        enum class Role {
            /// It is not part of the snapshot.
            Scenery,
            /// It is in the snapshot, and under it as well.
            Stays,
            /// It is in the snapshot alone.
            Goes,
            /// It waits under the snapshot.
            Appears,
        };

        std::string file;
        Point position;
        int z = 0;
        Role role = Role::Scenery;

        Prop that(Role newRole) const { return {file, position, z, newRole}; }
    };

    /// The particles that a tool gives off.
    struct Spray {
        enum class When { Always, EmitsInUse, ShowsInUse };

        const char* file = nullptr;
        When when = When::Always;
        /// Its place in the tool: a share of the tool's size, and an offset from there.
        Point share{0, 0};
        Point offset{0, 0};
    };

    struct Tool {
        /// Null in a step that has no tool.
        const char* file = nullptr;
        /// Null if it looks the same in the hand.
        const char* heldFile = nullptr;
        Point home{0, 0};
        /// The point that sits under the finger.
        Point anchor{0.5f, 0.5f};
        int z = 10;
        bool fliesIn = false;
        Spray spray{};
    };

    struct Prompt {
        /// From the start of the screen.
        Seconds time;
        const char* file;
        bool cutsOffIntro = false;
    };

    struct Hint {
        struct Move {
            Point to;
            Seconds time;
        };

        Point start;
        std::vector<Move> moves;
        /// Between two rounds.
        Seconds pause;
    };

    struct Reveal {
        RevealSurface::Eraser eraser{};
        /// How near to a probe the last dab of a move must come.
        float probeRadius = 0;
        std::span<const Point> pointTable{};
    };

    Kind kind = Kind::Reveal;
    /// In drawing order, the backdrop first.
    std::vector<Prop> props;
    Tool tool{};
    std::vector<Prompt> prompts;
    Hint hint;
    Reveal reveal{};
    /// The file of the prop whose box is the area to rub, and which a rub-off fades.
    std::string coat{};
    std::string rubSound{};
    /// Loops from the start of the screen until the step is done.
    const char* runningWater = nullptr;
};

/// The picture of every dab. At half its size it is also the box of a probe.
inline constexpr const char* kSpaBrush = "drawingBrush.png";

/// The pictures and particles of the tools that both spas have.
inline constexpr const char* kSpaShower = "BackSpa_Shower.png";
inline constexpr const char* kSpaHand = "BackSpa_MaskHand.png";
inline constexpr SpaStep::Spray kSpaSparkles{
    "BackSpaParticle.plist", SpaStep::Spray::When::ShowsInUse, {0.5f, 0.5f}, {20, 0}};

/// A hint's two strokes down the body.
inline std::vector<SpaStep::Hint::Move> rubbingMoves(Seconds each) {
    constexpr Point kTop{580, 460};
    constexpr Point kBottom{597, 125};
    return {{kTop, each}, {kBottom, each}, {kTop, each}, {kBottom, each}};
}

std::span<const SpaStep> backSpaSteps();
std::span<const SpaStep> legSpaSteps();

}  // namespace zv
