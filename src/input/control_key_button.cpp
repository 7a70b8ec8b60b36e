#include "input/control_key_button.h"

#include <algorithm>
#include <string>
#include <vector>

#include "input/control_keys.h"
#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/ui/language.h"

namespace {

std::string quoted(std::string_view key) { return "\"" + std::string(key) + "\""; }

/// The name of a control as the player reads it.
std::string controlName(const InputControlsManager& catalogue, int control) {
    return platform::Language::Translate(std::string(catalogue.GetInputName(control)));
}

/// The key that went down this frame, if any; mouse buttons click the screen and are no choice.
std::string_view keyPressedNow() {
    for (std::string_view key : InputControlsManager::CustomKeyCodesPC) {
        if (key.starts_with("mouse ")) continue;
        if (platform::Input::GetKeyDown(key)) return key;
    }
    return {};
}

/// Puts `key` at `slot` of `keys` (past the end: added); gives back the key it replaced, if any.
std::string_view put(std::vector<std::string_view>& keys, int slot, std::string_view key) {
    if (slot < 0 || static_cast<size_t>(slot) >= keys.size()) {
        keys.push_back(key);
        return {};
    }
    return std::exchange(keys[static_cast<size_t>(slot)], key);
}

} // namespace

void ControlKeyButton::Reflect(platform::Reflection<ControlKeyButton>& r) {
    PLATFORM_FIELD(r, inputControl);
    PLATFORM_FIELD(r, slot);
    PLATFORM_FIELD(r, label);
    PLATFORM_FIELD(r, message);
}

void ControlKeyButton::Start() { Refresh(); }

void ControlKeyButton::ChooseKey() {
    if (m_chosenInFrame == platform::Time::frameCount()) return;
    for (ControlKeyButton* other : platform::FindObjectsOfType<ControlKeyButton>()) {
        if (other != this && other->m_waiting) {
            other->m_waiting = false;
            other->Refresh();
        }
    }
    m_waiting = true;
    if (platform::Text* text = label.get()) text->SetText(platform::Language::Translate("Press a key"));
    Tell(platform::Language::Format("Press the key for {0}", {controlName(InputControlsManager::instance(), inputControl.Index)}));
}

void ControlKeyButton::Update() {
    if (!m_waiting) return;
    if (const std::string_view key = keyPressedNow(); !key.empty()) Assign(key);
}

void ControlKeyButton::Refresh() {
    platform::Text* text = label.get();
    if (!text) return;
    const std::vector<std::string_view> keys = ControlKeys::Of(InputControlsManager::instance(), inputControl.Index);
    text->SetText(slot >= 0 && static_cast<size_t>(slot) < keys.size() ? std::string(keys[static_cast<size_t>(slot)]) : "-");
}

void ControlKeyButton::Assign(std::string_view key) {
    m_waiting = false;
    m_chosenInFrame = platform::Time::frameCount();
    const InputControlsManager& catalogue = InputControlsManager::instance();
    const int control = inputControl.Index;
    const std::string name = controlName(catalogue, control);
    std::vector<std::string_view> keys = ControlKeys::Of(catalogue, control);
    const auto already = std::find(keys.begin(), keys.end(), key);
    const int owner = ControlKeys::ControlWithKey(catalogue, key);

    if (already != keys.end()) {
        // A key of this control already: it changes places with the key at this slot.
        if (static_cast<size_t>(slot) < keys.size()) std::iter_swap(already, keys.begin() + slot);
        ControlKeys::Choose(catalogue, control, keys);
        Tell(name + ": " + InputControlsManager::JoinKeyNames(keys));
    } else if (owner >= 0 && owner != control) {
        const std::string ownerName = controlName(catalogue, owner);
        std::vector<std::string_view> ownerKeys = ControlKeys::Of(catalogue, owner);
        const std::string_view replaced = put(keys, slot, key);
        const auto taken = std::find(ownerKeys.begin(), ownerKeys.end(), key);
        const bool swapped = !replaced.empty() && std::find(ownerKeys.begin(), ownerKeys.end(), replaced) == ownerKeys.end();
        if (swapped) *taken = replaced;
        else ownerKeys.erase(taken);
        ControlKeys::Choose(catalogue, owner, ownerKeys);
        ControlKeys::Choose(catalogue, control, keys);
        Tell(swapped ? platform::Language::Format("{0} was {1}'s key: {1} takes {2} instead", {quoted(key), ownerName, quoted(replaced)})
                     : platform::Language::Format("{0} was {1}'s key: {1} has it no more", {quoted(key), ownerName}));
    } else {
        put(keys, slot, key);
        ControlKeys::Choose(catalogue, control, keys);
        Tell(name + ": " + InputControlsManager::JoinKeyNames(keys));
    }
    for (ControlKeyButton* button : platform::FindObjectsOfType<ControlKeyButton>()) button->Refresh();
}

void ControlKeyButton::Tell(const std::string& text) {
    if (platform::Text* line = message.get()) line->SetText(text);
}
