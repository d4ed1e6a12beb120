#pragma once

#include <string>
#include <vector>

#include "engine/skeleton/SkeletalFigure.hpp"

namespace zv {

SkeletalFigure* createSkeletonAnimation(Node* parent, const std::string& skeletonFile, const std::string& atlasFile,
                                        float scale, Point point, int z);
/// The figure starts out looping "Idle" on track 0.
SkeletalFigure* createSkeletonAnimationWithData(Node* parent, std::shared_ptr<const SkeletonData> data, float scale,
                                                Point point, int z);

/// 0 when the figure has no such animation.
Seconds GetAnimationDuration(const SkeletalFigure* figure, const std::string& name);
/// Whether track 0 plays the animation.
bool CompareRunningAnimation(const SkeletalFigure* figure, const std::string& name);
/// One of the animations with "tap" in their name, in any case; "NOTFOUND" when there is none.
std::string GetRandomTapAnimation(const SkeletalFigure* figure);
/// Records the name of an animation to leave out, once, in a list kept for the whole run. The game's own
/// figures leave none out, and nothing reads the list but `ExcludedAnimations`.
void ExcludedAnimationInList(const std::string& name);
/// In the order recorded.
const std::vector<std::string>& ExcludedAnimations();

// A slot that the figure lacks is logged and changes nothing.
void HideSlot(SkeletalFigure* figure, const std::string& slotName);
void ShowSlot(SkeletalFigure* figure, const std::string& slotName);
void HideSlotSubStr(SkeletalFigure* figure, const std::string& text);
void ShowSlotSubStr(SkeletalFigure* figure, const std::string& text);

// Lists for the debug log.
void PrintAllAnimation(const SkeletalFigure* figure);
void PrintAllSlots(const SkeletalFigure* figure);
void PrintAllBones(const SkeletalFigure* figure);
void PrintAllBonesPosition(const SkeletalFigure* figure);

}  // namespace zv
