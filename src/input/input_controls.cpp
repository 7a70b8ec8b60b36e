#include "input/input_controls.h"

#include <algorithm>
#include <memory>
#include <string>

#include "input/control_keys.h"
#include "platform/core/engine.h"
#include "platform/core/engine_module.h"
#include "platform/core/game_state.h"
#include "platform/core/handle.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/ui/ui_event_system.h"

using platform::Input;
using Source = InputControls::Source;
using CursorEvent = InputControlsManager::CursorEvent;

namespace {

/// One bit per source.
using SourceMask = uint16_t;
static_assert(InputControls::sourceCount <= 16);
// Fails to compile when a source is added after TouchOrClick or the count is not kept in step with
// the enum.
static_assert(static_cast<int>(Source::TouchOrClick) + 1 == InputControls::sourceCount);

constexpr SourceMask bit(Source source) { return static_cast<SourceMask>(1u << static_cast<unsigned>(source)); }

// Both ends are included. The result depends on the order of the enum, so a source inserted
// between two others joins the range around it.
constexpr SourceMask bits(Source first, Source last) {
    SourceMask mask = 0;
    for (auto s = static_cast<unsigned>(first); s <= static_cast<unsigned>(last); ++s) mask |= bit(static_cast<Source>(s));
    return mask;
}

// Each of these four masks is a family that one switch of the catalogue turns on; edgeSourcesOf
// makes the match.
constexpr SourceMask keyboardSources = bit(Source::Key);
constexpr SourceMask joystickSources = bits(Source::JoystickButton, Source::JoystickAxisNegative);
constexpr SourceMask onScreenSources = bits(Source::OnScreenButton, Source::VirtualJoystickDown);
constexpr SourceMask pointerSources = bits(Source::SwipeUp, Source::TouchOrClick);

/// The three flags of one control, one bit per source, and what gameplay input held back
/// left behind.
struct ControlFlags {
    // The two edges last until EndFrame clears them, while pressed lasts until the source lets go.
    // A control counts as held while at least one bit is set, so letting go of a key does not end
    // a hold by the joystick.
    SourceMask down = 0;
    SourceMask up = 0;
    SourceMask pressed = 0;
    /// The sources that held the control when gameplay input was held back.
    SourceMask pressedWhenHeldBack = 0;
    /// Sources pressed while gameplay input was held back: gameplay sees them once let go.
    SourceMask hidden = 0;
};

/// The process-wide flags: rebuilt by every reader that becomes active.
struct FlagTable {
    std::vector<ControlFlags> controls;
    bool built = false;
    /// The `useControlsInUI` of the catalogue they were built for.
    bool onScreenControls = false;
    /// Gameplay input is held back (see `InputControls::HoldBackGameplayInput`).
    bool heldBack = false;
    /// Gameplay input is let through at the next pass over the devices.
    bool letThroughPending = false;
};


FlagTable& flagTable() {
    static platform::GameWide<FlagTable> table;
    return table;
}

/// What gameplay sees of a set of sources of a control.
SourceMask forGameplay(const ControlFlags& flags, SourceMask sources) {
    // With sources 0b0101 and hidden 0b0100, gameplay sees 0b0001.
    return flagTable().heldBack ? SourceMask{0} : static_cast<SourceMask>(sources & ~flags.hidden);
}

/// Lets held-back gameplay input through: what was let go meanwhile comes up now, what was
/// pressed meanwhile stays hidden until it is let go.
void LetGameplayInputThrough() {
    FlagTable& table = flagTable();
    for (ControlFlags& flags : table.controls) {
        // Say 0b011 was pressed at the hold-back and 0b110 is pressed now: up gains 0b001, hidden
        // gains 0b100, and 0b010 simply goes on being held. The up edge has to be raised again
        // here because gameplay could not see the real one when it came.
        flags.up |= static_cast<SourceMask>(flags.pressedWhenHeldBack & ~flags.pressed);
        // Added to the mask rather than assigned, so a source hidden by an earlier hold-back
        // remains hidden.
        flags.hidden |= static_cast<SourceMask>(flags.pressed & ~flags.pressedWhenHeldBack);
        flags.pressedWhenHeldBack = 0;
    }
    table.heldBack = false;
    table.letThroughPending = false;
}

/// How long a swipe has held its controls; process-wide, like the flags it releases.
struct SwipeHold {
    float timer = 0.0f;
    bool started = false;
};

/// The hold of each swipe direction, indexed by cursor event code minus `CursorEvent::SwipeUp`.
std::array<SwipeHold, 4>& swipeHolds() {
    static platform::GameWide<std::array<SwipeHold, 4>> holds;
    return holds;
}

SwipeHold& holdOf(CursorEvent direction) {
    // Valid for the four swipe directions only, whose codes have to be consecutive from SwipeUp.
    return swipeHolds()[static_cast<size_t>(static_cast<int>(direction) - static_cast<int>(CursorEvent::SwipeUp))];
}

Source sourceOf(CursorEvent event) {
    switch (event) {
    case CursorEvent::SwipeUp: return Source::SwipeUp;
    case CursorEvent::SwipeDown: return Source::SwipeDown;
    case CursorEvent::SwipeRight: return Source::SwipeRight;
    case CursorEvent::SwipeLeft: return Source::SwipeLeft;
    case CursorEvent::TouchOrClickInScreen:
    case CursorEvent::None: break;
    }
    return Source::TouchOrClick;
}

float holdTimeOf(const InputControlsManager& catalogue, CursorEvent direction) {
    switch (direction) {
    case CursorEvent::SwipeUp: return catalogue.timeToKeepSwipeUp;
    case CursorEvent::SwipeDown: return catalogue.timeToKeepSwipeDown;
    case CursorEvent::SwipeRight: return catalogue.timeToKeepSwipeRight;
    case CursorEvent::SwipeLeft: return catalogue.timeToKeepSwipeLeft;
    case CursorEvent::TouchOrClickInScreen:
    case CursorEvent::None: break;
    }
    return 0.0f;
}

/// The flags of a control, or nullptr after one error line for a number that names none.
ControlFlags* flagsOf(int inputNumber) {
    FlagTable& table = flagTable();
    if (inputNumber >= 0 && static_cast<size_t>(inputNumber) < table.controls.size()) return &table.controls[static_cast<size_t>(inputNumber)];
    // An unbuilt table is told apart from a wrong number, because the first calls for a component
    // in the scene and the second for a different control number.
    if (!table.built) {
        platform::Log::ErrorOnce("InputControls: control " + std::to_string(inputNumber) +
                                 " was read before any InputControls component became active; every scene that reads controls needs one");
    } else {
        platform::Log::ErrorOnce("InputControls: control " + std::to_string(inputNumber) + " does not exist (" +
                                 std::to_string(table.controls.size()) + " controls)");
    }
    return nullptr;
}

SourceMask edgeSourcesOf(const InputControlsManager& catalogue) {
    SourceMask mask = 0;
    if (catalogue.useInPC) mask |= keyboardSources;
    if (catalogue.useInJoystick) mask |= joystickSources;
    if (catalogue.useControlsInUI) mask |= onScreenSources;
    if (catalogue.useTouchOrClickEvents) mask |= pointerSources;
    return mask;
}

} // namespace

