#include "platform/animation/animator_controller.h"

#include <algorithm>
#include <filesystem>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "platform/core/data_folder.h"
#include "platform/render/sprite_library.h"

namespace platform {

namespace {

// Rejects misspelt keys, which would otherwise be ignored and leave a default in force. A caller
// may skip the result, as the context also records the failure.
bool onlyKeys(const Json& json, std::initializer_list<std::string_view> keys, ReadContext& context) {
    for (auto it = json.begin(); it != json.end(); ++it) {
        if (std::find(keys.begin(), keys.end(), it.key()) == keys.end()) {
            ReadContext::Scope scope(context, it.key());
            context.Fail("unknown field");
            return false;
        }
    }
    return true;
}

void readStates(const Json& list, std::vector<AnimationState>& states, ReadContext& context) {
    if (!list.is_array() || list.empty()) {
        context.Fail("expected a list of states, each {\"name\", \"frames\", \"frameRate\", \"loop\"}");
        return;
    }
    for (size_t i = 0; i < list.size() && !context.failed(); ++i) {
        const Json& entry = list[i];
        ReadContext::Scope scope(context, "[" + std::to_string(i) + "]");
        if (!entry.is_object() || !entry.contains("name") || !entry.contains("frames")) {
            context.Fail("expected {\"name\", \"frames\"} with an optional \"frameRate\" and \"loop\"");
            return;
        }
        if (!onlyKeys(entry, {"name", "frames", "frameRate", "loop"}, context)) return;
        AnimationState state;
        {
            ReadContext::Scope field(context, "name");
            ReadField(entry["name"], state.name, context);
            for (const auto& earlier : states)
                if (earlier.name == state.name) context.Fail("two states are named \"" + state.name + "\"");
        }
        if (!context.failed()) {
            ReadContext::Scope field(context, "frames");
            ReadField(entry["frames"], state.frames, context);
            if (!context.failed() && state.frames.empty()) context.Fail("a state needs at least one frame");
        }
        if (entry.contains("frameRate") && !context.failed()) {
            ReadContext::Scope field(context, "frameRate");
            ReadField(entry["frameRate"], state.frameRate, context);
            // Capped, so that the frame a state's time reaches stays a whole number the game can hold.
            constexpr float maxFrameRate = 1000.0f;
            if (!context.failed() && !(state.frameRate > 0.0f && state.frameRate <= maxFrameRate))
                context.Fail("must be above 0 and at most 1000 frames per second");
        }
        if (entry.contains("loop") && !context.failed()) {
            ReadContext::Scope field(context, "loop");
            ReadField(entry["loop"], state.loop, context);
        }
        states.push_back(std::move(state));
    }
}

// Resolves a state name to its index. A result of -1 comes with a failure in the context, so it
// does not end up in a controller that loads.
int stateNamed(const std::vector<AnimationState>& states, const Json& json, ReadContext& context) {
    std::string name;
    ReadField(json, name, context);
    if (context.failed()) return -1;
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    context.Fail("no state is named \"" + name + "\"");
    return -1;
}

// Needs the finished state and parameter lists, as it stores indices into them. File order is
// kept, and Animator::Update takes the first transition that holds, so among transitions with the
// same source the earlier one has priority.
void readTransitions(const Json& list, const std::vector<AnimationState>& states, const std::vector<std::string>& parameters,
                     std::vector<AnimationTransition>& transitions, ReadContext& context) {
    if (!list.is_array()) {
        context.Fail("expected a list of transitions, each {\"from\", \"to\", \"when\", \"exitTime\"}");
        return;
    }
    for (size_t i = 0; i < list.size() && !context.failed(); ++i) {
        const Json& entry = list[i];
        ReadContext::Scope scope(context, "[" + std::to_string(i) + "]");
        if (!entry.is_object() || !entry.contains("to")) {
            context.Fail("expected {\"to\"} with an optional \"from\" (any state when left out), \"when\" and \"exitTime\"");
            return;
        }
        if (!onlyKeys(entry, {"from", "to", "when", "exitTime"}, context)) return;
        AnimationTransition transition;
        if (entry.contains("from")) {
            ReadContext::Scope field(context, "from");
            transition.from = stateNamed(states, entry["from"], context);
        }
        if (!context.failed()) {
            ReadContext::Scope field(context, "to");
            transition.to = stateNamed(states, entry["to"], context);
        }
        if (entry.contains("when") && !context.failed()) {
            ReadContext::Scope field(context, "when");
            const Json& when = entry["when"];
            if (!when.is_object()) context.Fail("expected {\"parameter\": true or false, ...}");
            // The object test is repeated in the loop condition because Fail does not leave this
            // block, and iterators have keys just for objects.
            for (auto it = when.begin(); when.is_object() && it != when.end() && !context.failed(); ++it) {
                ReadContext::Scope condition(context, it.key());
                const auto found = std::find(parameters.begin(), parameters.end(), it.key());
                if (found == parameters.end()) {
                    context.Fail("no parameter is named \"" + it.key() + "\"");
                    break;
                }
                bool value = false;
                ReadField(it.value(), value, context);
                // The distance from the start of the list is the parameter's index: the third name
                // gives 2. Animator::Holds uses it directly on its values.
                transition.conditions.emplace_back(static_cast<int>(found - parameters.begin()), value);
            }
        }
        if (entry.contains("exitTime") && !context.failed()) {
            ReadContext::Scope field(context, "exitTime");
            float exitTime = 0.0f;
            ReadField(entry["exitTime"], exitTime, context);
            if (!context.failed() && exitTime < 0.0f) context.Fail("must be 0 or more");
            transition.exitTime = exitTime;
        }
        // With neither, the transition would hold as soon as it was tried, and its source state
        // would be left on the next update. An empty "when" object counts as having no conditions.
        if (!context.failed() && transition.conditions.empty() && !transition.exitTime) {
            context.Fail("a transition needs \"when\" conditions or an \"exitTime\"");
        }
        transitions.push_back(std::move(transition));
    }
}

} // namespace

// The index also fits the starting values, because Read appends to both lists together.
int AnimatorController::ParameterIndex(std::string_view parameter) const {
    const auto found = std::find(m_parameters.begin(), m_parameters.end(), parameter);
    return found == m_parameters.end() ? -1 : static_cast<int>(found - m_parameters.begin());
}

int AnimatorController::StateIndex(std::string_view state) const {
    for (size_t i = 0; i < m_states.size(); ++i)
        if (m_states[i].name == state) return static_cast<int>(i);
    return -1;
}

// Expects a newly made controller, since it appends to the lists already there. On failure it
// returns false with the error set and may leave the controller partly filled, so the caller has
// to throw it away.
bool AnimatorController::Read(const Json& document, std::string_view label, AnimatorController& controller, std::string& error) {
    ReadContext context(nullptr, std::string(label));
    if (!document.is_object() || !document.contains("states")) {
        error = std::string(label) + ": expected an object with \"parameters\", \"states\" and \"transitions\"";
        return false;
    }
    // The result is not needed here: the steps below test the context before they run.
    onlyKeys(document, {"parameters", "states", "defaultState", "transitions"}, context);
    if (document.contains("parameters") && !context.failed()) {
        ReadContext::Scope scope(context, "parameters");
        const Json& parameters = document["parameters"];
        if (!parameters.is_object()) context.Fail("expected {\"name\": starting value, ...}");
        for (auto it = parameters.begin(); parameters.is_object() && it != parameters.end() && !context.failed(); ++it) {
            ReadContext::Scope parameter(context, it.key());
            bool value = false;
            ReadField(it.value(), value, context);
            controller.m_parameters.push_back(it.key());
            controller.m_defaults.push_back(value);
        }
    }
    // States are read before defaultState and transitions, whatever the order of keys in the file,
    // because both refer to states by name.
    if (!context.failed()) {
        ReadContext::Scope scope(context, "states");
        readStates(document["states"], controller.m_states, context);
    }
    if (document.contains("defaultState") && !context.failed()) {
        ReadContext::Scope scope(context, "defaultState");
        controller.m_defaultState = stateNamed(controller.m_states, document["defaultState"], context);
    }
    if (document.contains("transitions") && !context.failed()) {
        ReadContext::Scope scope(context, "transitions");
        readTransitions(document["transitions"], controller.m_states, controller.m_parameters, controller.m_transitions, context);
    }
    if (context.failed()) {
        error = context.error();
        return false;
    }
    return true;
}

// Returns the cached controller or loads it, and null after a failed lookup, parse or check.
// Failures are not cached, so the next call tries the file again.
AnimatorControllerRef AnimatorController::Get(std::string_view name, std::string& error) {
    struct Cache {
        std::filesystem::path root;
        std::unordered_map<std::string, AnimatorControllerRef> controllers;
    };
    static Cache cache;
    // Names are looked up within the data folder, so a new root empties the cache. Controllers
    // still in use elsewhere live on through their shared pointers.
    if (cache.root != DataFolder::root()) {
        cache.controllers.clear();
        cache.root = DataFolder::root();
    }
    const std::string key(name);
    if (const auto found = cache.controllers.find(key); found != cache.controllers.end()) return found->second;

    std::filesystem::path path;
    if (!DataFolder::FindAsset("animation controller", "animations", key, ".json", path, error)) return nullptr;
    Json document;
    if (!DataFolder::ReadJson(path, document, error)) return nullptr;
    auto controller = std::make_shared<AnimatorController>();
    controller->m_name = key;
    if (!Read(document, path.string(), *controller, error)) return nullptr;
    // Stored once Read has succeeded, so a rejected controller is not handed out by a later call.
    cache.controllers[key] = controller;
    return controller;
}

// Null in the JSON clears the reference. A value of the wrong type fails and leaves the reference
// as it was, while a controller that cannot be loaded fails and leaves it null.
void FieldCodec<AnimatorControllerRef>::Read(const Json& json, AnimatorControllerRef& value, ReadContext& context) {
    if (json.is_null()) {
        value.reset();
        return;
    }
    if (!json.is_string()) {
        context.Fail("expected the name of an animation controller or null, got " + describeJson(json));
        return;
    }
    std::string error;
    value = AnimatorController::Get(json.get<std::string>(), error);
    if (!value) context.Fail(error);
}

} // namespace platform
