#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/reflection.h"

namespace platform {
class Animator;
}

/// What `AnimatorManagerOnCollision` and `AnimatorManagerOnTrigger` share: while an object
/// whose tag is `tags[k]` touches this one, the parameter `parameterNames[k]` of the object's
/// `Animator` is true. A tag listed twice uses its first place.
class AnimatorManagerOnContact : public platform::Behaviour {
public:
    std::vector<std::string> parameterNames;
    std::vector<std::string> tags;

    platform::Handle<platform::Animator> currentAnimator;

    void Awake() override;

protected:
    template <class T>
    static void ReflectRows(platform::Reflection<T>& r) {
        PLATFORM_FIELD(r, parameterNames);
        PLATFORM_FIELD(r, tags);
    }

    /// An object tagged `otherTag` began (`touching`) or stopped touching.
    void Touched(std::string_view otherTag, bool touching);
};