/// Runs the active reader's passes at their fixed points of the frame: reading the devices at
/// its start (the input module, installed before it, has updated them by then), clearing the
/// edges at its end.
class InputControlsPass final : public platform::EngineModule {
public:
    /// The pass of the engine, installed with its first reader.
    static InputControlsPass& Of(platform::Engine& engine) {
        // Reuses the module if the engine has it, so several readers share one pass.
        if (auto* pass = engine.module<InputControlsPass>()) return *pass;
        return engine.AddModule(std::make_unique<InputControlsPass>());
    }

    void BeginFrame() override {
        if (InputControls* active = reader.get(); active && active->isActiveAndEnabled()) active->ReadDevices();
        // Comes after the devices are read, so that pressed is up to date when it is compared with
        // the snapshot. A key let go in this very frame then counts as let go, and one pressed in
        // this frame counts as pressed during the hold-back.
        if (flagTable().letThroughPending) LetGameplayInputThrough();
    }

    void EndFrame() override {
        // Nothing to clear until a reader has been enabled and has set the catalogue.
        if (!catalogue) return;
        // Holds the bits that survive, not the ones removed: with useInPC as the sole family
        // switched on, Key edges are cleared and the edges of the other sources are left alone.
        const auto cleared = static_cast<SourceMask>(~edgeSourcesOf(*catalogue));
        for (ControlFlags& flags : flagTable().controls) {
            flags.down &= cleared;
            flags.up &= cleared;
        }
    }

    platform::Handle<InputControls> reader;
    /// The catalogue the flags were built from; its family switches say which edges are cleared.
    const InputControlsManager* catalogue = nullptr;
};

// Queries --------------------------------------------------------------------------------------

bool InputControls::GetControl(int inputNumber) {
    const ControlFlags* flags = flagsOf(inputNumber);
    return flags && forGameplay(*flags, flags->pressed) != 0;
}

