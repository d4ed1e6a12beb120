#pragma once

#include <deque>
#include <map>

#include "engine/scene/Node.hpp"
#include "engine/skeleton/SkeletonData.hpp"

namespace zv {

class Texture;

/// A jointed figure whose skeleton's origin is the node's position. Its box follows its pose.
class SkeletalFigure : public Node {
public:
    struct Bone {
        SkeletonData::Pose pose;
        /// From the bone's space to the figure's.
        Transform toFigure{1};

        Point worldPosition() const { return Point(toFigure[2]); }
    };

    struct Slot {
        int attachment = SkeletonData::kNone;
        glm::vec4 tint{1};
        /// The caller's own say: no animation changes it.
        float alpha = 1;
    };

    /// A bad file gives a figure with nothing in it.
    SkeletalFigure(const std::string& skeletonFile, const std::string& atlasFile, float loadScale = 1);
    explicit SkeletalFigure(std::shared_ptr<const SkeletonData> parsed);

    /// Replaces what a track plays. A name that the figure lacks is logged and changes nothing.
    void setAnimation(int track, const std::string& name, bool loop);
    /// Plays after what the track holds; a looping animation gives way at the end of its round.
    void addAnimation(int track, const std::string& name, bool loop);
    void clearTracks() { tracks.clear(); }
    /// Empty when the track holds none.
    std::string currentAnimation(int track) const;

    const SkeletonData& data() const { return *skeleton; }
    /// Null when there is none of that name.
    const Bone* findBone(const std::string& name) const;
    Slot* findSlot(const std::string& name);
    /// False for the stand-in of a figure whose files were bad.
    bool isLoaded() const { return !bones.empty(); }

private:
    struct Entry {
        const SkeletonData::Animation* animation;
        bool loop;
    };

    struct Track {
        std::deque<Entry> queue;
        Seconds time{};
    };

    void animate(Seconds step) override;
    void draw(Renderer& output, const Transform& ownSpace) override;
    Rect contentBox() const override;

    const SkeletonData::Animation* require(const std::string& name) const;
    static void advance(Track& track, Seconds step);
    void strikePose();
    void apply(const SkeletonData::Timeline& timeline, Seconds time);
    /// From the space of the attachment that a slot shows to the figure's.
    Transform attachmentSpace(std::size_t slot) const;

    std::shared_ptr<const SkeletonData> skeleton;
    std::shared_ptr<Texture> page;
    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::map<int, Track> tracks;
};

/// How figures get their data from a skeleton file, an atlas file and a load scale. It reads the files,
/// unless the game puts something of its own in between.
using SkeletonLoader =
    std::function<std::shared_ptr<const SkeletonData>(const std::string&, const std::string&, float)>;
SkeletonLoader& skeletonLoader();

}  // namespace zv
