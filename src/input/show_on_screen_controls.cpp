#include "input/show_on_screen_controls.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "platform/device/device.h"
#include "platform/input/input.h"

void ShowOnScreenControls::Reflect(platform::Reflection<ShowOnScreenControls>& r) {
    PLATFORM_FIELD(r, controls);
    PLATFORM_FIELD(r, touchPlatforms);
}

bool ShowOnScreenControls::ControlsWanted() const {
    const bool touchPlatform =
        std::find(touchPlatforms.begin(), touchPlatforms.end(), platform::Device::platformKind()) != touchPlatforms.end();
    return touchPlatform || platform::Input::mouseAsTouch() || enabled();
}

void ShowOnScreenControls::Awake() {
    if (!controls) platform::Log::Error("ShowOnScreenControls on '" + name() + "': controls is not set; nothing is shown or hidden");
    else if (controls.get() == &gameObject())
        platform::Log::Error("ShowOnScreenControls on '" + name() + "': controls is its own object, which could not be shown again once hidden");
    ShowOrHide();
}

void ShowOnScreenControls::OnEnable() { ShowOrHide(); }

void ShowOnScreenControls::OnDisable() { ShowOrHide(); }

void ShowOnScreenControls::ShowOrHide() {
    platform::GameObject* target = controls.get();
    // Once this object is destroyed, the target keeps the state it had.
    if (!target || target == &gameObject() || gameObject().isDestroyed()) return;
    target->SetActive(ControlsWanted());
}
