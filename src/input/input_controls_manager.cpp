#include "input/input_controls_manager.h"

#include <algorithm>

#include "platform/assets/catalogue_definitions.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"

namespace {

using Binding = InputControlsManager::ControlBinding;

/// Reads a control's entry in its per-control lists, noting each problem as a text naming the field.
class BindingReader {
public:
    // Holds the catalogue and the problem list by reference, so both must outlive the reader. The
    // control must be below the size of inputNames, because Missing indexes that list unchecked;
    // both callers ensure it.
    BindingReader(const InputControlsManager& catalogue, size_t control, std::vector<std::string>& problems)
        : m_catalogue(catalogue), m_control(control), m_problems(problems) {}

    Binding Read() const {
        Binding binding;
        binding.keys = Keys();
        bool usesAxis = false;
        if (Flag(m_catalogue.useJoystickAxis, "useJoystickAxis", usesAxis)) {
            if (!usesAxis) {
                binding.joystickButton =
                    Name(m_catalogue.keyCodeJoystick, "keyCodeJoystick", InputControlsManager::CustomKeyCodesJoystick, "joystick button");
            } else if (Flag(m_catalogue.positiveAxisValue, "positiveAxisValue", binding.positiveAxisHalf)) {
                binding.joystickAxis =
                    Name(m_catalogue.keyCodeJoystick, "keyCodeJoystick", InputControlsManager::CustomKeyCodesJoystickAxis, "joystick axis");
            }
        }
        if (const int* code = Code(m_catalogue.keyCodeCursorEvent, "keyCodeCursorEvent")) {
            if (InRange(*code, InputControlsManager::CursorEvents.size(), "keyCodeCursorEvent", "cursor event"))
                binding.cursorEvent = static_cast<InputControlsManager::CursorEvent>(*code);
        }
        return binding;
    }

private:
    std::vector<std::string_view> Keys() const {
        if (m_control < m_catalogue.keysPC.size()) {
            std::vector<std::string> unknown;
            std::vector<std::string_view> keys = InputControlsManager::ParseKeyNames(m_catalogue.keysPC[m_control], unknown);
            for (const std::string& name : unknown)
                m_problems.push_back("field 'keysPC[" + std::to_string(m_control) + "]': \"" + name + "\" names no key");
            return keys;
        }
        const std::string_view key = Name(m_catalogue.keyCodePC, "keyCodePC", InputControlsManager::CustomKeyCodesPC, "key");
        if (key.empty()) return {};
        return {key};
    }

    void Missing(std::string_view field) const {
        m_problems.push_back("field '" + std::string(field) + "' has no entry for control " + std::to_string(m_control) + " (" +
                             m_catalogue.inputNames[m_control] + ")");
    }

    const int* Code(const std::vector<int>& codes, std::string_view field) const {
        if (m_control < codes.size()) return &codes[m_control];
        Missing(field);
        return nullptr;
    }

    // Leaves value untouched when the entry is missing, so the caller's default stays in place.
    bool Flag(const std::vector<bool>& flags, std::string_view field, bool& value) const {
        if (m_control >= flags.size()) {
            Missing(field);
            return false;
        }
        value = flags[m_control];
        return true;
    }

    bool InRange(int code, size_t tableSize, std::string_view field, std::string_view what) const {
        if (code >= 0 && static_cast<size_t>(code) < tableSize) return true;
        m_problems.push_back("field '" + std::string(field) + "[" + std::to_string(m_control) + "]': " + std::to_string(code) + " names no " +
                             std::string(what) + " (0 to " + std::to_string(tableSize - 1) + ")");
        return false;
    }

    // N comes from the table itself, so the range check follows the table's size. The returned
    // view points into a static table and stays valid after the reader is gone.
    template <size_t N>
    std::string_view Name(const std::vector<int>& codes, std::string_view field, const std::array<std::string_view, N>& table,
                          std::string_view what) const {
        const int* code = Code(codes, field);
        if (!code || !InRange(*code, N, field, what)) return {};
        return table[static_cast<size_t>(*code)];
    }

