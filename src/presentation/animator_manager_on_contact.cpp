/*
 * Turns touch events into animator booleans: the collision and trigger subclasses pass the other
 * object's tag to Touched, which searches the tag list and sets the parameter of the same index.
 * Without an animator on the object, Touched does nothing.
 */
#include "presentation/animator_manager_on_contact.h"

#include <algorithm>

#include "core/sibling_component.h"
#include "platform/animation/animator.h"
#include "platform/core/log.h"

void AnimatorManagerOnContact::Awake() {
    currentAnimator = RequireSibling<platform::Animator>(*this, "Animator", "contacts show nothing");
    if (tags.size() != parameterNames.size())
        platform::Log::Error(typeName() + " on '" + name() + "': " + std::to_string(tags.size()) + " tags but " +
                             std::to_string(parameterNames.size()) + " parameter names; only the paired rows are used");
}

void AnimatorManagerOnContact::Touched(std::string_view otherTag, bool touching) {
    platform::Animator* animator = currentAnimator.get();
    if (!animator) return;
    const auto first = std::find(tags.begin(), tags.end(), otherTag);
    const auto row = static_cast<size_t>(first - tags.begin());
    // With 3 tags and 2 names, a touch by the third tag gives row 2 and is dropped.
    if (first == tags.end() || row >= parameterNames.size()) return;
    animator->SetBool(parameterNames[row], touching);
}
