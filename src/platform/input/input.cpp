#include "platform/input/input.h"

#include <string>
#include <unordered_set>

#include "platform/core/log.h"
#include "platform/input/input_devices.h"
#include "platform/input/name_hash.h"

namespace platform {

namespace {

const InputDevices* currentDevices = nullptr;

/// Names already reported as wrong, so that a query made every frame logs once.
std::unordered_set<std::string, NameHash, std::equal_to<>>& reportedNames() {
    static std::unordered_set<std::string, NameHash, std::equal_to<>> names;
    return names;
}

// Buttons and axes share one set of names, so an unknown name asked for as both is logged once,
// with the first message.
void ReportOnce(std::string_view name, const std::string& message) {
    if (reportedNames().contains(name)) return;
    reportedNames().emplace(name);
    Log::Error(message);
}

ButtonState buttonState(InputControl control) { return currentDevices ? currentDevices->button(control) : ButtonState{}; }

} // namespace

void Input::Attach(const InputDevices* devices) {
    currentDevices = devices;
    // A new attachment starts with a clean set, so wrong names are reported again.
    reportedNames().clear();
}

void Input::Detach(const InputDevices* devices) {
    // Ignores devices that are no longer the current ones: if B was attached after A, a late
    // detach of A leaves B in place.
    if (currentDevices == devices) currentDevices = nullptr;
}

InputControl Input::FindButton(std::string_view name) {
    const InputControl control = FindInputControl(name);
    if (control.isButton()) return control;
    if (control.isAxis()) ReportOnce(name, "Input: \"" + std::string(name) + "\" is a joystick axis, not a key or button");
    else ReportOnce(name, "Input: there is no key or button named \"" + std::string(name) + "\"");
    // The empty control has kind `None`, which reads as not held, so callers need no check of
    // their own.
    return {};
}

InputControl Input::FindAxis(std::string_view name) {
    const InputControl control = FindInputControl(name);
    if (control.isAxis()) return control;
    if (control.isButton()) ReportOnce(name, "Input: \"" + std::string(name) + "\" is a key or button, not a joystick axis");
    else ReportOnce(name, "Input: there is no joystick axis named \"" + std::string(name) + "\"");
    return {};
}

bool Input::GetKey(std::string_view name) { return GetKey(FindButton(name)); }
bool Input::GetKeyDown(std::string_view name) { return GetKeyDown(FindButton(name)); }
bool Input::GetKeyUp(std::string_view name) { return GetKeyUp(FindButton(name)); }
float Input::GetAxis(std::string_view name) { return GetAxis(FindAxis(name)); }

bool Input::GetKey(InputControl control) { return buttonState(control).held; }
bool Input::GetKeyDown(InputControl control) { return buttonState(control).pressed; }
bool Input::GetKeyUp(InputControl control) { return buttonState(control).released; }

float Input::GetAxis(InputControl control) {
    // A control that is not an axis reads 0; without the kind test, the index of a key would be
    // taken for an axis number.
    return currentDevices && control.isAxis() ? currentDevices->axis(control.index) : 0.0f;
}

std::span<const Touch> Input::touches() { return currentDevices ? currentDevices->touches() : std::span<const Touch>{}; }

Vector2 Input::mousePosition() { return currentDevices ? currentDevices->mousePosition() : Vector2(0.0f); }

bool Input::mouseAsTouch() { return currentDevices && currentDevices->mouseAsTouch(); }

DeviceInUse Input::deviceInUse() { return currentDevices ? currentDevices->deviceInUse() : DeviceInUse::KeysAndMouse; }

std::vector<PointerState> Input::Pointers() { return currentDevices ? currentDevices->Pointers() : std::vector<PointerState>{}; }

} // namespace platform
