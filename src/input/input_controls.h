#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "input/input_controls_manager.h"
#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/input/input_control.h"

/// Turns device input into the state of every named input control, which any component asks
/// for by control number: held (`GetControl`), went down this frame (`GetControlDown`), came
/// up this frame (`GetControlUp`).
///
/// Each control can be driven by fourteen sources at once (`Source`); each source keeps its
/// own held flag and edges per control, and a query is true when any source's flag is set.
/// Keys, joystick buttons and axis halves, touches and swipes are read here; on-screen buttons
/// and virtual joysticks write their flags through `Press` and `Release`.
///
/// One reader lives in every scene that reads controls; the flags are process-wide and are
/// rebuilt, all clear, whenever a reader becomes active. The reader's passes run at fixed
/// points of the frame rather than in component order: devices are read at the start of the
/// frame, right after the input devices update, so every component's `Update` sees the
/// frame's edges; edges are cleared at the end of the frame, after every `LateUpdate`.
class InputControls : public platform::Behaviour {
public:
    /// The physical or on-screen inputs that can drive a control.
    enum class Source : uint8_t {
        Key,
        JoystickButton,
        JoystickAxisPositive,
        JoystickAxisNegative,
        OnScreenButton,
        VirtualJoystickRight,
        VirtualJoystickLeft,
        VirtualJoystickUp,
        VirtualJoystickDown,
        SwipeUp,
        SwipeDown,
        SwipeRight,
        SwipeLeft,
        TouchOrClick,
    };
    static constexpr int sourceCount = 14;

    /// Fingers must travel further than this, in screen pixels, to make a swipe.
    static constexpr float swipeThreshold = 25.0f;

    /// Any source holds the control. A number outside the catalogue is one error line and false.
    static bool GetControl(int inputNumber);
    /// Any source's control went down this frame.
    static bool GetControlDown(int inputNumber);
    /// Any source's control came up this frame.
    static bool GetControlUp(int inputNumber);
    /// The control is held by this source.
    static bool GetControl(int inputNumber, Source source);

    /// For menus: the control went down this frame, also while gameplay input is held back.
    static bool GetMenuControlDown(int inputNumber);

    /// Holds gameplay input back (while the game is paused) or lets it through again. Held
    /// back, the queries above read every control as released; menus read theirs with
    /// `GetMenuControlDown`. Let through, from the start of the next frame: a control released
    /// meanwhile comes up, and one pressed meanwhile reads as released until it is let go.
    static void HoldBackGameplayInput(bool holdBack);
    static bool gameplayInputHeldBack();

    /// The source presses the control: a down edge, and held from now on.
    static void Press(Source source, int inputNumber);
    /// The source lets go of the control: an up edge, and no longer held.
    static void Release(Source source, int inputNumber);
    /// The source gives the control a down edge only; it holds it or not as before.
    static void RaiseDownEdge(Source source, int inputNumber);
    /// The source gives the control an up edge only.
    static void RaiseUpEdge(Source source, int inputNumber);
    /// The source holds the control, or stops holding it, with no edge.
    static void SetHeld(Source source, int inputNumber, bool held);
    /// On-screen buttons and virtual joysticks act: `useControlsInUI` of the catalogue the flags
    /// were last built for (the shared catalogue before any reader became active).
    static bool OnScreenControlsUsed();
    /// The active reader takes the keys of every control again (`ControlKeys`), as the player
    /// chose them.
    static void ApplyChosenKeys();

    /// The catalogue this reader reads: the shared one, taken when the reader becomes active,
    /// unless another was given before.
    const InputControlsManager* inputControlsManager = nullptr;
    /// Per control: its joystick axis half is held (its down edge was given).
    std::vector<bool> enterInDownJoystickAxisNegative;
    std::vector<bool> enterInDownJoystickAxisPositive;
    /// Where the current swipe gesture began, screen pixels.
    platform::Vector2 firstCursorPosition{0.0f};
    /// The latest position of the moving finger.
    platform::Vector2 secondCursorPosition{0.0f};
    /// A swipe was recognised in the current gesture; none is until some finger lifts.
    bool swiped = false;
    int numberOfInputs = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class InputControlsPass;
    using CursorEvent = InputControlsManager::CursorEvent;

    /// A control's bindings, resolved once into device controls.
    struct DeviceBinding {
        std::vector<platform::InputControl> keys;
        platform::InputControl joystickButton;
        platform::InputControl joystickAxis;
        bool positiveAxisHalf = true;
    };

    /// The per-frame pass: keys, joysticks, touches, swipes and swipe hold times.
    void ReadDevices();
    void ResolveBindings();
    void ReadKeys() const;
    void ReadJoysticks();
    void ReadAxisHalf(int control, float value, bool positiveHalf);
    void ReadTouches();
    void RecogniseSwipe();
    void StartSwipe(CursorEvent direction);
    void AdvanceSwipeHoldTimes() const;
    const std::vector<int>& ControlsBoundTo(CursorEvent event) const;

    std::vector<DeviceBinding> m_bindings;
    /// Control numbers by the screen-pointer event they are bound to.
    std::array<std::vector<int>, InputControlsManager::CursorEvents.size()> m_controlsByCursorEvent;
};
