#include "input/control_keys.h"

#include <algorithm>

#include "input/input_controls.h"
#include "platform/core/log.h"
#include "platform/store/key_value_store.h"

using platform::KeyValueStore;

namespace ControlKeys {

std::string StoreKey(std::string_view controlName) { return std::string(storeKeyPrefix) + std::string(controlName); }

std::vector<std::string_view> Of(const InputControlsManager& catalogue, int control) {
    const std::string key = StoreKey(catalogue.GetInputName(control));
    if (!KeyValueStore::HasKey(key)) return catalogue.GetBinding(control).keys;
    std::vector<std::string> unknown;
    std::vector<std::string_view> keys = InputControlsManager::ParseKeyNames(KeyValueStore::GetString(key), unknown);
    for (const std::string& name : unknown) platform::Log::ErrorOnce("Stored keys of control '" + std::string(catalogue.GetInputName(control)) + "': \"" + name + "\" names no key");
    return keys;
}

void Choose(const InputControlsManager& catalogue, int control, const std::vector<std::string_view>& keys) {
    KeyValueStore::SetString(StoreKey(catalogue.GetInputName(control)), InputControlsManager::JoinKeyNames(keys));
    InputControls::ApplyChosenKeys();
}

void RestoreDefaults(const InputControlsManager& catalogue) {
    for (int control = 0; control < catalogue.controlCount(); ++control) KeyValueStore::DeleteKey(StoreKey(catalogue.GetInputName(control)));
    InputControls::ApplyChosenKeys();
}

int ControlWithKey(const InputControlsManager& catalogue, std::string_view key) {
    for (int control = 0; control < catalogue.controlCount(); ++control) {
        const std::vector<std::string_view> keys = Of(catalogue, control);
        if (std::find(keys.begin(), keys.end(), key) != keys.end()) return control;
    }
    return -1;
}

} // namespace ControlKeys
