// What each of the five tools does to the ring.

#include <algorithm>

#include "levels/common/OpacityRubOff.hpp"
#include "levels/ring_workshop/Phase2.hpp"

namespace zv {
namespace {

using namespace OpacityState;
using Flaw = RingBench::Flaw;

constexpr int kParticleZ = 100;

// A stain fades with every move, puffs dirt on the way, and goes when it is fainter than 30.
constexpr OpacityRubOff kStainRubOff{.step = 5, .faintest = 29};
// A stain puffs when its opacity is exactly one step above one of these: at 175 it is set to 170,
// and at 75 to 70. A step or starting opacity that skips 175 and 75 would give no dirt.
constexpr int kPuffOpacities[] = {170, 70};

// Where the tools stand while they work. The bench is zoomed in for the hammer and the welder.
constexpr Point kHammerStands[] = {{429.14, 313.12}, {544.95, 414.95}, {771.57, 298.14}};

// The welder hops to `start`, then draws the seam by way of `first` to `second`.
struct Seam {
    Point start, first, second;
};
// In the order in which the bench lists its cracks, since the crack's index picks the seam. There
// must be a seam for each crack.
constexpr Seam kSeams[] = {
    {{312.36, 253.22}, {332.36, 253.22}, {312.36, 233.22}},
    {{671.74, 197.31}, {711.74, 197.31}, {691.74, 177.31}},
    {{405.18, 382}, {425.18, 382}, {405.18, 362}},
    {{605.85, 365.03}, {635.85, 365.03}, {595.85, 355.03}},
};

constexpr Point kStoneSpot{523.98, 279.17};
constexpr Point kSetterStand{529.97, 243.23};
constexpr Point kSpraySpot{528.97, 529.76};
constexpr int kStarsOfFirstSweep = 5;

Effect hopTo(Point stand, Seconds time = 0.3s) {
    return jumpTo(stand, 50, 1, time);
}

Effect playing(const char* file) {
    return call([file] { Phase2::playSFX(file); });
}

// Takes 0.5s and ends at the angle it began with. The sound plays at 0.4s, as the hammer starts to
// fall.
Effect strike() {
    return chain(rotateBy(15, 0.4s), playing("hammer.mp3"), rotateBy(-15, 0.1s));
}

Effect weldPass(const Seam& seam) {
    return chain(moveTo(seam.first, 0.5s), moveTo(seam.second, 0.5s));
}

}  // namespace

// Runs on each move of the cloth. Unlike the other tools, the cloth stays in the hand while it
// works, and each call rubs every stain that the probe touches and that still shows.
void RingTools::rubStains() {
    if (stepDone[Cloth]) return;
    const auto isGone = [](const Picture* stain) { return stain->opacity() == kGone; };
    const auto stains = screen.bench.flaws(Flaw::Stain);
    for (Picture* stain : stains) {
        if (!isGone(stain) && stain->boundingBox().intersects(screen.bench.dropProbe->boundingBox())) rub(stain);
    }
    if (!std::ranges::all_of(stains, isGone)) return;

    screen.ToolDone();
    // Must come before toolTouchEnd(), which reads it to decide whether the icon comes back
    // greyed.
    stepDone[Cloth] = true;
    toolTouchEnd();
    screen.burstOn(screen.bench.ringPicture, 0.1s, 0.6f);
    greyIconIn(1s);
}

void RingTools::rub(Picture* stain) {
    screen.hints.setIndication(RingHints::Step::None);
    screen.playRubSFX("cloth clean.mp3");
    // Once the stain is rubbed off it is scaled to nothing as well, and the puffs are skipped.
    if (kStainRubOff.rub(stain)) return stain->setScale(0);
    for (const int puff : kPuffOpacities) {
        if (stain->opacity() != puff + kStainRubOff.step) continue;
        AddParticle(screen.bench.ringView, "P2_TowelDirt.plist", stain->position(), false, true, kParticleZ);
        stain->setOpacity(puff);
    }
}

void RingTools::hammerDents() {
    if (stepDone[Hammer]) return;
    // The index also picks the hammer's stand, so kHammerStands needs an entry for each dent.
    const bool finished = mendFlaws(Flaw::Dent, [this](Picture* dent, std::size_t index) {
        const auto sparks = [this, dent] { HammerParticle(dent); };
        dragTools[Hammer]->run(
            chain(hopTo(kHammerStands[index]), strike(), strike(), waitFor(0.1s), call([this] { toolTouchEnd(); })));
        // Timed by hand against the hammer's own chain. The hop takes 0.3s and each strike 0.5s,
        // so the blows land at 0.8s and 1.3s. The sparks fly at 0.75s and 1.3s, and the dent is
        // gone at 1.4s, just as the hammer is sent back. A change to hopTo() or strike() needs a
        // change here too.
        dent->run(chain(waitFor(0.75s), call(sparks), scaleTo(0.5f, 0.1s), waitFor(0.45s), call(sparks),
                        scaleTo(0, 0.1s), fadeTo(kGone, 0s)));
    });
    if (!finished) return;
    // Counted from the hit on the last dent, so the reward comes with its second sparks at 1.3s.
    finish(1.3s, 2s);
    screen.scheduleOnce("hammer praise", 1.4s, [this] { screen.playSound("well done.mp3"); });
}

void RingTools::weldCracks() {
    if (stepDone[Welder]) return;
    const bool finished = mendFlaws(Flaw::Crack, [this](Picture* crack, std::size_t index) {
        const Seam& seam = kSeams[index];
        dragTools[Welder]->run(chain(hopTo(seam.start), call([this] { weldingParticle(); }), weldPass(seam),
                                     weldPass(seam), waitFor(0.1s), call([this] { toolTouchEnd(); })));
        // The two passes run from 0.3s to 2.3s, so the crack vanishes at 1.9s, under the second
        // one.
        crack->run(chain(waitFor(1.9s), scaleTo(0, 0s), fadeTo(kGone, 0s)));
    });
    if (finished) finish(2.3s, 3s);
}

// A flaw counts as mended from the moment it is hit, while its effects have yet to run. This keeps
// a flaw from being mended twice, and lets the caller set off the reward in the same call as the
// last hit. Dents and cracks share the one set, which works because it holds pointers.
bool RingTools::mendFlaws(Flaw kind, const std::function<void(Picture*, std::size_t)>& mend) {
    const auto flaws = screen.bench.flaws(kind);
    for (std::size_t index = 0; index < flaws.size(); ++index) {
        Picture* flaw = flaws[index];
        if (mended.contains(flaw) || !flaw->boundingBox().intersects(screen.bench.dropProbe->boundingBox())) continue;
        mended.insert(flaw);
        startWorking(10s);
        mend(flaw, index);
    }
    return std::ranges::all_of(flaws, [this](const Picture* flaw) { return mended.contains(flaw); });
}

// The setter does not go through toolTouchEnd(). It is parked here at the end of its hop, its icon
// is shown again at 1s and greyed at 2s, and the tools' panel makes way for the stones.
// RingStonePanel::confirm() brings that panel back.
void RingTools::setStone() {
    if (!screen.bench.dropProbe->contains(kStoneSpot)) return;
    screen.ShowOnShare();
    startWorking(5s);
    stepDone[Setter] = true;
    screen.scheduleOnce(&Phase2::ToolDone, 0s);

    dragTools[Setter]->run(chain(hopTo(kSetterStand, 0.5s), place(kParked)));
    // The stone starts to show just before the setter leaves at 0.5s, so the two overlap for a
    // moment.
    screen.bench.ringStone->run(chain(waitFor(0.49s), fadeTo(kLive, 0.1s)));
    panelTools[Setter]->run(chain(waitFor(1s), fadeTo(kLive, 0.1s)));
    greyIconIn(2s);
    leave(0s);
    screen.stones.enter();
}

void RingTools::sprayRing() {
    if (!screen.bench.dropProbe->contains(kSpraySpot)) return;
    startWorking(5s);
    sprayParticle();
    // The four moves take 2.3s in all. The can's frames and its sounds are separate effects that
    // run beside them.
    dragTools[Spray]->run(chain(moveTo({465.91, 376.17}, 0.3s), moveTo({277.22, 361.2}, 0.5s),
                                moveTo({487.88, 233.41}, 1s), moveTo({200.35, 230.41}, 0.5s),
                                call([this] { toolTouchEnd(); })));
    dragTools[Spray]->run(repeat(6, chain(waitFor(0.3s), playing("spray long.mp3"))));
    // The stars light up behind the can on its two leftward sweeps, at 0.3s to 0.8s and 1.8s to
    // 2.3s. Star 0 lights at 0.4s and star 4 at 0.8s; star 5 waits for the second sweep and lights
    // at 1.4s + 0.5s = 1.9s.
    for (int index = 0; Picture * star : screen.bench.stars) {
        const Seconds sweep = index < kStarsOfFirstSweep ? 0.4s : 1.4s;
        star->run(chain(waitFor(sweep + 0.1s * index++), fadeTo(kLive, 0.1s)));
    }
    finish(2.1s, 3.5s);
}

void RingTools::startWorking(Seconds longest) {
    screen.hints.setIndication(RingHints::Step::None);
    screen.HoldTouchOff(longest);
    // From here drag() and release() return at once, so the finger cannot pull the tool out of its
    // effects or send it home early.
    toolDragging = false;
}

// The step is marked done at once, though the reward comes later, so that toolTouchEnd() at the
// end of the tool's chain already finds it finished.
void RingTools::finish(Seconds rewardDelay, Seconds greyDelay) {
    stepDone[currentTool] = true;
    screen.scheduleOnce(&Phase2::ToolDone, rewardDelay);
    screen.burstOn(screen.bench.ringPicture, rewardDelay, 0.6f);
    greyIconIn(greyDelay);
}

// The icon is looked up now and not after the delay, so picking up another tool in the meantime
// does not grey the wrong one.
void RingTools::greyIconIn(Seconds delay) {
    panelTools[currentTool]->run(chain(waitFor(delay), fadeTo(kDisabled, 0s)));
}

void RingTools::HammerParticle(const Picture* dent) {
    AddParticle(screen.bench.ringView, "P2_Hammer.plist", dent->position(), false, true, kParticleZ);
}

// The sparks belong to the welder's picture and so travel with its tip, while the hammer's stay on
// the ring where the dent is.
void RingTools::weldingParticle() {
    AddParticle(dragTools[Welder], "P2_Welding_2.plist", kWelderTip, false, true, kParticleZ);
    Phase2::playSFX("welding.mp3");
}

void RingTools::sprayParticle() {
    dragTools[Spray]->run(repeat(12, swapFrames({"p2_Use_5_0.png", "p2_Use_5_1.png"}, 0.1s)));
    AddParticle(dragTools[Spray], "p2_Spray.plist", {62, 180}, false, true, kParticleZ);
}

}  // namespace zv
