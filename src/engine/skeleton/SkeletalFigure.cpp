/*
 * Plays animations on a shared, constant skeleton and draws the figure. Each step advances the
 * tracks and then builds the pose afresh: setup values first, then the tracks' timelines, then the
 * bones' transforms from parent to child. Drawing and the content box both read the pose that this
 * leaves behind. Bones and slots keep the indexes they have in the skeleton's data, and the
 * lookups by name and the timelines depend on that.
 */
#include "engine/skeleton/SkeletalFigure.hpp"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "engine/core/Log.hpp"
#include "engine/graphics/PictureCache.hpp"
#include "engine/graphics/Renderer.hpp"

namespace zv {
namespace {

using Timeline = SkeletonData::Timeline;

// The data counts degrees anticlockwise, and placement gets them with the sign turned.
Transform transformOf(const SkeletonData::Pose& pose) {
    return placement(pose.position, -pose.rotation, pose.scale);
}

// A key at exactly the given time counts as passed. The keys must be in order of time.
auto firstKeyAfter(const Timeline& timeline, Seconds time) {
    return std::ranges::upper_bound(timeline.keys, time, {}, &Timeline::Key::time);
}

// Holds the first key's value before it and the last key's value after it, and mixes linearly in
// between. With 10 at 1 s and 20 at 3 s, a time of 1.5 s lies a quarter of the way and gives 12.5.
// The divisor is never zero, because next is strictly later than last. The timeline must have at
// least one key.
glm::vec4 valueAt(const Timeline& timeline, Seconds time) {
    const auto next = firstKeyAfter(timeline, time);
    if (next == timeline.keys.begin()) return next->value;
    const auto last = std::prev(next);
    if (next == timeline.keys.end()) return last->value;
    return glm::mix(last->value, next->value, static_cast<float>((time - last->time) / (next->time - last->time)));
}

}  // namespace

SkeletalFigure::SkeletalFigure(const std::string& skeletonFile, const std::string& atlasFile, float loadScale)
    : SkeletalFigure(skeletonLoader()(skeletonFile, atlasFile, loadScale)) {}

// Without data an empty skeleton stands in, so no other method has to test for null. The skeleton
// comes first among the members because the others are made from it.
SkeletalFigure::SkeletalFigure(std::shared_ptr<const SkeletonData> parsed)
    : skeleton(parsed ? std::move(parsed) : std::make_shared<const SkeletonData>()),
      page(skeleton->pageFile.empty() ? nullptr : pictureCache().get(skeleton->pageFile)),
      bones(skeleton->bones.size()),
      slots(skeleton->slots.size()) {
    strikePose();
}

void SkeletalFigure::setAnimation(int track, const std::string& name, bool loop) {
    if (const auto* animation = require(name)) tracks[track] = {{{animation, loop}}, 0s};
}

void SkeletalFigure::addAnimation(int track, const std::string& name, bool loop) {
    // The name is checked before the track is touched, so a track in the map has at least one
    // entry. The calls of front() elsewhere rely on this.
    if (const auto* animation = require(name)) tracks[track].queue.push_back({animation, loop});
}

std::string SkeletalFigure::currentAnimation(int track) const {
    const auto found = tracks.find(track);
    return found == tracks.end() ? "" : found->second.queue.front().animation->name;
}

// The result points into a vector that keeps its size after construction, so it can be kept while
// the figure lives.
const SkeletalFigure::Bone* SkeletalFigure::findBone(const std::string& name) const {
    const auto found = std::ranges::find(skeleton->bones, name, &SkeletonData::Bone::name);
    return found == skeleton->bones.end() ? nullptr : &bones[found - skeleton->bones.begin()];
}

SkeletalFigure::Slot* SkeletalFigure::findSlot(const std::string& name) {
    const auto found = std::ranges::find(skeleton->slots, name, &SkeletonData::Slot::name);
    return found == skeleton->slots.end() ? nullptr : &slots[found - skeleton->slots.begin()];
}

const SkeletonData::Animation* SkeletalFigure::require(const std::string& name) const {
    const auto* animation = skeleton->findAnimation(name);
    if (!animation && isLoaded()) logError("the figure has no animation {}", name);
    return animation;
}

void SkeletalFigure::animate(Seconds step) {
    for (auto& [number, track] : tracks) advance(track, step);
    strikePose();
}

// Time left over at a change passes to the next animation: 1.25 s into a queue that starts with a
// 1 s animation, the second one stands at 0.25 s. One long step may pass several entries, but the
// last is never removed.
void SkeletalFigure::advance(Track& track, Seconds step) {
    track.time += step;
    while (track.queue.size() > 1 && track.time >= track.queue.front().animation->duration) {
        track.time -= track.queue.front().animation->duration;
        track.queue.pop_front();
    }
    const auto& [animation, loop] = track.queue.front();
    if (track.time < animation->duration) return;
    // At 5 s, a looping animation of 2 s goes to 1 s and any other stays at its end, 2 s. A
    // duration of zero must not reach fmod, which would give NaN.
    track.time = loop && animation->duration > 0s ? Seconds(std::fmod(track.time.count(), animation->duration.count()))
                                                  : animation->duration;
}

void SkeletalFigure::strikePose() {
    // Starting from the setup lets a property go back to it once no timeline sets it. The slot's
    // alpha is left out, as it belongs to the caller.
    for (std::size_t index = 0; index < bones.size(); ++index) bones[index].pose = skeleton->bones[index].setup;
    for (std::size_t index = 0; index < slots.size(); ++index) {
        slots[index].attachment = skeleton->slots[index].attachment;
        slots[index].tint = glm::vec4(1);
    }
    // The map runs in order of track number, and apply overwrites, so the highest track wins where
    // two set the same property.
    for (const auto& [number, track] : tracks) {
        for (const Timeline& timeline : track.queue.front().animation->timelines) apply(timeline, track.time);
    }
    for (std::size_t index = 0; index < bones.size(); ++index) {
        // The parent's transform has to be ready by now. It is, because the reader accepts only
        // parents that are defined before their children.
        const int parentBone = skeleton->bones[index].parent;
        const Transform local = transformOf(bones[index].pose);
        bones[index].toFigure = parentBone == SkeletonData::kNone ? local : bones[parentBone].toFigure * local;
    }
}

void SkeletalFigure::apply(const Timeline& timeline, Seconds time) {
    const int subject = timeline.subject;
    const glm::vec4 value = valueAt(timeline, time);
    switch (timeline.property) {
        case Timeline::Move:
            bones[subject].pose.position = skeleton->bones[subject].setup.position + Point(value);
            break;
        case Timeline::Turn: bones[subject].pose.rotation = skeleton->bones[subject].setup.rotation + value.x; break;
        case Timeline::Scale: bones[subject].pose.scale = skeleton->bones[subject].setup.scale * Size(value); break;
        case Timeline::Tint: slots[subject].tint = glm::clamp(value, 0.f, 1.f); break;
        case Timeline::Attach:
            // Attachments are indexes and cannot be mixed, so the last key passed decides. Before
            // the first key the slot keeps what it had.
            if (const auto next = firstKeyAfter(timeline, time); next != timeline.keys.begin()) {
                slots[subject].attachment = static_cast<int>(std::prev(next)->value.x);
            }
    }
}

// The slot must be showing something, since kNone would index before the start of the attachments.
// Both callers skip such slots first.
Transform SkeletalFigure::attachmentSpace(std::size_t slot) const {
    return bones[skeleton->slots[slot].bone].toFigure * transformOf(skeleton->attachments[slots[slot].attachment].pose);
}

Rect SkeletalFigure::contentBox() const {
    Rect box;
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        if (slots[slot].attachment == SkeletonData::kNone) continue;
        box = box.united(transformed(attachmentSpace(slot), skeleton->attachments[slots[slot].attachment].box));
    }
    return box;
}

void SkeletalFigure::draw(Renderer& output, const Transform& ownSpace) {
    const Colour own = displayedColour();
    const glm::vec4 look(own.r, own.g, own.b, displayedOpacity());
    for (std::size_t index = 0; index < slots.size(); ++index) {
        const Slot& slot = slots[index];
        if (slot.attachment == SkeletonData::kNone) continue;
        const SkeletonData::Attachment& attachment = skeleton->attachments[slot.attachment];
        // The products must fit a byte. The tint is clamped to between 0 and 1 in apply, and
        // callers must keep the slot's alpha in that range too. An opacity of 200 with a tint of
        // 0.5 and an alpha of 0.5 gives 50.
        const glm::vec<4, std::uint8_t> shown(look * slot.tint * glm::vec4(1, 1, 1, slot.alpha));
        output.draw(ownSpace * attachmentSpace(index), attachment.box, attachment.texels,
                    {page, premultiplied({shown.r, shown.g, shown.b}, shown.a)});
    }
}

}  // namespace zv
