#pragma once

namespace platform {

/// A key or button: held now, went down this frame, came up this frame.
struct ButtonState {
    bool held = false;
    bool pressed = false;
    bool released = false;

    /// A device report: down or up. Repeated reports of the same state change nothing.
    void Set(bool down) {
        if (down == held) return;
        held = down;
        (down ? pressed : released) = true;
    }
    void ClearEdges() { pressed = released = false; }
    ButtonState operator|(const ButtonState& other) const {
        return {held || other.held, pressed || other.pressed, released || other.released};
    }
};

} // namespace platform
