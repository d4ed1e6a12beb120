/*
 * Turns an XML property list into a ParticleDescription and trims its figures to a window. parse
 * looks keys up through Dictionary, fills in defaults and throws on content it cannot use. fitTo
 * is a separate step that the caller runs afterwards; it cuts life, duration and size first,
 * because the limit on the particle count is worked out from the cut values.
 */
#include "engine/particles/ParticleDescription.hpp"

#include <fmt/core.h>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <pugixml.hpp>
#include <stdexcept>

namespace zv {
namespace {

// Maps each key to the element that follows it. The stored nodes are handles into the parsed
// document, which must outlive this object.
class Dictionary {
public:
    explicit Dictionary(pugi::xml_node dict) {
        if (!dict) throw std::runtime_error("not a property list");
        // If a key occurs twice, the later one wins.
        for (const pugi::xml_node key : dict.children("key")) values[key.child_value()] = key.next_sibling();
    }

    pugi::xml_node operator[](const std::string& key) const {
        const auto found = values.find(key);
        return found == values.end() ? pugi::xml_node() : found->second;
    }

    /// Without a fallback the key is required.
    float number(const std::string& key, std::optional<float> fallback = 0.f) const {
        // With std::nullopt a missing key falls through to an empty text, which from_chars
        // rejects, so the call throws.
        if (!(*this)[key] && fallback) return *fallback;
        const std::string_view text = (*this)[key].child_value();
        float value = 0;
        const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
        // The negated comparison also turns away NaN, which compares false with everything. The
        // bound lets the whole-number fields be cast to int without overflow.
        if (error != std::errc() || !(std::abs(value) <= 1e5f)) throw std::runtime_error("no usable number for " + key);
        return value;
    }

    ParticleDescription::Range range(const std::string& key, std::optional<float> fallback = 0.f) const {
        // The spread is optional even when the middle is required: "life" must be there,
        // "lifeSpread" defaults to 0.
        return {number(key, fallback), number(key + "Spread")};
    }

private:
    std::map<std::string, pugi::xml_node> values;
};

Colour parseColour(std::string_view text) {
    unsigned value = 0;
    // Comparing the end pointer makes sure that all six digits were read; a stray letter stops the
    // conversion early and throws.
    if (text.size() != 7 || text[0] != '#' ||
        std::from_chars(text.begin() + 1, text.end(), value, 16).ptr != text.end()) {
        throw std::runtime_error("a colour is not #rrggbb");
    }
    // The casts keep the lowest byte of each shift: #ff8000 gives 255, 128 and 0.
    return {static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
            static_cast<std::uint8_t>(value)};
}

/// Seconds that a particle lives, and that an emission that ends lasts, at most.
constexpr float kLongest = 30;
/// How many windows the particles in the air at once may cover.
constexpr float kWindowsOfParticles = 2;

/// The value furthest from 0 that a range draws.
float largest(ParticleDescription::Range range) {
    return std::abs(range.middle) + std::abs(range.spread);
}

/// Keeps the values that a range draws at or below `most`; false if they were already.
bool limit(ParticleDescription::Range& range, float most) {
    // With a limit of 30, 25 ± 10 becomes 25 ± 5, and 40 ± 10 becomes 30 ± 0. The spread keeps its
    // sign.
    if (range.middle + std::abs(range.spread) <= most) return false;
    range.spread = std::copysign(std::max(0.f, most - range.middle), range.spread);
    range.middle = std::min(range.middle, most);
    return true;
}

}  // namespace

std::string ParticleDescription::fitTo(Size window) {
    std::string cut;
    const auto note = [&cut](const std::string& what) { cut += (cut.empty() ? "" : ", ") + what; };
    if (limit(life, kLongest)) note(fmt::format("a life of {:g} s", kLongest));
    // A negative duration passes uncut; ParticleEmitter::emit takes it as an emission without an
    // end.
    if (duration > kLongest) {
        duration = kLongest;
        note(fmt::format("a duration of {:g} s", kLongest));
    }

    const float side = std::max(window.x, window.y);
    // Width runs in a straight line from 1 to growth times the size, so the widest point is at one
    // of the two ends. Being a lambda, it gives the reduced width when called again after the cut.
    const auto widest = [this] { return largest(size) * std::max(1.f, std::abs(growth)); };
    // Middle and spread shrink by the same factor. A size of 100 ± 20 with growth 3 reaches 360;
    // for a side of 180 it is halved to 50 ± 10.
    if (const float wanted = widest(); wanted > side) {
        size.middle *= side / wanted;
        size.spread *= side / wanted;
        note(fmt::format("a size of {:g}", side));
    }

    // Each particle counts as a square as wide as it gets, and the count as if none died before its time.
    const float square = std::max(1.f, widest());
    // In a window of 1000 by 500 with particles 100 wide, 2 * 500000 / 10000 allows 100. The clamp
    // below leaves at least one and never raises the present limit.
    const float fitting = std::floor(kWindowsOfParticles * window.x * window.y / (square * square));
    const auto most = static_cast<std::size_t>(std::clamp(fitting, 1.f, static_cast<float>(mostParticles)));
    const float lived = life.middle + std::abs(life.spread);
    // Births pile up for one lifetime at most, or for the whole emission if that is shorter. A
    // rate of 50 for 10 s with lives up to 3 s gives 150, to which the burst is added.
    const float span = std::max(0.f, duration < 0 ? lived : std::min(duration, lived));
    if (static_cast<float>(burst) + rate * span + 1 > static_cast<float>(most)) {
        mostParticles = most;
        note(fmt::format("{} particle{} at once", most, most == 1 ? "" : "s"));
    }
    return cut;
}

std::shared_ptr<ParticleDescription> ParticleDescription::parse(const std::string& xml) {
    pugi::xml_document document;
    if (const auto result = document.load_buffer(xml.data(), xml.size()); !result)
        throw std::runtime_error(result.description());
    // If either element is missing, the node is null and the Dictionary constructor throws.
    const Dictionary keys(document.child("plist").child("dict"));

    auto made = std::make_shared<ParticleDescription>();
    made->picture = keys["picture"].child_value();
    made->frames = static_cast<int>(keys.number("frames", 1));
    made->duration = keys.number("duration");
    made->rate = keys.number("rate");
    made->burst = static_cast<int>(keys.number("burst"));
    made->life = keys.range("life", std::nullopt);
    made->x = keys.range("x");
    made->y = keys.range("y");
    made->angle = keys.range("angle");
    made->speed = keys.range("speed");
    made->size = keys.range("startSize", std::nullopt);
    made->rotation = keys.range("rotation");
    made->spin = keys.range("spin");
    made->gravity = {keys.number("gravityX"), keys.number("gravityY")};
    made->drag = keys.number("drag");
    made->sway = keys.number("sway");
    made->growth = keys.number("growth", 1);
    made->opacity = keys.number("opacity", 1);
    made->fadeIn = keys.number("fadeIn");
    made->fadeOut = keys.number("fadeOut");
    // A boolean in a property list is an element of its own, so its name is read and not its text.
    made->additive = keys["additive"].name() == std::string_view("true");
    for (const pugi::xml_node colour : keys["colours"]) made->colours.push_back(parseColour(colour.child_value()));
    // ParticleEmitter::newParticle picks from this list, so it must not be empty.
    if (made->colours.empty()) made->colours.push_back(kWhite);
    // Drawing divides the picture's width by the number of frames, so there must be at least one.
    if (made->picture.empty() || made->frames < 1) throw std::runtime_error("it names no picture");
    return made;
}

}  // namespace zv