bool InputControls::GetControlDown(int inputNumber) {
    const ControlFlags* flags = flagsOf(inputNumber);
    return flags && forGameplay(*flags, flags->down) != 0;
}

bool InputControls::GetControlUp(int inputNumber) {
    const ControlFlags* flags = flagsOf(inputNumber);
    return flags && forGameplay(*flags, flags->up) != 0;
}

bool InputControls::GetControl(int inputNumber, Source source) {
    const ControlFlags* flags = flagsOf(inputNumber);
    return flags && (forGameplay(*flags, flags->pressed) & bit(source)) != 0;
}

bool InputControls::GetMenuControlDown(int inputNumber) {
    const ControlFlags* flags = flagsOf(inputNumber);
    // Reads the raw edge, past both the hold-back and the hidden sources, so that a menu can be
    // worked while gameplay gets nothing.
    return flags && flags->down != 0;
}

void InputControls::HoldBackGameplayInput(bool holdBack) {
    FlagTable& table = flagTable();
    if (!holdBack) {
        // Only asks for the release, which BeginFrame carries out. Gameplay therefore stays blind
        // for the rest of this frame and does not react to the press that closed the menu. When
        // nothing is held back, nothing becomes pending.
        table.letThroughPending = table.heldBack;
        return;
    }
    // Holding back again before the next frame cancels the pending release. The original snapshot
    // is then kept, because heldBack is still true and the function returns below.
    table.letThroughPending = false;
    if (table.heldBack) return;
    table.heldBack = true;
    // LetGameplayInputThrough compares against this snapshot to tell holds that gameplay knew of
    // from presses made since.
    for (ControlFlags& flags : table.controls) flags.pressedWhenHeldBack = flags.pressed;
}

bool InputControls::gameplayInputHeldBack() { return flagTable().heldBack; }

void InputControls::Press(Source source, int inputNumber) {
    RaiseDownEdge(source, inputNumber);
    SetHeld(source, inputNumber, true);
}

void InputControls::Release(Source source, int inputNumber) {
    SetHeld(source, inputNumber, false);
    RaiseUpEdge(source, inputNumber);
}

void InputControls::RaiseDownEdge(Source source, int inputNumber) {
    if (ControlFlags* flags = flagsOf(inputNumber)) flags->down |= bit(source);
}

void InputControls::RaiseUpEdge(Source source, int inputNumber) {
    if (ControlFlags* flags = flagsOf(inputNumber)) flags->up |= bit(source);
}

void InputControls::SetHeld(Source source, int inputNumber, bool held) {
    ControlFlags* flags = flagsOf(inputNumber);
    if (!flags) return;
    if (held) {
        flags->pressed |= bit(source);
        return;
    }
    flags->pressed &= static_cast<SourceMask>(~bit(source));
    // Letting go also ends the hiding, so the next press of this source reaches gameplay.
    flags->hidden &= static_cast<SourceMask>(~bit(source));
}

bool InputControls::OnScreenControlsUsed() {
    const FlagTable& table = flagTable();
    // Once a reader has been enabled its own catalogue answers, which may be another one than the
    // shared instance; before that the shared instance is all there is.
    return table.built ? table.onScreenControls : InputControlsManager::instance().useControlsInUI;
}

// Life -----------------------------------------------------------------------------------------

void InputControls::OnEnable() {
    // A catalogue already set on the component takes precedence over the shared one.
    if (!inputControlsManager) inputControlsManager = &InputControlsManager::instance();
    numberOfInputs = inputControlsManager->controlCount();
    const auto count = static_cast<size_t>(numberOfInputs);
    FlagTable& table = flagTable();
    // Drops whatever the previous reader left, including a hold-back still in force or pending, so
    // the new reader starts with no control held.
    table = FlagTable{};
    table.controls.assign(count, ControlFlags{});
    table.built = true;
    table.onScreenControls = inputControlsManager->useControlsInUI;
    swipeHolds().fill(SwipeHold{});
    enterInDownJoystickAxisNegative.assign(count, false);
    enterInDownJoystickAxisPositive.assign(count, false);
    // Sizes its lists by numberOfInputs, so that has to be set first.
    ResolveBindings();
    if (!platform::Engine::current().module<platform::UiEventSystem>())
        platform::Log::Error("The scene does not have an object with the component UiEventSystem. Maybe do you have the UI disabled?");

    InputControlsPass& pass = InputControlsPass::Of(platform::Engine::current());
    // The reader enabled last takes over from the one before.
    pass.reader = this;
    pass.catalogue = inputControlsManager;
}

