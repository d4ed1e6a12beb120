#include "engine/skeleton/SkeletonData.hpp"

#include <algorithm>
#include <iomanip>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "engine/graphics/PictureCache.hpp"
#include "engine/storage/FileService.hpp"

namespace zv {
namespace {

using Json = nlohmann::json;
using Timeline = SkeletonData::Timeline;

struct Atlas {
    std::string page;
    std::map<std::string, Rect> regions;
};

std::optional<Atlas> parseAtlas(const std::string& text) {
    Atlas atlas;
    std::istringstream words(text);
    std::string keyword;
    if (!(words >> keyword) || keyword != "page" || !std::getline(words >> std::ws, atlas.page)) {
        throw std::runtime_error("the atlas names no page");
    }
    while (words >> keyword) {
        std::string name;
        Rect area;
        if (keyword != "region" || !(words >> name >> area.x >> area.y >> area.width >> area.height) ||
            !area.hasArea()) {
            throw std::runtime_error("a region of the atlas is malformed");
        }
        atlas.regions[name] = area;
    }
    return atlas;
}

/// Numbers the things of one kind in the order in which they are defined.
class Names {
public:
    explicit Names(std::string what) : kind(std::move(what)) {}

    void define(const std::string& name) {
        if (!numbers.emplace(name, static_cast<int>(numbers.size())).second)
            throw std::runtime_error("two of " + kind + " " + name);
    }

    int find(const std::string& name) const {
        const auto found = numbers.find(name);
        if (found == numbers.end()) throw std::runtime_error("there is no " + kind + " " + name);
        return found->second;
    }

    int findUnlessNull(const Json& name) const { return name.is_null() ? SkeletonData::kNone : find(name); }

private:
    std::string kind;
    std::map<std::string, int> numbers;
};

class SkeletonReader {
public:
    SkeletonReader(const Json& json, const std::string& atlasFile, const Atlas& atlas, float loadScale)
        : scale(loadScale) {
        for (const Json& bone : json.at("bones")) {
            data.bones.push_back({bone.at("name"), bones.findUnlessNull(bone.value("parent", Json())), pose(bone)});
            bones.define(bone.at("name"));
        }
        for (const auto& [name, entry] : json.at("attachments").items()) {
            const std::string region = entry.at("region");
            if (!atlas.regions.contains(region)) throw std::runtime_error(atlasFile + " has no region " + region);
            const Size size(entry.at("width").get<float>(), entry.at("height").get<float>());
            data.attachments.push_back({atlas.regions.at(region), pose(entry), size * scale});
            attachments.define(name);
        }
        for (const Json& slot : json.at("slots")) {
            data.slots.push_back({slot.at("name"), bones.find(slot.at("bone")),
                                  attachments.findUnlessNull(slot.value("attachment", Json()))});
            slots.define(slot.at("name"));
        }
        for (const Json& entry : json.at("animations")) data.animations.push_back(animation(entry));
    }

    SkeletonData data;

private:
    SkeletonData::Pose pose(const Json& json) const {
        return {Point(json.value("x", 0.f), json.value("y", 0.f)) * scale,
                json.value("rotation", 0.f),
                {json.value("scaleX", 1.f), json.value("scaleY", 1.f)}};
    }

    SkeletonData::Animation animation(const Json& json) const {
        SkeletonData::Animation made{json.at("name"), Seconds(json.at("duration").get<double>()), {}};
        const auto read = [&](const char* section, const Names& names, const char* key, Timeline::Property property) {
            if (!json.contains(section)) return;
            for (const auto& [name, entry] : json.at(section).items()) {
                if (entry.contains(key) && !entry.at(key).empty())
                    made.timelines.push_back(timeline(property, names.find(name), entry.at(key)));
            }
        };
        read("bones", bones, "move", Timeline::Move);
        read("bones", bones, "turn", Timeline::Turn);
        read("bones", bones, "scale", Timeline::Scale);
        read("slots", slots, "colour", Timeline::Tint);
        read("slots", slots, "attachment", Timeline::Attach);
        return made;
    }

    Timeline timeline(Timeline::Property property, int subject, const Json& keys) const {
        Timeline made{property, subject, {}};
        for (const Json& key : keys) made.keys.push_back({Seconds(key.at(0).get<double>()), value(property, key)});
        std::ranges::stable_sort(made.keys, {}, &Timeline::Key::time);
        return made;
    }

    glm::vec4 value(Timeline::Property property, const Json& key) const {
        const auto at = [&key](std::size_t index) { return key.at(index).get<float>(); };
        switch (property) {
            case Timeline::Move: return {at(1) * scale, at(2) * scale, 0, 0};
            case Timeline::Turn: return {at(1), 0, 0, 0};
            case Timeline::Scale: return {at(1), at(2), 0, 0};
            case Timeline::Tint: return {at(1), at(2), at(3), at(4)};
            default: return {attachments.findUnlessNull(key.at(1)), 0, 0, 0};
        }
    }

    float scale;
    Names bones{"bone"};
    Names attachments{"attachment"};
    Names slots{"slot"};
};

}  // namespace

std::shared_ptr<const SkeletonData> SkeletonData::load(const std::string& skeletonFile, const std::string& atlasFile,
                                                       float scale) {
    const std::optional<Atlas> atlas = files().load(atlasFile, parseAtlas);
    if (!atlas) return nullptr;
    return files().load(skeletonFile, [&](const std::string& text) {
        auto made = std::make_shared<SkeletonData>(SkeletonReader(Json::parse(text), atlasFile, *atlas, scale).data);
        made->page = pictureCache().get(atlas->page);
        return made;
    });
}

const SkeletonData::Animation* SkeletonData::findAnimation(const std::string& name) const {
    const auto found = std::ranges::find(animations, name, &Animation::name);
    return found == animations.end() ? nullptr : &*found;
}

}  // namespace zv
