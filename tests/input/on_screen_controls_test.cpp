#include <vector>

#include <gtest/gtest.h>

#include "input/input_controls.h"
#include "input/mobile_input_button.h"
#include "input/press_button_with_input_control.h"
#include "input/virtual_joystick.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/input/input_module.h"
#include "platform/input/input_timeline.h"
#include "platform/input/timeline_input_source.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_event_system.h"
#include "support/control_edges.h"
#include "support/engine_test.h"

namespace {

using namespace platform;
using namespace input_test;

// The order matches the lists of OnScreenCatalogue. Left is 0, the value an unset control number
// takes, which the one-axis pad test relies on.
enum Control { Left, Right, Up, Down, Jump, Fire, controlCount };

/// Only the on-screen family is on, so touches drive nothing but the on-screen controls.
InputControlsManager OnScreenCatalogue() {
    InputControlsManager catalogue;
    // The keyboard is on as well, because the last test presses Fire with the "x" key.
    catalogue.useInPC = true;
    catalogue.useControlsInUI = true;
    catalogue.inputNames = {"Left", "Right", "Up", "Down", "Jump", "Fire"};
    catalogue.keyCodePC = {91, 90, 88, 89, 6, 67}; // left, right, up, down, space, x
    // No test here uses a joystick or cursor binding; the lists are filled only so that each
    // control number has an entry.
    catalogue.keyCodeJoystick = std::vector<int>(controlCount, 0);
    catalogue.keyCodeCursorEvent = std::vector<int>(controlCount, 0);
    catalogue.useJoystickAxis = std::vector<bool>(controlCount, false);
    catalogue.positiveAxisValue = std::vector<bool>(controlCount, true);
    return catalogue;
}

/// An overlay canvas whose units are screen pixels, fed by a timeline of touches.
class OnScreenControlsTest : public testing_support::EngineTest {
protected:
    static constexpr Vector2 padCentre{400.0f, 200.0f};
    static constexpr float padRadius = 100.0f;

    void Start(InputTimeline timeline) {
        // The modules are added to the engine the fixture already holds. A test that calls Start
        // again must first replace that engine itself.
        engine->AddModule(std::make_unique<InputModule>()).AddSource(std::make_unique<TimelineInputSource>(std::move(timeline)));
        engine->AddModule(std::make_unique<UiEventSystem>()).SetPointerProvider([] { return Input::Pointers(); });
        GameObject& reader = GameObject::Create("Reader");
        reader.SetActive(false);
        reader.AddComponent<InputControls>().inputControlsManager = &catalogue;
        reader.SetActive(true);
        canvas = &GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>().scaleWithScreenSize = false;
    }

    /// A UI element with its lower left corner at `corner`, `size` pixels.
    GameObject& Element(const char* name, Vector2 corner, Vector2 size, Transform* parent = nullptr) {
        GameObject& element = GameObject::Create(name, parent ? parent : &canvas->transform());
        RectTransform& rect = element.AddComponent<RectTransform>();
        rect.setAnchors(Vector2(0.0f));
        rect.setPivot(Vector2(0.0f));
        rect.setAnchoredPosition(corner);
        rect.setSizeDelta(size);
        element.AddComponent<Image>();
        return element;
    }

    /// A pad centred on `padCentre` driving all four directions, with its knob.
    VirtualJoystick& Pad(float deadZone = 0.0f) {
        GameObject& pad = Element("Pad", padCentre - padRadius, Vector2(2.0f * padRadius));
        pad.GetComponent<RectTransform>()->setPivot(Vector2(0.5f));
        pad.GetComponent<RectTransform>()->setAnchoredPosition(padCentre);
        GameObject& knob = Element("Knob", Vector2(0.0f), Vector2(40.0f), &pad.transform());
        RectTransform* knobRect = knob.GetComponent<RectTransform>();
        knobRect->setAnchors(Vector2(0.5f));
        knobRect->setPivot(Vector2(0.5f));
        knobRect->setAnchoredPosition(Vector2(0.0f));
        VirtualJoystick& joystick = pad.AddComponent<VirtualJoystick>();
        joystick.joystickDeadZone = deadZone;
        joystick.useAxisXPositive = joystick.useAxisXNegative = joystick.useAxisYPositive = joystick.useAxisYNegative = true;
        joystick.inputControlLeft = Left;
        joystick.inputControlRight = Right;
        joystick.inputControlUp = Up;
        joystick.inputControlDown = Down;
        return joystick;
    }

    /// The screen point of a deflection of the pad, in pad radii.
    static Vector2 At(Vector2 deflection) { return padCentre + deflection * padRadius; }