void InputControls::OnDisable() {
    auto* pass = platform::Engine::current().module<InputControlsPass>();
    // A component disabled after another has taken over must not detach the new reader. The
    // catalogue stays set, so edges go on being cleared without a reader.
    if (pass && pass->reader == this) pass->reader.reset();
}

void InputControls::ApplyChosenKeys() {
    auto* pass = platform::Engine::current().module<InputControlsPass>();
    InputControls* active = pass ? pass->reader.get() : nullptr;
    if (!active) return;
    // A key held now may no longer be the control's: it lets go, and the new keys press it anew.
    for (int control = 0; control < active->numberOfInputs; ++control) SetHeld(Source::Key, control, false);
    active->ResolveBindings();
}

void InputControls::ResolveBindings() {
    m_bindings.assign(static_cast<size_t>(numberOfInputs), DeviceBinding{});
    for (auto& controls : m_controlsByCursorEvent) controls.clear();
    for (int control = 0; control < numberOfInputs; ++control) {
        const InputControlsManager::ControlBinding binding = inputControlsManager->GetBinding(control);
        DeviceBinding& device = m_bindings[static_cast<size_t>(control)];
        for (std::string_view key : ControlKeys::Of(*inputControlsManager, control)) device.keys.push_back(Input::FindButton(key));
        if (!binding.joystickButton.empty()) device.joystickButton = Input::FindButton(binding.joystickButton);
        if (!binding.joystickAxis.empty()) device.joystickAxis = Input::FindAxis(binding.joystickAxis);
        device.positiveAxisHalf = binding.positiveAxisHalf;
        m_controlsByCursorEvent[static_cast<size_t>(binding.cursorEvent)].push_back(control);
    }
}

const std::vector<int>& InputControls::ControlsBoundTo(CursorEvent event) const {
    return m_controlsByCursorEvent[static_cast<size_t>(event)];
}

// The per-frame pass ---------------------------------------------------------------------------

void InputControls::ReadDevices() {
    if (inputControlsManager->useInPC) ReadKeys();
    if (inputControlsManager->useInJoystick) ReadJoysticks();
    if (inputControlsManager->useTouchOrClickEvents) {
        ReadTouches();
        // Follows ReadTouches, so a swipe begun in this frame already has this frame's time
        // counted. With a hold time of 0 it is pressed and released in the same pass, leaving both
        // edges up for the frame.
        AdvanceSwipeHoldTimes();
    }
}

// With several keys, the control goes down with the first key held and comes up with the last let go.
void InputControls::ReadKeys() const {
    for (int control = 0; control < numberOfInputs; ++control) {
        const std::vector<platform::InputControl>& keys = m_bindings[static_cast<size_t>(control)].keys;
        const auto wentDown = [](platform::InputControl key) { return Input::GetKeyDown(key); };
        const auto heldBefore = [](platform::InputControl key) { return Input::GetKey(key) && !Input::GetKeyDown(key); };
        const auto cameUp = [](platform::InputControl key) { return Input::GetKeyUp(key); };
        const auto held = [](platform::InputControl key) { return Input::GetKey(key); };
        if (std::any_of(keys.begin(), keys.end(), wentDown) && std::none_of(keys.begin(), keys.end(), heldBefore)) Press(Source::Key, control);
        if (std::any_of(keys.begin(), keys.end(), cameUp) && std::none_of(keys.begin(), keys.end(), held)) Release(Source::Key, control);
    }
}

void InputControls::ReadJoysticks() {
    for (int control = 0; control < numberOfInputs; ++control) {
        const DeviceBinding& binding = m_bindings[static_cast<size_t>(control)];
        // An axis takes precedence: a control bound to both an axis and a button ignores the
        // button.
        if (binding.joystickAxis.isAxis()) {
            ReadAxisHalf(control, Input::GetAxis(binding.joystickAxis), binding.positiveAxisHalf);
        } else if (binding.joystickButton.isButton()) {
            if (Input::GetKeyDown(binding.joystickButton)) Press(Source::JoystickButton, control);
            if (Input::GetKeyUp(binding.joystickButton)) Release(Source::JoystickButton, control);
        }
    }
}

