#include "engine/particles/ParticleDescription.hpp"

#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <pugixml.hpp>
#include <stdexcept>

namespace zv {
namespace {

class Dictionary {
public:
    explicit Dictionary(pugi::xml_node dict) {
        if (!dict) throw std::runtime_error("not a property list");
        for (const pugi::xml_node key : dict.children("key")) values[key.child_value()] = key.next_sibling();
    }

    pugi::xml_node operator[](const std::string& key) const {
        const auto found = values.find(key);
        return found == values.end() ? pugi::xml_node() : found->second;
    }

    /// Without a fallback the key is required.
    float number(const std::string& key, std::optional<float> fallback = 0.f) const {
        if (!(*this)[key] && fallback) return *fallback;
        const std::string_view text = (*this)[key].child_value();
        float value = 0;
        const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
        if (error != std::errc() || !(std::abs(value) <= 1e5f)) throw std::runtime_error("no usable number for " + key);
        return value;
    }

    ParticleDescription::Range range(const std::string& key, std::optional<float> fallback = 0.f) const {
        return {number(key, fallback), number(key + "Spread")};
    }

private:
    std::map<std::string, pugi::xml_node> values;
};

Colour parseColour(std::string_view text) {
    unsigned value = 0;
    if (text.size() != 7 || text[0] != '#' ||
        std::from_chars(text.begin() + 1, text.end(), value, 16).ptr != text.end()) {
        throw std::runtime_error("a colour is not #rrggbb");
    }
    return {static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
            static_cast<std::uint8_t>(value)};
}

}  // namespace

std::shared_ptr<const ParticleDescription> ParticleDescription::parse(const std::string& xml) {
    pugi::xml_document document;
    if (const auto result = document.load_buffer(xml.data(), xml.size()); !result)
        throw std::runtime_error(result.description());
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
    made->additive = keys["additive"].name() == std::string_view("true");
    for (const pugi::xml_node colour : keys["colours"]) made->colours.push_back(parseColour(colour.child_value()));
    if (made->colours.empty()) made->colours.push_back(kWhite);
    if (made->picture.empty() || made->frames < 1) throw std::runtime_error("it names no picture");
    return made;
}

}  // namespace zv
