#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/enum_names.h"
#include "platform/core/handle.h"
#include "platform/core/reflection.h"
#include "platform/ui/toggle.h"
#include "settings/object_data.h"

/// One game option: its toggle, its stored choice and the targets it switches.
struct GameConfigCategory {
    PLATFORM_NESTED_ENUM(DefaultValue, Enabled = 0, Disabled = 1);

    /// The name in the stored key.
    std::string categoryName = "NAME";
    DefaultValue defaultValueOfThisCategory = DefaultValue::Enabled;
    std::vector<ObjectData> objects;
    platform::Handle<platform::Toggle> toggle;

    static void Reflect(platform::Reflection<GameConfigCategory>& r);

    /// The stored choice's key.
    /// The store keys of the options begin so; every save slot shares them.
    static constexpr std::string_view keyPrefix = "toggleValue";
    std::string key() const { return std::string(keyPrefix) + categoryName; }
};
