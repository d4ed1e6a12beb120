/*
 * Ties a picture to one bone of a skeletal figure, with the per-step work in the animate override.
 * A follower needs a picture and a figure first, then a bone found by name. The offset setters and
 * the CanUpdate switches store a value and do not move the picture themselves, so they can be
 * called in any order.
 */
#pragma once

#include "engine/scene/Picture.hpp"
#include "engine/skeleton/SkeletalFigure.hpp"

namespace zv {

/// A picture that follows one bone of a skeletal figure, with offsets.
class CCSkeletonSprite : public Picture {
public:
    /// These two add the follower to the figure; null if the picture cannot be loaded.
    static CCSkeletonSprite* create(const std::string& file, SkeletalFigure* owner);
    static CCSkeletonSprite* create(const std::string& file, const Rect& rect, SkeletalFigure* owner);
    // Loads nothing and joins no figure: figure and bone are null in the new object, and it lives
    // as long as the caller holds the pointer.
    static std::shared_ptr<CCSkeletonSprite> create() { return std::make_shared<CCSkeletonSprite>(); }

    bool initWithFile(const std::string& file, SkeletalFigure* owner);
    bool initWithFile(const std::string& file, const Rect& rect, SkeletalFigure* owner);

    /// A bone that the figure lacks is logged and not followed.
    void AttachBone(const std::string& name);
    void AttachBone(const std::string& name, float offsetX, float offsetY);
    void AttachBone(const std::string& name, float offsetX, float offsetY, float scaleX, float scaleY,
                    float degreesTurned);

    void SetOffsetPosition(float x, float y) { offset.position = {x, y}; }
    void SetOffsetRotation(float value) { offset.rotation = value; }
    void SetOffsetScaleX(float value) { offset.scale.x = value; }
    void SetOffsetScaleY(float value) { offset.scale.y = value; }
    void CanUpdateScaling(bool on) { followsScale = on; }
    void CanUpdateRotation(bool on) { followsRotation = on; }
    void CanUpdatePosition(bool on) { followsPosition = on; }
    void SetForcedVisibility(bool on) { forcedVisibility = on; }
    void SetTrack(int value) { track = value; }

    float GetOffsetX() const { return offset.position.x; }
    float GetOffsetY() const { return offset.position.y; }
    float GetOffsetRotation() const { return offset.rotation; }
    float GetOffsetScaleX() const { return offset.scale.x; }
    float GetOffsetScaleY() const { return offset.scale.y; }
    bool GetAttachedScaling() const { return followsScale; }
    bool GetAttachedRotation() const { return followsRotation; }
    bool GetAttachedPosition() const { return followsPosition; }
    bool GetForcedVisibility() const { return forcedVisibility; }
    int GetTrack() const { return track; }
    // Null while no bone is attached, so test the result before use.
    const SkeletalFigure::Bone* GetBone() const { return bone; }
    SkeletalFigure* getSkeletonNode() const { return figure; }

private:
    void animate(Seconds step) override;

    // Both pointers are borrowed. The follower does not keep the figure or its bones alive.
    SkeletalFigure* figure = nullptr;
    const SkeletalFigure::Bone* bone = nullptr;
    // The scale offset starts at 0 on both axes, so a fresh follower reports 0, not 1, from
    // GetOffsetScaleX.
    SkeletonData::Pose offset{.scale = {0, 0}};
    bool followsScale = true;
    bool followsRotation = true;
    bool followsPosition = true;
    bool forcedVisibility = false;
    int track = 0;
};

}  // namespace zv
