// The effects that are made of other effects. A step's callback may stop the whole effect, so each
// loop asks after every step whether it is still running.

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/effects/Effects.hpp"

namespace zv {
namespace {

constexpr double kEndless = std::numeric_limits<double>::infinity();

// Seeks to the exact end before stopping, so a step reaches its final state even when a frame
// jumps past it.
void finish(TimedEffect& effect) {
    effect.seek(effect.duration());
    effect.stop();
}

class Chain final : public TimedEffect {
public:
    explicit Chain(std::vector<Effect> list) : steps(std::move(list)) {
        // Keeps steps[index] valid for an empty chain, which then simply lasts no time.
        if (steps.empty()) steps.push_back(waitFor(0s));
        for (const Effect& step : steps) setDuration(duration() + step->duration());
    }

private:
    void onStart() override {
        index = 0;
        stepStart = 0s;
        steps[0]->start(target());
    }

    // One seek may pass several steps. With steps of 0.1, 0.2 and 0.5 seconds, a seek to 0.35
    // finishes two and takes the third to 0.05. The loop leaves the last step to the seek below,
    // which hands over that step's own duration at the chain's end, so no rounding from the
    // subtraction creeps in.
    void onSeek(Seconds time) override {
        while (index + 1 < steps.size() && time + kTimeTolerance >= stepStart + steps[index]->duration()) {
            finish(*steps[index]);
            if (!isRunning()) return;
            // Uses the finished step's duration, so it must come before the index moves on.
            stepStart += steps[index]->duration();
            steps[++index]->start(target());
        }
        // Only the ends of a chain overshoot; an easing that swings back does not undo finished steps.
        steps[index]->seek(time == duration() ? steps[index]->duration()
                           : index == 0       ? time
                                              : std::max(time - stepStart, Seconds{}));
    }

    // Earlier steps were stopped as they finished and later ones have not started, so the current
    // step is the one to stop.
    void onStop() override { steps[index]->stop(); }

    std::vector<Effect> steps;
    std::size_t index = 0;
    Seconds stepStart{};
};

class Together final : public TimedEffect {
public:
    explicit Together(std::vector<Effect> list) : parts(std::move(list)) {
        for (const Effect& part : parts) setDuration(std::max(duration(), part->duration()));
    }

private:
    void onStart() override {
        for (const Effect& part : parts) part->start(target());
    }

    void onSeek(Seconds time) override {
        for (const Effect& part : parts) {
            // A part shorter than the whole is finished at its own end. One as long as the whole
            // gets the time itself, so an easing can still carry it past its end and back.
            const bool over = part->duration() < duration() && time >= part->duration();
            over ? finish(*part) : part->seek(time);
        }
    }

    void onStop() override {
        for (const Effect& part : parts) part->stop();
    }

    std::vector<Effect> parts;
};

class Repeat final : public TimedEffect {
public:
    // A round of no duration would keep the loop in onSeek from moving ahead in time, and an
    // endless repeat would never leave it; hence the length of a frame.
    Repeat(double times, Effect effect)
        : round(std::move(effect)), count(times), roundLength(round->duration() > 0s ? round->duration() : kFrameTime) {
        setDuration(roundLength * count);
    }

private:
    void onStart() override {
        finished = 0;
        roundStart = 0s;
        round->start(target());
    }

    void onSeek(Seconds time) override {
        // Leaves the last round to the seek below. With three rounds of 0.5 seconds, a seek to 1.2
        // finishes two and takes the third to 0.2. An infinite count has no last round.
        while (finished + 1 < count && time + kTimeTolerance >= roundStart + roundLength) {
            finish(*round);
            if (!isRunning()) return;
            // Multiplied rather than summed, so rounding errors do not pile up over many rounds.
            roundStart = roundLength * ++finished;
            round->start(target());
        }
        round->seek(time == duration() ? round->duration() : std::max(time - roundStart, Seconds{}));
    }

    void onStop() override { round->stop(); }

    // Must stay declared before `roundLength`, whose initialiser reads it.
    Effect round;
    double count;
    Seconds roundLength;
    // A double, like `count`, which may be infinite.
    double finished = 0;
    Seconds roundStart{};
};

class Eased final : public TimedEffect {
public:
    using Curve = double (*)(double);

    Eased(Curve shape, Effect effect) : TimedEffect(effect->duration()), curve(shape), inner(std::move(effect)) {}

private:
    void onStart() override { inner->start(target()); }
    void onStop() override { inner->stop(); }
    void onSeek(Seconds time) override {
        // The end passes through unshaped, so the inner effect gets its exact duration even if the
        // curve comes out just beside 1. An endless effect has no share to shape: infinity times
        // curve(0) could be NaN.
        const bool shaped = time < duration() && std::isfinite(duration().count());
        inner->seek(shaped ? duration() * curve(time / duration()) : time);
    }

    Curve curve;
    Effect inner;
};

/// A fall and three bounces, each a parabola a quarter as high as the one before.
double bounce(double t) {
    // The fall takes 1 unit and the bounces 1, 0.5 and 0.25, which makes 2.75. Each arc is 1 at
    // its edges, where it meets its neighbour; the first bounce dips to 0.75 at x = 1.5.
    const double x = t * 2.75;
    const auto arc = [x](double middle, double depth) { return (x - middle) * (x - middle) + 1 - depth; };
    return x < 1 ? arc(0, 1) : x < 2 ? arc(1.5, 1.0 / 4) : x < 2.5 ? arc(2.25, 1.0 / 16) : arc(2.625, 1.0 / 64);
}

/// The pull that makes a back easing overshoot by a tenth.
constexpr double kPull = 1.70158;

double back(double t, double pull) {
    // Dips below 0 before it rises to 1: with kPull, t = 0.5 gives about -0.088. backOut mirrors
    // this and reaches about 1.088.
    return t * t * ((pull + 1) * t - pull);
}

Effect eased(Effect effect, Eased::Curve curve) {
    return std::make_unique<Eased>(curve, std::move(effect));
}

}  // namespace

Effect chain(std::vector<Effect> steps) {
    return std::make_unique<Chain>(std::move(steps));
}
Effect together(std::vector<Effect> parts) {
    return std::make_unique<Together>(std::move(parts));
}
Effect forever(Effect round) {
    return std::make_unique<Repeat>(kEndless, std::move(round));
}

Effect repeat(std::uint32_t count, Effect round) {
    // A Repeat with a count of 0 would still start its round and seek it to the end.
    if (count == 0) return waitFor(0s);
    return std::make_unique<Repeat>(count, std::move(round));
}

Effect tagged(int tag, Effect effect) {
    // Schedule compares the tags of the effects it holds directly, so a tag on a step inside a
    // chain is not found there.
    effect->tag = tag;
    return effect;
}

Effect bounceOut(Effect effect) {
    return eased(std::move(effect), bounce);
}
Effect backIn(Effect effect) {
    return eased(std::move(effect), [](double t) { return back(t, kPull); });
}
Effect backOut(Effect effect) {
    return eased(std::move(effect), [](double t) { return 1 - back(1 - t, kPull); });
}

Effect backInOut(Effect effect) {
    return eased(std::move(effect), [](double t) {
        constexpr double kHalfPull = kPull * 1.525;
        // Two half-size curves that meet at t = 0.5, where both give 0.5.
        return t < 0.5 ? back(2 * t, kHalfPull) / 2 : 1 - back(2 - 2 * t, kHalfPull) / 2;
    });
}

Effect sineOut(Effect effect) {
    return eased(std::move(effect), [](double t) { return std::sin(t * std::numbers::pi / 2); });
}

}  // namespace zv
