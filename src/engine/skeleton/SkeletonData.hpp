#pragma once

#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Geometry.hpp"
#include "engine/core/Time.hpp"

namespace zv {

/// A parsed skeleton with its atlas; assets/README.md gives the formats. Angles are degrees anticlockwise.
struct SkeletonData {
    static constexpr int kNone = -1;

    struct Pose {
        Point position{0, 0};
        float rotation = 0;
        Size scale{1, 1};
    };

    struct Bone {
        std::string name;
        int parent = kNone;
        Pose setup;
    };

    struct Attachment {
        Rect texels;
        Pose pose;
        /// Round the attachment's centre; less than its whole size when its region was cut to the page.
        Rect box;
    };

    struct Slot {
        std::string name;
        int bone = 0;
        int attachment = kNone;
    };

    /// The keys of one property of one bone or slot, in order of time.
    struct Timeline {
        enum Property { Move, Turn, Scale, Tint, Attach };
        struct Key {
            Seconds time;
            glm::vec4 value;
        };

        Property property;
        int subject;
        std::vector<Key> keys;
    };

    struct Animation {
        std::string name;
        Seconds duration;
        std::vector<Timeline> timelines;
    };

    /// Null, with one line in the log, when a file is missing or malformed.
    static std::shared_ptr<const SkeletonData> load(const std::string& skeletonFile, const std::string& atlasFile,
                                                    float scale);

    /// Null when there is none of that name.
    const Animation* findAnimation(const std::string& name) const;

    /// The atlas's picture, empty when it cannot be read. Each figure takes it from the picture cache for as long as
    /// the figure lives, so that data kept for later holds no pixels that nothing shows.
    std::string pageFile;
    std::vector<Bone> bones;
    std::vector<Attachment> attachments;
    std::vector<Slot> slots;
    std::vector<Animation> animations;
};

}  // namespace zv
