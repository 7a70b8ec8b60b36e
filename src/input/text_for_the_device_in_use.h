#pragma once

#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/reflection.h"
#include "platform/input/device_in_use.h"

namespace platform {
class Text;
}

/// Keeps the text on its object naming the controls of the device the player uses now: keys, the
/// on-screen pad and buttons, or a controller's buttons. A text left empty falls back to the keys'.
class TextForTheDeviceInUse : public platform::Behaviour {
public:
    std::string textForKeys;
    std::string textForTouch;
    std::string textForController;

    static void Reflect(platform::Reflection<TextForTheDeviceInUse>& r);

    /// The text on the same object.
    platform::Handle<platform::Text> thisText;

    /// Of three texts, the one for `device`; the keys' when that one is empty.
    static const std::string& ForDevice(platform::DeviceInUse device, const std::string& forKeys, const std::string& forTouch,
                                        const std::string& forController);

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void Show(platform::DeviceInUse device);

    platform::DeviceInUse m_shown = platform::DeviceInUse::KeysAndMouse;
};
