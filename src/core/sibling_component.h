#pragma once

#include <string>
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"

/// The component of type `T` on the same object as `owner`. When there is none: one error
/// line naming the object, the type and what `owner` does without it, and nullptr.
template <class T>
T* RequireSibling(const platform::Component& owner, std::string_view typeName, std::string_view consequence) {
    if (T* sibling = owner.GetComponent<T>()) return sibling;
    platform::Log::Error(owner.typeName() + " on '" + owner.name() + "': the object has no " + std::string(typeName) + "; " +
                         std::string(consequence));
    return nullptr;
}
