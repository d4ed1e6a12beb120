/*
 * Turns an atlas's text and a skeleton's JSON into one set of data in which names have become
 * indexes, so that playing a pose looks nothing up by name. The atlas is read first, and its
 * regions are cut to the picture if that can be had; the skeleton is then read against those
 * regions. Bones, attachments, slots and animations are read in that order, because each may refer
 * to things read before it. Bad input throws, and the file service's load turns that into a log
 * line and an empty result.
 */
#include "engine/skeleton/SkeletonData.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <iomanip>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "engine/graphics/PictureCache.hpp"
#include "engine/graphics/Texture.hpp"
#include "engine/storage/FileService.hpp"

namespace zv {
namespace {

using Json = nlohmann::json;
using Timeline = SkeletonData::Timeline;

/// No real number of a skeleton comes near this; beyond it, sums and products of a few of them would not
/// stay finite.
constexpr double kLargestNumber = 1e5;
/// The widest and highest texture there can be.
constexpr float kLargestPage = 1 << 14;

/// An area of the atlas's page, and the share of the attachment's box that it fills: less than all of it
/// when the area was cut to the page. Shares run right and down, as texels do.
struct Region {
    Rect texels;
    Rect share{0, 0, 1, 1};
};

struct Atlas {
    std::string page;
    std::map<std::string, Region> regions;
};

// Reads words separated by white space: "page" with a name that takes the rest of its line, then
// any number of regions such as "region arm 10 20 30 40", which are x, y, width and height. The
// page's name may therefore hold spaces, but a region's may not.
Atlas parseAtlas(const std::string& text) {
    Atlas atlas;
    std::istringstream words(text);
    std::string keyword;
    if (!(words >> keyword) || keyword != "page" || !std::getline(words >> std::ws, atlas.page)) {
        throw std::runtime_error("the atlas names no page");
    }
    while (words >> keyword) {
        std::string name;
        std::array<std::string, 4> numbers;
        if (keyword != "region" || !(words >> name >> numbers[0] >> numbers[1] >> numbers[2] >> numbers[3]))
            throw std::runtime_error("a region of the atlas is malformed");
        std::array<float, 4> values{};
        for (std::size_t index = 0; index < values.size(); ++index) {
            const std::string& word = numbers[index];
            const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), values[index]);
            // The number must reach the end of its word, so "12px" is refused.
            if (end != word.data() + word.size()) throw std::runtime_error("a region of the atlas is malformed");
            // For a number that a float cannot hold, from_chars leaves the value at 0, which could
            // pass for a real coordinate. Infinity makes the check of the area refuse it.
            if (error != std::errc()) values[index] = std::numeric_limits<float>::infinity();
        }
        const Rect area{values[0], values[1], values[2], values[3]};
        // Written so that a number that is not finite fails too.
        if (!(area.x >= 0 && area.y >= 0 && area.hasArea() && area.right() <= kLargestPage &&
              area.top() <= kLargestPage)) {
            throw std::runtime_error("region " + name + " is not an area of its page");
        }
        // A second region of the same name replaces the first. The share keeps its default, the
        // whole box.
        atlas.regions[name] = {area};
    }
    return atlas;
}

/// Cuts the regions to the page, and names those that had to be cut.
std::string fitToPage(Atlas& atlas, Size page) {
    std::string cut;
    for (auto& [name, region] : atlas.regions) {
        const Rect whole = region.texels;
        const Rect kept = whole.overlap(Rect::between({0, 0}, page));
        // A region that lies wholly off the page leaves nothing to draw, so it fails the atlas and
        // is not merely cut.
        if (!kept.hasArea()) throw std::runtime_error("region " + name + " is not an area of its page");
        // parseAtlas has refused negative origins, so only the right and top edges can have moved.
        if (kept.right() == whole.right() && kept.top() == whole.top()) continue;
        // On a page 100 wide, a region at x 80 with a width of 40 keeps 20 texels, and its share
        // runs from 0 to 0.5 across.
        region = {kept, Rect::between((kept.origin() - whole.origin()) / whole.size(),
                                      (kept.origin() + kept.size() - whole.origin()) / whole.size())};
        cut += (cut.empty() ? "region " : ", region ") + name;
    }
    return cut.empty() ? cut : cut + " is cut to its page";
}

/// Numbers the things of one kind in the order in which they are defined.
class Names {
public:
    explicit Names(std::string what) : kind(std::move(what)) {}

    // The first name gets 0, the next 1. The number is the thing's index in the data's vector only
    // as long as each definition goes with one push_back there.
    void define(const std::string& name) {
        if (!numbers.emplace(name, static_cast<int>(numbers.size())).second)
            throw std::runtime_error("two of " + kind + " " + name);
    }

    int find(const std::string& name) const {
        const auto found = numbers.find(name);
        if (found == numbers.end()) throw std::runtime_error("there is no " + kind + " " + name);
        return found->second;
    }

    // The callers pass null for a missing key as well, so leaving out a parent or an attachment
    // means the same as writing null.
    int findUnlessNull(const Json& name) const { return name.is_null() ? SkeletonData::kNone : find(name); }

private:
    std::string kind;
    std::map<std::string, int> numbers;
};

