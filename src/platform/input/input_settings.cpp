#include "platform/input/input_settings.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/core/data_folder.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"

namespace platform {

void InputSettings::Reflect(Reflection<InputSettings>& r) {
    PLATFORM_FIELD(r, mouseAsTouch);
    PLATFORM_FIELD(r, joystickDeadZone);
}

InputSettings InputSettings::Load() {
    const auto path = DataFolder::Resolve("settings/input.json");
    Json document;
    std::string error;
    if (!DataFolder::ReadOptionalJson(path, document, error)) {
        if (!error.empty()) Log::Error(error);
        return {};
    }
    InputSettings settings;
    ReadContext context(nullptr, path.string());
    ReadFields(document, settings, recordFields<InputSettings>(), context);
    if (context.failed()) {
        Log::Error(context.error());
        return {};
    }
    // Keeps the dead zone below 1, so that some deflection is left to scale: 1.5 becomes 0.99 and
    // -0.2 becomes 0.
    settings.joystickDeadZone = std::clamp(settings.joystickDeadZone, 0.0f, 0.99f);
    return settings;
}

} // namespace platform