    const InputControlsManager& m_catalogue;
    size_t m_control;
    std::vector<std::string>& m_problems;
};

/// True for a number of the catalogue's controls; otherwise false after one error line.
bool isControl(const InputControlsManager& catalogue, int control) {
    if (control >= 0 && control < catalogue.controlCount()) return true;
    platform::Log::ErrorOnce("InputControlsManager: control " + std::to_string(control) + " does not exist (" +
                             std::to_string(catalogue.controlCount()) + " controls)");
    return false;
}

} // namespace

int InputControlsManager::controlCount() const { return static_cast<int>(inputNames.size()); }

// The view points into inputNames and is valid only until that list or string changes.
std::string_view InputControlsManager::GetInputName(int control) const {
    if (!isControl(*this, control)) return {};
    return inputNames[static_cast<size_t>(control)];
}

InputControlsManager::ControlBinding InputControlsManager::GetBinding(int control) const {
    if (!isControl(*this, control)) return {};
    std::vector<std::string> problems;
    const ControlBinding binding = BindingReader(*this, static_cast<size_t>(control), problems).Read();
    for (const std::string& problem : problems) platform::Log::ErrorOnce("InputControlsManager: " + problem);
    return binding;
}

int InputControlsManager::KeyCode(std::string_view name) {
    const auto found = std::find(CustomKeyCodesPC.begin(), CustomKeyCodesPC.end(), name);
    return found == CustomKeyCodesPC.end() ? -1 : static_cast<int>(found - CustomKeyCodesPC.begin());
}

std::vector<std::string_view> InputControlsManager::ParseKeyNames(std::string_view text, std::vector<std::string>& unknown) {
    std::vector<std::string_view> keys;
    while (!text.empty()) {
        const size_t comma = text.find(',');
        std::string_view name = text.substr(0, comma);
        text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
        const size_t first = name.find_first_not_of(' ');
        if (first == std::string_view::npos) continue;
        name = name.substr(first, name.find_last_not_of(' ') - first + 1);
        if (const int code = KeyCode(name); code >= 0) keys.push_back(CustomKeyCodesPC[static_cast<size_t>(code)]);
        else unknown.emplace_back(name);
    }
    return keys;
}

std::string InputControlsManager::JoinKeyNames(const std::vector<std::string_view>& keys) {
    std::string text;
    for (std::string_view key : keys) {
        if (!text.empty()) text += ", ";
        text += key;
    }
    return text;
}

std::vector<std::string> InputControlsManager::ConfigurationProblems() const {
    std::vector<std::string> problems;
    for (size_t control = 0; control < inputNames.size(); ++control) BindingReader(*this, control, problems).Read();
    return problems;
}

void InputControlsManager::Reflect(platform::Reflection<InputControlsManager>& r) {
    PLATFORM_FIELD(r, useInPC);
    PLATFORM_FIELD(r, useControlsInUI);
    PLATFORM_FIELD(r, useInJoystick);
    PLATFORM_FIELD(r, inputNames);
    PLATFORM_FIELD(r, keyCodePC);
    PLATFORM_FIELD(r, keysPC);
    PLATFORM_FIELD(r, keyCodeJoystick);
    PLATFORM_FIELD(r, keyCodeCursorEvent);
    PLATFORM_FIELD(r, timeToKeepSwipeDown);
    PLATFORM_FIELD(r, timeToKeepSwipeUp);
    PLATFORM_FIELD(r, timeToKeepSwipeLeft);
    PLATFORM_FIELD(r, timeToKeepSwipeRight);
    PLATFORM_FIELD(r, useJoystickAxis);
    PLATFORM_FIELD(r, positiveAxisValue);
    PLATFORM_FIELD(r, nameOfParentMobileControls);
    PLATFORM_FIELD(r, useTouchOrClickEvents);
}

// The header declares this instantiation extern, so this line supplies the template's members to
// the whole program.
template class platform::Catalogue<InputControlsManager>;