// Does all its work in the constructor, after which load takes the data out of it. The three Names
// objects grow in step with the data's vectors.
class SkeletonReader {
public:
    SkeletonReader(const Json& json, const std::string& atlasFile, const Atlas& atlas, float loadScale)
        : scale(loadScale) {
        for (const Json& bone : json.at("bones")) {
            const std::string name = bone.at("name");
            // The parent is looked up before the bone itself is defined. A bone thus cannot be its
            // own parent or name a later one, which rules out cycles and lets strikePose go
            // through the bones once, in order.
            data.bones.push_back(
                {name, bones.findUnlessNull(bone.value("parent", Json())), pose(bone, "bone " + name)});
            bones.define(name);
        }
        for (const auto& [name, entry] : json.at("attachments").items()) {
            const std::string region = entry.at("region");
            const auto found = atlas.regions.find(region);
            if (found == atlas.regions.end()) throw std::runtime_error(atlasFile + " has no region " + region);
            const std::string what = "attachment " + name;
            const Rect whole = Rect::around({0, 0}, Size(number(entry.at("width"), "width of " + what),
                                                         number(entry.at("height"), "height of " + what)) *
                                                        scale);
            const Rect& share = found->second.share;
            // Shares run down while the box's y runs up, so the bottom edge is measured from the
            // top. For a box 40 high about 0, whose top is 20, a share of the upper half gives y =
            // 20 - 0.5 * 40 = 0 and a height of 20.
            const Rect box{whole.x + share.x * whole.width, whole.top() - share.top() * whole.height,
                           share.width * whole.width, share.height * whole.height};
            data.attachments.push_back({found->second.texels, pose(entry, what), box});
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
    /// Throws unless the JSON value is a number within reason.
    static float number(const Json& json, const std::string& what) {
        const double value = json.get<double>();
        // The limit applies to the number as written in the file, before the load scale. The
        // negated comparison refuses NaN too.
        if (!(std::abs(value) <= kLargestNumber)) throw std::runtime_error(what + " is out of range");
        return static_cast<float>(value);
    }

    static float number(const Json& json, const char* key, float fallback, const std::string& what) {
        return json.contains(key) ? number(json.at(key), key + (" of " + what)) : fallback;
    }

    // Only the position takes the load scale; angles and scale factors do not depend on size. At a
    // load scale of 2, an x of 10 becomes 20. Missing keys leave the pose neutral: 0, or 1 for the
    // scale factors.
    SkeletonData::Pose pose(const Json& json, const std::string& what) const {
        return {Point(number(json, "x", 0, what), number(json, "y", 0, what)) * scale,
                number(json, "rotation", 0, what),
                {number(json, "scaleX", 1, what), number(json, "scaleY", 1, what)}};
    }

    SkeletonData::Animation animation(const Json& json) const {
        const std::string what = "animation " + json.at("name").get<std::string>();
        SkeletonData::Animation made{json.at("name"), Seconds(number(json.at("duration"), "duration of " + what)), {}};
        // Each call gathers one property from all entries of a section, so a bone that both moves
        // and turns gets two timelines.
        const auto read = [&](const char* section, const Names& names, const char* key, Timeline::Property property) {
            if (!json.contains(section)) return;
            for (const auto& [name, entry] : json.at(section).items()) {
                // An empty list of keys makes no timeline, because valueAt reads the first key
                // without asking whether there is one.
                if (entry.contains(key) && !entry.at(key).empty())
                    made.timelines.push_back(timeline(property, names.find(name), entry.at(key), "a key of " + what));
            }
        };
        read("bones", bones, "move", Timeline::Move);
        read("bones", bones, "turn", Timeline::Turn);
        read("bones", bones, "scale", Timeline::Scale);
        read("slots", slots, "colour", Timeline::Tint);
        read("slots", slots, "attachment", Timeline::Attach);
        return made;
    }

    Timeline timeline(Timeline::Property property, int subject, const Json& keys, const std::string& what) const {
        Timeline made{property, subject, {}};
        for (const Json& key : keys)
            made.keys.push_back({Seconds(number(key.at(0), what)), value(property, key, what)});
        // firstKeyAfter searches by halves and needs this order. The sort is stable, so of two
        // keys at the same time the one later in the file holds from that time on, which makes a
        // jump possible.
        std::ranges::stable_sort(made.keys, {}, &Timeline::Key::time);
        return made;
    }

    // Element 0 of a key is its time, so the values start at 1. Components that a property does
    // not use are 0. An attachment travels as its index in a float, with -1 for none, and apply
    // casts it back.
    glm::vec4 value(Timeline::Property property, const Json& key, const std::string& what) const {
        const auto at = [&](std::size_t index) { return number(key.at(index), what); };
        switch (property) {
            // Moves are added to a setup position that has been scaled already, so they need the
            // same scale.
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
    std::shared_ptr<Texture> page;
    // The optional tells a failed load, which gives an empty value, from an atlas that was read.
    const std::optional<Atlas> atlas = files().load(atlasFile, [&](const std::string& text) {
        std::optional<Atlas> read = parseAtlas(text);
        page = pictureCache().get(read->page);
        // Without the picture the regions stay uncut and pageFile stays empty, but the skeleton
        // still loads and can be posed.
        if (page) {
            if (const std::string cut = fitToPage(*read, Size(page->width(), page->height())); !cut.empty())
                files().reportOnce(atlasFile, cut);
        }
        return read;
    });
    if (!atlas) return nullptr;
    return files().load(skeletonFile, [&](const std::string& text) {
        auto made = std::make_shared<SkeletonData>(SkeletonReader(Json::parse(text), atlasFile, *atlas, scale).data);
        // Only the name is stored. The local pointer holds the picture until this function
        // returns, and a figure asks the cache for it again.
        if (page) made->pageFile = atlas->page;
        return made;
    });
}

// Of two animations with one name, the first is found. The pointer is good for as long as the
// data, which is why a figure that keeps it in a track also shares ownership of the data.
const SkeletonData::Animation* SkeletonData::findAnimation(const std::string& name) const {
    const auto found = std::ranges::find(animations, name, &Animation::name);
    return found == animations.end() ? nullptr : &*found;
}

}  // namespace zv
