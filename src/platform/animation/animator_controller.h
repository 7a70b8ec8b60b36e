#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/field_codec.h"
#include "platform/render/sprite.h"

namespace platform {

/// One state of an animation: sprite frames shown at a frame rate, once or over and over.
struct AnimationState {
    std::string name;
    std::vector<SpriteRef> frames;
    float frameRate = 10.0f;
    bool loop = true;
};

/// A move from one state (or from any state) to another once its conditions hold.
struct AnimationTransition {
    static constexpr int anyState = -1;
    int from = anyState;
    int to = 0;
    /// Parameter numbers with the value each must have.
    std::vector<std::pair<int, bool>> conditions;
    /// When set, the move waits until the state has played this many times through its frames.
    std::optional<float> exitTime;
};

/// An animation state machine as the designers wrote it in `data/animations/NAME.json`:
/// boolean parameters with their starting values, states, and transitions on parameters.
class AnimatorController {
public:
    /// The controller `data/animations/NAME.json`, read once and kept; nullptr with `error`
    /// naming the file and the entry when it is missing or bad.
    static std::shared_ptr<const AnimatorController> Get(std::string_view name, std::string& error);
    /// Reads a controller from its document; false with `error` set.
    static bool Read(const Json& document, std::string_view label, AnimatorController& controller, std::string& error);

    const std::string& name() const { return m_name; }
    const std::vector<std::string>& parameters() const { return m_parameters; }
    const std::vector<bool>& defaults() const { return m_defaults; }
    const std::vector<AnimationState>& states() const { return m_states; }
    const std::vector<AnimationTransition>& transitions() const { return m_transitions; }
    int defaultState() const { return m_defaultState; }

    /// The parameter's number, or -1.
    int ParameterIndex(std::string_view parameter) const;
    /// The state's number, or -1.
    int StateIndex(std::string_view state) const;

private:
    std::string m_name;
    std::vector<std::string> m_parameters;
    std::vector<bool> m_defaults;
    std::vector<AnimationState> m_states;
    std::vector<AnimationTransition> m_transitions;
    int m_defaultState = 0;
};

using AnimatorControllerRef = std::shared_ptr<const AnimatorController>;

/// A controller field names a controller file ("Slime" for data/animations/Slime.json), or null.
template <>
struct FieldCodec<AnimatorControllerRef> {
    static void Read(const Json& json, AnimatorControllerRef& value, ReadContext& context);
    static void Describe(Json& out) { DescribeKind(out, "animator controller"); }
    static void Write(const AnimatorControllerRef& value, Json& out) { value ? WriteText(out, value->name()) : WriteNull(out); }
};

} // namespace platform
