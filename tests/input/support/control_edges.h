#pragma once

#include <ostream>
#include <vector>

#include "input/input_controls.h"
#include "platform/core/behaviour.h"

namespace input_test {

/// What a control read in one frame's Update.
struct Edges {
    bool held, down, up;
    bool operator==(const Edges&) const = default;
};
inline std::ostream& operator<<(std::ostream& out, const Edges& e) {
    return out << "{held " << e.held << ", down " << e.down << ", up " << e.up << "}";
}
using Frames = std::vector<Edges>;

inline constexpr Edges idle{false, false, false};
inline constexpr Edges pressed{true, true, false};
inline constexpr Edges held{true, false, false};
inline constexpr Edges released{false, false, true};

/// Records what the first `controls` controls read in each of its Updates; it sees the edges
/// of the components that update before it.
class ControlWatcher : public platform::Behaviour {
public:
    void Watch(int controls) { m_seen.assign(static_cast<size_t>(controls), {}); }
    const Frames& of(int control) const { return m_seen[static_cast<size_t>(control)]; }

    void Update() override {
        for (size_t control = 0; control < m_seen.size(); ++control) {
            const int number = static_cast<int>(control);
            m_seen[control].push_back({InputControls::GetControl(number), InputControls::GetControlDown(number), InputControls::GetControlUp(number)});
        }
    }

private:
    std::vector<Frames> m_seen;
};

} // namespace input_test