    const Frames& Seen(Control control) const { return watcher->of(control); }

    void Run(int frames) {
        // The watcher sees only edges written by components that update before it, so it is
        // created after the test's elements. Later calls reuse it and extend the same record.
        if (!watcher) {
            watcher = &GameObject::Create("Watcher").AddComponent<ControlWatcher>();
            watcher->Watch(controlCount);
        }
        RunFrames(frames);
    }

    InputControlsManager catalogue = OnScreenCatalogue();
    GameObject* canvas = nullptr;
    ControlWatcher* watcher = nullptr;
};

TEST_F(OnScreenControlsTest, AButtonIsHeldWhileAFingerIsOnItAndSlidingOntoAnotherMovesThePress) {
    Start(InputTimeline()
              .BeginTouch(2, 0, {50.0f, 50.0f})
              .MoveTouch(4, 0, {250.0f, 50.0f})
              .MoveTouch(6, 0, {600.0f, 50.0f})
              .BeginTouch(8, 1, {250.0f, 50.0f})
              .EndTouch(9, 1));
    // Jump covers x from 0 to 100 and Fire from 200 to 300. The move to x = 250 in frame 4
    // therefore releases Jump and presses Fire in the same frame.
    Element("Jump", {0.0f, 0.0f}, {100.0f, 100.0f}).AddComponent<MobileInputButton>().inputControl.Index = Jump;
    Element("Fire", {200.0f, 0.0f}, {100.0f, 100.0f}).AddComponent<MobileInputButton>().inputControl.Index = Fire;
    Run(9);
    // Frame 6: the finger slides off onto nothing while still down; frame 9 taps Fire.
    EXPECT_EQ(Seen(Jump), (Frames{idle, pressed, held, released, idle, idle, idle, idle, idle}));
    EXPECT_EQ(Seen(Fire), (Frames{idle, idle, idle, pressed, held, released, idle, pressed, released}));
}

TEST_F(OnScreenControlsTest, WithoutOnScreenControlsTheButtonsAndThePadWriteNothing) {
    catalogue.useControlsInUI = false;
    Start(InputTimeline().BeginTouch(2, 0, {50.0f, 50.0f}).BeginTouch(2, 1, At({0.5f, 0.5f})).EndTouch(4, 0).EndTouch(4, 1));
    Element("Jump", {0.0f, 0.0f}, {100.0f, 100.0f}).AddComponent<MobileInputButton>().inputControl.Index = Jump;
    VirtualJoystick& pad = Pad();
    Run(5);
    for (Control control : {Left, Right, Up, Down, Jump}) EXPECT_EQ(Seen(control), Frames(5, idle)) << control;
    // The pad itself must rest at zero too, not merely keep its controls from being written.
    EXPECT_EQ(pad.inputVector, Vector3(0.0f));
}

TEST_F(OnScreenControlsTest, APadPressesADirectionOnlyPastItsDeadZone) {
    struct Case {
        Vector2 deflection;
        Edges left, right, up, down;
    };
    // The dead zone is 0.25 and the bound itself does not count: 0.25 presses nothing, 0.26
    // presses Right. Each axis is judged by itself, so (0.5, -0.5) presses Right and Down
    // together.
    const Case cases[] = {
        {{0.25f, 0.0f}, idle, idle, idle, idle},
        {{0.26f, 0.0f}, idle, pressed, idle, idle},
        {{-0.26f, 0.0f}, pressed, idle, idle, idle},
        {{0.0f, 0.5f}, idle, idle, pressed, idle},
        {{0.5f, -0.5f}, idle, pressed, idle, pressed},
        {{-0.1f, 0.1f}, idle, idle, idle, idle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "deflection " << c.deflection.x << ", " << c.deflection.y);
        engine.reset();
        engine = std::make_unique<Engine>();
        // Run creates a watcher only when this is null. Keeping the old pointer would leave the
        // new engine without one.
        watcher = nullptr;
        Start(InputTimeline().BeginTouch(2, 0, At(c.deflection)));
        Pad(0.25f);
        Run(2);
        EXPECT_EQ(Seen(Left)[1], c.left);
        EXPECT_EQ(Seen(Right)[1], c.right);
        EXPECT_EQ(Seen(Up)[1], c.up);
        EXPECT_EQ(Seen(Down)[1], c.down);
    }
}

TEST_F(OnScreenControlsTest, TheKnobFollowsTheFingerAndStaysOnTheRimBeyondIt) {
    Start(InputTimeline().BeginTouch(2, 0, At({0.5f, 0.0f})).MoveTouch(3, 0, At({3.0f, 4.0f})).EndTouch(4, 0));
    VirtualJoystick& pad = Pad();
    RectTransform& knob = *pad.transform().GetChild(0)->gameObject().GetComponent<RectTransform>();
    Run(2);
    EXPECT_NEAR(knob.anchoredPosition().x, 50.0f, 1e-3f);
    EXPECT_NEAR(knob.anchoredPosition().y, 0.0f, 1e-3f);
    Run(1);
    EXPECT_NEAR(pad.inputVector.x, 0.6f, 1e-5f);
    EXPECT_NEAR(pad.inputVector.z, 0.8f, 1e-5f);
    EXPECT_EQ(pad.inputVector.y, 0.0f);
    EXPECT_NEAR(knob.anchoredPosition().x, 60.0f, 1e-3f);
    EXPECT_NEAR(knob.anchoredPosition().y, 80.0f, 1e-3f);
    Run(1);
    EXPECT_EQ(pad.inputVector, Vector3(0.0f));
    EXPECT_EQ(knob.anchoredPosition(), Vector2(0.0f));
}

TEST_F(OnScreenControlsTest, SwitchingSidesInOneDragMovesThePressAndReleasingGivesOneUpEdge) {
    Start(InputTimeline().BeginTouch(2, 0, At({-0.5f, 0.0f})).MoveTouch(4, 0, At({0.5f, 0.0f})).MoveTouch(5, 0, At({0.1f, 0.0f})).EndTouch(7, 0));
    Pad(0.2f);
    Run(8);
    // Frame 5: back inside the dead zone keeps right pressed until the finger lifts.
    EXPECT_EQ(Seen(Left), (Frames{idle, pressed, held, released, idle, idle, idle, idle}));
    EXPECT_EQ(Seen(Right), (Frames{idle, idle, idle, pressed, held, held, released, idle}));
    EXPECT_EQ(Seen(Up), Frames(8, idle));
    EXPECT_EQ(Seen(Down), Frames(8, idle));
}

TEST_F(OnScreenControlsTest, APadThatUsesOnlyOneAxisLeavesTheOtherControlsAlone) {
    // The vertical directions keep their default control, 0, which is Left: releasing must not touch it.
    Start(InputTimeline().BeginTouch(2, 0, At({0.5f, 0.5f})).EndTouch(4, 0));
    VirtualJoystick& pad = Pad();
    pad.useAxisYPositive = pad.useAxisYNegative = false;
    pad.inputControlUp = pad.inputControlDown = 0;
    RectTransform& knob = *pad.transform().GetChild(0)->gameObject().GetComponent<RectTransform>();
    Run(3);
    EXPECT_NEAR(knob.anchoredPosition().x, 50.0f, 1e-3f);
    EXPECT_EQ(knob.anchoredPosition().y, 0.0f);
    Run(2);
    EXPECT_EQ(Seen(Right), (Frames{idle, pressed, held, released, idle}));
    EXPECT_EQ(Seen(Left), Frames(5, idle));
}

TEST_F(OnScreenControlsTest, APadWithoutAChildSaysSoAndIgnoresFingers) {
    Start(InputTimeline().BeginTouch(2, 0, At({0.5f, 0.0f})));
    GameObject& pad = Element("Bare Pad", padCentre - padRadius, Vector2(2.0f * padRadius));
    pad.AddComponent<VirtualJoystick>().useAxisXPositive = true;
    Run(3);
    // The message contains the object's name, so it must match the name given to Element above.
    EXPECT_TRUE(Log::Contains("The GameObject: Bare Pad don't have a child. The script VirtualJoystick should be added to some GameObject with a child."));
    EXPECT_EQ(Seen(Right), Frames(3, idle));
}

TEST_F(OnScreenControlsTest, AControlClicksTheButtonOfItsObjectOncePerPress) {
    Start(InputTimeline().Press(2, "x").Release(4, "x").Press(5, "x"));
    GameObject& element = Element("Menu Button", {0.0f, 0.0f}, {100.0f, 100.0f});
    int clicks = 0;
    element.AddComponent<Button>().onClick.AddListener([&] { ++clicks; });
    element.AddComponent<PressButtonWithInputControl>().inputControl.Index = Fire;
    Run(3);
    // x goes down in frame 2 and is still held in frame 3, yet only the down edge clicks.
    EXPECT_EQ(clicks, 1);
    Run(3);
    // Frames 4 to 6 hold a release, which does not click, and the second press in frame 5, which
    // does.
    EXPECT_EQ(clicks, 2);
}

} // namespace
