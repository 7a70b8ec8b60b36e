#pragma once

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/core/game_object.h"
#include "platform/core/registry.h"
#include "platform/ui/rect_transform.h"

namespace ui_testing {

/// Sets a field of `object`'s layout as scene files and template copies set it: through the
/// registry's description of the field, not through code that knows the class.
inline void SetLayoutFromData(platform::GameObject& object, const char* field, const platform::Json& value) {
    platform::Component& layout = *object.GetComponent<platform::RectTransform>();
    platform::ReadContext context;
    layout.typeInfo().field(field)->read(layout, value, context);
    ASSERT_FALSE(context.failed()) << context.error();
}

} // namespace ui_testing
