// The effects that change one thing about their node.

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "engine/effects/Effects.hpp"
#include "engine/scene/ProgressBar.hpp"

namespace zv {
namespace {

/// An effect whose course is laid out, as a function of progress, when it starts on its node.
class Change final : public TimedEffect {
public:
    using Course = std::function<void(float)>;
    using Plan = std::function<Course(Node&)>;

    Change(Seconds length, Plan planner) : TimedEffect(length), plan(std::move(planner)) {}

private:
    // The plan runs at each start, not when the effect is built, so starting values are those the
    // node has at that moment, and a repeated effect plans every round afresh.
    void onStart() override { course = plan(target()); }
    void update(float progress) override { course(progress); }

    Plan plan;
    Course course;
};

Effect change(Seconds duration, Change::Plan plan) {
    return std::make_unique<Change>(duration, std::move(plan));
}

Effect instant(std::function<void(Node&)> act) {
    // The act runs on the update rather than at the start. The course may refer to the act because
    // the act lives in the plan, which the same effect keeps.
    return change(0s, [act = std::move(act)](Node& node) { return [&act, &node](float) { act(node); }; });
}

/// A journey from where the node is, which takes along whatever else moves the node meanwhile.
Change::Course travel(Node& node, Point to, float height, int jumps) {
    // `last` is where this course left the node, and `drift` sums up what others have added since.
    // If something lifts the node by 5 between two updates, the rest of the journey runs 5 higher,
    // and so does its end.
    return [&node, to, height, jumps, from = node.position(), last = node.position(),
            drift = Point()](float progress) mutable {
        // The fraction of the current jump that is done. It is 0 again at progress 1, so the node
        // lands at height 0, and no jumps at all give a straight move.
        const float hop = std::fmod(progress * static_cast<float>(jumps), 1.f);
        // Must come before setPosition, or the course would count its own step as drift.
        drift += node.position() - last;
        // The parabola 4 * hop * (1 - hop) is 1 halfway through a jump. Two jumps at progress 0.25
        // give a hop of 0.5, the full height.
        node.setPosition(glm::mix(from, to, progress) + drift + Point(0, 4 * height * hop * (1 - hop)));
        last = node.position();
    };
}

Change::Course turn(Node& node, float from, float to) {
    return [&node, from, to](float progress) { node.setRotation(std::lerp(from, to, progress)); };
}

std::uint8_t mixByte(int from, int to, float progress) {
    // Without the clamp a value outside the byte range would wrap in the cast: 200 to 255 at a
    // progress of 1.2 gives 266, which becomes 255 and not 10.
    return static_cast<std::uint8_t>(std::clamp(std::lround(std::lerp(from, to, progress)), 0L, 255L));
}

}  // namespace

Effect moveTo(Point position, Seconds duration) {
    return jumpTo(position, 0, 0, duration);
}
Effect moveBy(Point offset, Seconds duration) {
    return jumpBy(offset, 0, 0, duration);
}

Effect jumpTo(Point position, float height, int jumps, Seconds duration) {
    return change(duration, [=](Node& node) { return travel(node, position, height, jumps); });
}

Effect jumpBy(Point offset, float height, int jumps, Seconds duration) {
    // The offset counts from the position at the start, so each round of a repeated jump goes on
    // from where the last one ended.
    return change(duration, [=](Node& node) { return travel(node, node.position() + offset, height, jumps); });
}

Effect scaleTo(float scale, Seconds duration) {
    return scaleTo(Size(scale), duration);
}

Effect scaleTo(Size scale, Seconds duration) {
    return change(duration, [scale](Node& node) {
        return [&node, scale, from = node.scale()](float progress) { node.setScale(glm::mix(from, scale, progress)); };
    });
}

Effect rotateTo(float degrees, Seconds duration) {
    return change(duration, [degrees](Node& node) {
        const float apart = node.rotation() - degrees;
        // Shifts the starting angle by whole turns and leaves the target as given. From 350 to 10
        // the difference of 340 becomes -20, so the node turns from -10 to 10.
        return turn(node, degrees + (std::abs(apart) > 180 ? std::remainder(apart, 360.f) : apart), degrees);
    });
}

Effect rotateBy(float degrees, Seconds duration) {
    // Not shortened, so 720 makes two full turns.
    return change(duration, [degrees](Node& node) { return turn(node, node.rotation(), node.rotation() + degrees); });
}

Effect fadeTo(int opacity, Seconds duration) {
    return change(duration, [opacity](Node& node) {
        return [&node, opacity, from = node.opacity()](float progress) {
            node.setOpacity(mixByte(from, opacity, progress));
        };
    });
}

Effect fadeIn(Seconds duration) {
    return fadeTo(255, duration);
}
Effect fadeOut(Seconds duration) {
    return fadeTo(0, duration);
}

Effect tintTo(Colour colour, Seconds duration) {
    return change(duration, [colour](Node& node) {
        return [&node, colour, from = node.colour()](float progress) {
            node.setColour({mixByte(from.r, colour.r, progress), mixByte(from.g, colour.g, progress),
                            mixByte(from.b, colour.b, progress)});
        };
    });
}

Effect progressTo(float percent, Seconds duration) {
    return change(duration, [percent](Node& node) {
        // Throws std::bad_cast when the effect starts on a node of another kind.
        auto& bar = dynamic_cast<ProgressBar&>(node);
        return [&bar, percent, from = bar.percent()](float progress) {
            bar.setPercent(std::lerp(from, percent, progress));
        };
    });
}

Effect swapFrames(std::vector<std::string> frames, Seconds perFrame) {
    const int count = static_cast<int>(frames.size());
    return change(perFrame * count, [count, frames = std::move(frames)](Node& node) {
        // `shown` starts at -1 so that the first update sets frame 0. With no frames, `due` stays
        // at -1 and the picture is left alone.
        return [&picture = dynamic_cast<Picture&>(node), &frames, count, shown = -1](float progress) mutable {
            // With four frames a progress of 0.5 gives frame 2; a progress of 1 would give 4, so
            // it is held at the last index, 3.
            const int due = std::min(count - 1, static_cast<int>(progress * static_cast<float>(count)));
            // Sets an image only when a later frame falls due, so a progress that swings back does
            // not bring back an earlier one.
            if (due > shown) picture.setImage(frames[shown = due]);
        };
    });
}

Effect waitFor(Seconds duration) {
    return std::make_unique<TimedEffect>(duration);
}
Effect show() {
    return instant([](Node& node) { node.setVisible(true); });
}
Effect hide() {
    return instant([](Node& node) { node.setVisible(false); });
}
Effect place(Point position) {
    return instant([position](Node& node) { node.setPosition(position); });
}
Effect removeSelf() {
    return instant([](Node& node) { node.removeFromParent(); });
}
Effect call(std::function<void()> function) {
    return instant([function = std::move(function)](Node&) { function(); });
}

}  // namespace zv