// Any deflection towards the half holds it; the up edge comes only after the half was held.
void InputControls::ReadAxisHalf(int control, float value, bool positiveHalf) {
    const Source source = positiveHalf ? Source::JoystickAxisPositive : Source::JoystickAxisNegative;
    // A proxy into the vector<bool>, so assigning to it changes the stored element; a plain bool
    // would be a copy and the hold would be forgotten.
    std::vector<bool>::reference held = (positiveHalf ? enterInDownJoystickAxisPositive : enterInDownJoystickAxisNegative)[static_cast<size_t>(control)];
    // Indexed without a check, since control comes from the loop over numberOfInputs, the size
    // OnEnable gave the table.
    ControlFlags& flags = flagTable().controls[static_cast<size_t>(control)];
    if (positiveHalf ? value > 0.0f : value < 0.0f) {
        // The edge belongs to the first deflected frame: for the positive half, values 0, 0.2,
        // 0.7, 0 raise down at 0.2, nothing new at 0.7, and up at the last 0.
        if (!held) {
            flags.down |= bit(source);
            held = true;
        }
        flags.pressed |= bit(source);
        return;
    }
    flags.pressed &= static_cast<SourceMask>(~bit(source));
    flags.down &= static_cast<SourceMask>(~bit(source));
    if (held) {
        held = false;
        flags.up |= bit(source);
    }
}

void InputControls::ReadTouches() {
    const auto touches = Input::touches();
    if (touches.empty()) return;
    const platform::TouchPhase decisive = touches.back().phase;
    // A touch that begins on a UI element (an on-screen button, a menu) is that element's.
    if (decisive == platform::TouchPhase::Began && platform::UiEventSystem::RaycastAll(touches.front().position).empty()) {
        for (int control : ControlsBoundTo(CursorEvent::TouchOrClickInScreen)) Press(Source::TouchOrClick, control);
    } else if (decisive == platform::TouchPhase::Ended) {
        for (int control : ControlsBoundTo(CursorEvent::TouchOrClickInScreen)) Release(Source::TouchOrClick, control);
    }
    for (const platform::Touch& touch : touches) {
        // After a swipe is recognised, further movement is ignored until a touch ends, so one long
        // drag does not fire again and again.
        if (!swiped) {
            if (touch.phase == platform::TouchPhase::Began) {
                // Both points are set, so travel starts from zero rather than from where an
                // earlier touch stopped.
                firstCursorPosition = touch.position;
                secondCursorPosition = touch.position;
            } else if (touch.phase == platform::TouchPhase::Moved) {
                // Travel is measured from where the touch began, not from the last frame, so a
                // slow drag can also add up to a swipe.
                secondCursorPosition = touch.position;
                RecogniseSwipe();
            }
        }
        if (touch.phase == platform::TouchPhase::Ended) swiped = false;
    }
}

// Horizontal travel wins over vertical; exactly the threshold is no swipe.
void InputControls::RecogniseSwipe() {
    // Start minus current, so the signs are reversed: moving from x = 100 to x = 180 gives -80,
    // which with a threshold of 50 is a swipe to the right. Likewise a negative y is a swipe up.
    const platform::Vector2 travel = firstCursorPosition - secondCursorPosition;
    if (travel.x > swipeThreshold) StartSwipe(CursorEvent::SwipeLeft);
    else if (travel.x < -swipeThreshold) StartSwipe(CursorEvent::SwipeRight);
    else if (travel.y < -swipeThreshold) StartSwipe(CursorEvent::SwipeUp);
    else if (travel.y > swipeThreshold) StartSwipe(CursorEvent::SwipeDown);
}

void InputControls::StartSwipe(CursorEvent direction) {
    const std::vector<int>& controls = ControlsBoundTo(direction);
    for (int control : controls) Press(sourceOf(direction), control);
    // The hold runs only if there is something to release. A second swipe the same way during the
    // hold raises the down edge again but does not restart the timer.
    if (!controls.empty()) holdOf(direction).started = true;
    // Set even when no control is bound to the direction, so the rest of the drag cannot turn into
    // another swipe.
    swiped = true;
}

// A swipe has no moment of letting go, so elapsed time stands in for it and releases the controls
// that StartSwipe pressed.
void InputControls::AdvanceSwipeHoldTimes() const {
    for (CursorEvent direction : {CursorEvent::SwipeLeft, CursorEvent::SwipeRight, CursorEvent::SwipeUp, CursorEvent::SwipeDown}) {
        SwipeHold& hold = holdOf(direction);
        if (!hold.started) continue;
        hold.timer += platform::Time::deltaTime();
        // With a hold time of 0.25 and frames of 0.1 seconds, the timer reads 0.1, 0.2 and 0.3,
        // and the release comes on the third pass.
        if (hold.timer < holdTimeOf(*inputControlsManager, direction)) continue;
        for (int control : ControlsBoundTo(direction)) Release(sourceOf(direction), control);
        // Reset for the next swipe, since StartSwipe does not touch the timer.
        hold.timer = 0.0f;
        hold.started = false;
    }
}
