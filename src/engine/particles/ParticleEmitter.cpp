/*
 * Simulates and draws the particles of one description. animate lets emit add the particles that
 * are due, moves them all and then drops those whose life is over; draw places the rest from their
 * birthplace, offset and age. Without a description or a texture, restart does nothing, so no
 * particle is ever born and the other methods never touch the missing pointers. Random values come
 * from the emitter's own generator state.
 */
#include "engine/particles/ParticleEmitter.hpp"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/graphics/PictureCache.hpp"
#include "engine/graphics/Renderer.hpp"
#include "engine/graphics/Texture.hpp"
#include "engine/scene/DisplayHost.hpp"
#include "engine/storage/FileService.hpp"

namespace zv {
namespace {

constexpr float kSwayRadiansPerSecond = 3;

/// 0 up to 1, from a linear congruential generator.
float nextShare(std::uint32_t& state) {
    // The unsigned arithmetic wraps around, which the generator relies on.
    state = state * 1664525 + 1013904223;
    // The 24 bits that remain fit a float exactly, so the result stays below 1. newParticle needs
    // that to keep its indices in range.
    return static_cast<float>(state >> 8) / (1 << 24);
}

}  // namespace

ParticleEmitter::ParticleEmitter(const std::string& particleFile)
    : fileName(particleFile),
      description(files().load(particleFile,
                               [&](const std::string& xml) {
                                   auto made = ParticleDescription::parse(xml);
                                   // The cut happens while the description can still be changed;
                                   // the emitter holds it as const.
                                   if (const std::string cut = made->fitTo(windowSize()); !cut.empty())
                                       files().reportOnce(particleFile, "cut to what the window can show: " + cut);
                                   return made;
                               })),
      randomState(randomSource()()) {
    if (description) texture = pictureCache().get(description->picture);
    restart();
}

void ParticleEmitter::restart() {
    // The emitter then counts as finished: it is not emitting and has no particles, so one marked
    // for removal goes in its next animate.
    if (!texture) return;
    particles.clear();
    elapsed = 0;
    // The burst is owed, not born here; it appears in the next animate, at the emitter's position
    // at that time.
    owed = static_cast<float>(description->burst);
    emitting = true;
}

void ParticleEmitter::animate(Seconds step) {
    const auto seconds = static_cast<float>(step.count());
    // Births come before the movement, so new particles are aged and moved by this step too.
    if (emitting) emit(seconds);
    for (Particle& particle : particles) {
        particle.age += seconds;
        // The exponential makes drag independent of the step length: two steps of 0.5 s slow a
        // particle as much as one of 1 s.
        particle.velocity =
            (particle.velocity + description->gravity * seconds) * std::exp(-description->drag * seconds);
        particle.offset += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    // After this each particle has an age below its life, so draw and opacityOf can divide by the
    // life. One that drew a life of 0 or less goes in the step of its birth.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
    if (removesItself && !emitting && particles.empty()) removeFromParent();
}

void ParticleEmitter::emit(float seconds) {
    const auto most = static_cast<float>(description->mostParticles);
    // The fraction stays in owed: 30 per second at 60 steps per second adds 0.5 a step, thus one
    // particle every second step. The cap bounds the loop after a long step.
    for (owed = std::min(owed + description->rate * seconds, most); owed >= 1; --owed) {
        // When the air is full, due particles are given up and not postponed, as owed goes down
        // all the same.
        if (particles.size() < description->mostParticles) particles.push_back(newParticle());
    }
    elapsed += seconds;
    // Checked after the births, so a duration of 0 still releases the burst.
    if (description->duration >= 0 && elapsed >= description->duration) emitting = false;
}

ParticleEmitter::Particle ParticleEmitter::newParticle() {
    const auto drawn = [this](ParticleDescription::Range range) {
        // Maps the share to middle ± spread: for 10 ± 4 a share of 0.25 gives 10 + 4 * -0.5 = 8.
        return range.middle + range.spread * (2 * nextShare(randomState) - 1);
    };
    const auto index = [this](std::size_t count) {
        return static_cast<int>(nextShare(randomState) * static_cast<double>(count));
    };
    // The order of the draws, this one and then the initialisers from top to bottom, decides what
    // each field gets from a given seed; moving one changes the look.
    const float angle = glm::radians(drawn(description->angle));
    return {.birthplace = position(),
            .offset = {drawn(description->x), drawn(description->y)},
            .velocity = Point(std::cos(angle), std::sin(angle)) * drawn(description->speed),
            .age = 0,
            .life = drawn(description->life),
            .size = drawn(description->size),
            .rotation = drawn(description->rotation),
            .spin = drawn(description->spin),
            .swayPhase = glm::radians(drawn({0, 180})),
            .frame = index(description->frames),
            .colour = description->colours[index(description->colours.size())]};
}

float ParticleEmitter::opacityOf(const Particle& particle) const {
    const float lived = particle.age / particle.life;
    // With a fadeIn of 0.2, a tenth of the life gives half the opacity. A length of 0 never
    // reaches the division, because the share is not negative.
    const auto ramp = [](float share, float length) { return share < length ? share / length : 1.f; };
    return std::clamp(description->opacity * ramp(lived, description->fadeIn) * ramp(1 - lived, description->fadeOut),
                      0.f, 1.f);
}

void ParticleEmitter::draw(Renderer& output, const Transform& ownSpace) {
    if (particles.empty()) return;
    // The frames lie side by side in one row: with 4 frames in a width of 256, frame 2 starts at
    // 128.
    const Size cell = texture->size() / Size(description->frames, 1);
    const Transform toParent = toParentTransform();
    for (const Particle& particle : particles) {
        // Subtracting the sine of the starting phase makes the sway 0 at birth, so a particle does
        // not start with a jump.
        const float sway =
            std::sin(particle.swayPhase + particle.age * kSwayRadiansPerSecond) - std::sin(particle.swayPhase);
        // The birthplace is in the parent's space. Taking it back into the emitter's present space
        // cancels the emitter's movement since then, while the offset is added in that space and
        // follows its scale and rotation.
        const Point centre =
            untransformed(toParent, particle.birthplace) + particle.offset + Point(description->sway * sway, 0);
        const float width = particle.size * std::lerp(1.f, description->growth, particle.age / particle.life);
        const int shown = static_cast<int>(opacityOf(particle) * static_cast<float>(displayedOpacity()));
        output.draw(
            ownSpace * placement(centre, particle.rotation), Rect::around({0, 0}, cell * (width / cell.x)),
            {cell.x * static_cast<float>(particle.frame), 0, cell.x, cell.y},
            {texture, premultiplied(particle.colour, shown), description->additive ? blend::kAdd : blend::kNormal});
    }
}

}  // namespace zv
