#include "input/text_for_the_device_in_use.h"

#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "platform/input/input.h"
#include "platform/ui/text.h"

void TextForTheDeviceInUse::Reflect(platform::Reflection<TextForTheDeviceInUse>& r) {
    PLATFORM_FIELD(r, textForKeys);
    PLATFORM_FIELD(r, textForTouch);
    PLATFORM_FIELD(r, textForController);
}

void TextForTheDeviceInUse::Awake() {
    thisText = GetComponent<platform::Text>();
    if (!thisText) platform::Log::Error("TextForTheDeviceInUse on '" + name() + "': the object has no Text; it shows nothing");
}

void TextForTheDeviceInUse::OnEnable() { Show(platform::Input::deviceInUse()); }

void TextForTheDeviceInUse::Update() {
    const platform::DeviceInUse device = platform::Input::deviceInUse();
    if (device != m_shown) Show(device);
}

void TextForTheDeviceInUse::Show(platform::DeviceInUse device) {
    m_shown = device;
    platform::Text* text = thisText.get();
    if (!text) return;
    text->SetText(ForDevice(device, textForKeys, textForTouch, textForController));
}

const std::string& TextForTheDeviceInUse::ForDevice(platform::DeviceInUse device, const std::string& forKeys, const std::string& forTouch,
                                                    const std::string& forController) {
    const std::string& chosen = device == platform::DeviceInUse::TouchScreen ? forTouch : device == platform::DeviceInUse::Controller ? forController : forKeys;
    return chosen.empty() ? forKeys : chosen;
}
