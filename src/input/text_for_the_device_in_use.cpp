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
    const std::string& forDevice = device == platform::DeviceInUse::TouchScreen  ? textForTouch
                                   : device == platform::DeviceInUse::Controller ? textForController
                                                                                  : textForKeys;
    text->SetText(forDevice.empty() ? textForKeys : forDevice);
}
