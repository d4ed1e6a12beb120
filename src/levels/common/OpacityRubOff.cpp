/*
 * Lowers opacity step by step: with `step` 40 and `faintest` 30, a target at 100 goes to 60, then
 * 20, and is wiped out.
 */
#include "levels/common/OpacityRubOff.hpp"

#include "toolkit/NodeState.hpp"

namespace zv {

bool OpacityRubOff::rub(Node* target) const {
    if (target->opacity() == OpacityState::kGone) return false;
    target->setOpacity(target->opacity() - step);
    if (target->opacity() > faintest) return false;
    if (clears) target->setOpacity(OpacityState::kGone);
    return true;
}

}  // namespace zv
