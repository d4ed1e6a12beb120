/*
 * Creates skeletal figures and answers questions about their animations, slots and bones. Names
 * are searched in the figure's data, while hiding and showing change the alpha of the figure's own
 * slots. The list of excluded animations is the one piece of state kept here, and it is shared by
 * all figures. The Print functions write to the debug log.
 */
#include "toolkit/Figures.hpp"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.hpp"
#include "engine/core/RandomSource.hpp"

namespace zv {
namespace {

// Lives as long as the program and has no owner, so names added for one screen are still there on
// the next.
std::vector<std::string> excludedAnimations;

SkeletalFigure* addFigure(Node* parent, std::shared_ptr<SkeletalFigure> figure, float scale, Point point, int z) {
    figure->setScale(scale);
    figure->setPosition(point);
    return parent->add(std::move(figure), z);
}

void setSlotAlpha(SkeletalFigure* figure, const std::string& slotName, float alpha) {
    // A missing slot is reported for a loaded figure alone, as a figure that did not load would
    // lack every slot.
    if (SkeletalFigure::Slot* slot = figure->findSlot(slotName)) {
        slot->alpha = alpha;
    } else if (figure->isLoaded()) {
        logError("the figure has no slot {}", slotName);
    }
}

std::string lowerCase(std::string text) {
    std::ranges::transform(text, text.begin(),
                           [](unsigned char letter) { return static_cast<char>(std::tolower(letter)); });
    return text;
}

}  // namespace

SkeletalFigure* createSkeletonAnimation(Node* parent, const std::string& skeletonFile, const std::string& atlasFile,
                                        float scale, Point point, int z) {
    return addFigure(parent, std::make_shared<SkeletalFigure>(skeletonFile, atlasFile), scale, point, z);
}

SkeletalFigure* createSkeletonAnimationWithData(Node* parent, std::shared_ptr<const SkeletonData> data, float scale,
                                                Point point, int z) {
    SkeletalFigure* figure = addFigure(parent, std::make_shared<SkeletalFigure>(std::move(data)), scale, point, z);
    figure->setAnimation(0, "Idle", true);
    return figure;
}

Seconds GetAnimationDuration(const SkeletalFigure* figure, const std::string& name) {
    const auto* animation = figure->data().findAnimation(name);
    // An unknown name gives zero, the same answer as an animation without length.
    return animation ? animation->duration : 0s;
}

bool CompareRunningAnimation(const SkeletalFigure* figure, const std::string& name) {
    // Looks at track 0. An empty name is refused first, so it cannot match an empty current name.
    return !name.empty() && figure->currentAnimation(0) == name;
}

std::string GetRandomTapAnimation(const SkeletalFigure* figure) {
    std::vector<std::string> names;
    for (const auto& animation : figure->data().animations) {
        // The match ignores case and can lie anywhere in the name, so both "TapHead" and "Stapler"
        // count. The name is kept in its own spelling for later lookups.
        if (lowerCase(animation.name).find("tap") != std::string::npos) names.push_back(animation.name);
    }
    // randomBelow is called with at least 1. With no match the text "NOTFOUND" is returned, which
    // callers must test for before playing it.
    return names.empty() ? "NOTFOUND" : names[randomBelow(static_cast<int>(names.size()))];
}

void ExcludedAnimationInList(const std::string& name) {
    if (std::ranges::find(excludedAnimations, name) == excludedAnimations.end()) excludedAnimations.push_back(name);
}

// Refers to the live list: a later ExcludedAnimationInList can move its elements, so do not hold
// iterators across one.
const std::vector<std::string>& ExcludedAnimations() {
    return excludedAnimations;
}

void HideSlot(SkeletalFigure* figure, const std::string& slotName) {
    setSlotAlpha(figure, slotName, 0);
}

void ShowSlot(SkeletalFigure* figure, const std::string& slotName) {
    // Sets full alpha and not an earlier value: a slot that stood at 0.5 before HideSlot comes
    // back at 1.
    setSlotAlpha(figure, slotName, 1);
}

void HideSlotSubStr(SkeletalFigure* figure, const std::string& text) {
    const auto& slots = figure->data().slots;
    for (std::size_t index = 0; index < slots.size(); ++index) {
        logDebug("Slot {}", slots[index].name);
        logDebug("Str {}", text);
        // The match is case-sensitive, and an empty text is found in every name, so it hides all
        // slots.
        if (slots[index].name.find(text) == std::string::npos) continue;
        HideSlot(figure, slots[index].name);
        logDebug("Hidden {}", index);
    }
}

void ShowSlotSubStr(SkeletalFigure* figure, const std::string& text) {
    const auto& slots = figure->data().slots;
    for (std::size_t index = 0; index < slots.size(); ++index) {
        if (slots[index].name.find(text) == std::string::npos) continue;
        ShowSlot(figure, slots[index].name);
        logDebug("show {}", index);
    }
}

void PrintAllAnimation(const SkeletalFigure* figure) {
    for (const auto& animation : figure->data().animations)
        logDebug("{},{:f}", animation.name, animation.duration.count());
}

void PrintAllSlots(const SkeletalFigure* figure) {
    for (const auto& slot : figure->data().slots) logDebug("{}", slot.name);
}

void PrintAllBones(const SkeletalFigure* figure) {
    for (const auto& bone : figure->data().bones) logDebug("{}", bone.name);
}

void PrintAllBonesPosition(const SkeletalFigure* figure) {
    for (const auto& bone : figure->data().bones) {
        // The position comes from the figure's live bone and not from its data, so it reflects the
        // pose at the time of the call.
        const Point world = figure->findBone(bone.name)->worldPosition();
        logDebug("X:{:f},Y:{:f}", world.x, world.y);
    }
}

}  // namespace zv
