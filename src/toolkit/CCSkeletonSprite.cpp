/*
 * Keeps a picture on a bone of a skeletal figure. `create` loads the picture and adds it to the
 * figure, `AttachBone` then looks the bone up by name, and `animate` combines the bone's pose with
 * the offset, for those parts whose flag is on. Without a bone, `animate` leaves the picture as it
 * is.
 */
#include "toolkit/CCSkeletonSprite.hpp"

#include "engine/core/Log.hpp"

namespace zv {

CCSkeletonSprite* CCSkeletonSprite::create(const std::string& file, SkeletalFigure* owner) {
    auto follower = create();
    // The owner must not be null here. If the picture fails to load, nothing is added and the
    // result is null.
    return follower->initWithFile(file, owner) ? owner->add(follower) : nullptr;
}

CCSkeletonSprite* CCSkeletonSprite::create(const std::string& file, const Rect& rect, SkeletalFigure* owner) {
    auto follower = create();
    return follower->initWithFile(file, rect, owner) ? owner->add(follower) : nullptr;
}

bool CCSkeletonSprite::initWithFile(const std::string& file, SkeletalFigure* owner) {
    figure = owner;
    setImage(file);
    return texture() != nullptr;
}

bool CCSkeletonSprite::initWithFile(const std::string& file, const Rect& rect, SkeletalFigure* owner) {
    const bool loaded = initWithFile(file, owner);
    setFrame(rect);
    return loaded;
}

void CCSkeletonSprite::AttachBone(const std::string& name) {
    bone = figure ? figure->findBone(name) : nullptr;
    if (!bone) logError("the figure has no bone {}", name);
}

void CCSkeletonSprite::AttachBone(const std::string& name, float offsetX, float offsetY) {
    AttachBone(name);
    SetOffsetPosition(offsetX, offsetY);
}

void CCSkeletonSprite::AttachBone(const std::string& name, float offsetX, float offsetY, float scaleX, float scaleY,
                                  float degreesTurned) {
    AttachBone(name);
    offset = {{offsetX, offsetY}, degreesTurned, {scaleX, scaleY}};
}

void CCSkeletonSprite::animate(Seconds) {
    if (!bone) return;
    // The scale offset is added, not multiplied: bone scale 1 with offset 0.2 gives 1.2.
    if (followsScale) setScale(bone->pose.scale + offset.scale);
    // The bone's angle counts with the opposite sign: a bone at 30 with offset 10 gives -20.
    if (followsRotation) setRotation(offset.rotation - bone->pose.rotation);
    if (followsPosition) setPosition(bone->worldPosition() + offset.position);
}

}  // namespace zv
