#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "input/input_controls.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/input/input_module.h"
#include "platform/input/input_timeline.h"
#include "platform/input/timeline_input_source.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_event_system.h"
#include "support/control_edges.h"
#include "support/engine_test.h"

namespace {

using namespace platform;
using Source = InputControls::Source;
using namespace input_test;

// These values index the per-control lists of TestCatalogue, so both must keep the same order.
// controlCount also serves as the "no swipe" marker and as the first number out of range.
enum Control { Left, Right, Jump, Crouch, Fire, Look, controlCount };

/// Every family on; each control has a key, a joystick binding and a screen-pointer event.
InputControlsManager TestCatalogue() {
    InputControlsManager catalogue;
    catalogue.useInPC = true;
    catalogue.useControlsInUI = true;
    catalogue.useInJoystick = true;
    catalogue.useTouchOrClickEvents = true;
    catalogue.inputNames = {"Left", "Right", "Jump", "Crouch", "Fire", "Look"};
    catalogue.keyCodePC = {91, 90, 6, 89, 67, 44};          // left, right, space, down, x, a
    catalogue.keyCodeJoystick = {0, 0, 0, 1, 2, 3};         // X axis, X axis, button 0, Y axis, button 2, 4th axis
    // This flag decides how the joystick code is read: code 0 is the X axis for Left and Right but
    // button 0 for Jump. Left and Right share the axis and differ only in positiveAxisValue.
    catalogue.useJoystickAxis = {true, true, false, true, false, true};
    catalogue.positiveAxisValue = {false, true, true, false, true, true};
    catalogue.keyCodeCursorEvent = {5, 4, 2, 3, 1, 0};     // swipe left, right, up, down, touch, none
    catalogue.timeToKeepSwipeLeft = 0.25f;
    catalogue.timeToKeepSwipeRight = 0.25f;
    catalogue.timeToKeepSwipeUp = 0.125f;
    catalogue.timeToKeepSwipeDown = 0.5f;
    return catalogue;
}

class InputControlsTest : public testing_support::EngineTest {
protected:
    /// A fresh engine playing `timeline`, with a watcher and then a reader of `catalogue`.
    void Start(InputTimeline timeline) {
        // Assigning the new engine directly would construct it while the old one still exists.
        // Tests call Start in loops, so there often is an old one.
        engine.reset();
        engine = std::make_unique<Engine>();
        engine->AddModule(std::make_unique<InputModule>()).AddSource(std::make_unique<TimelineInputSource>(std::move(timeline)));
        engine->AddModule(std::make_unique<UiEventSystem>()).SetPointerProvider([] { return Input::Pointers(); });
        watcher = &GameObject::Create("Watcher").AddComponent<ControlWatcher>();
        watcher->Watch(controlCount);
        readerObject = &GameObject::Create("Reader");
        // The object stays inactive until its catalogue is set, so the reader first becomes active
        // with inputControlsManager already in place.
        readerObject->SetActive(false);
        reader = &readerObject->AddComponent<InputControls>();
        reader->inputControlsManager = &catalogue;
        readerObject->SetActive(true);
    }

    /// What `control` read in each frame so far.
    const std::vector<Edges>& Seen(Control control) const { return watcher->of(control); }

    // The reader points at this member and Start does not reset it, so a test changes it before
    // calling Start. GoogleTest builds a new fixture for each test, which restores the defaults.
    InputControlsManager catalogue = TestCatalogue();
    ControlWatcher* watcher = nullptr;
    GameObject* readerObject = nullptr;
    InputControls* reader = nullptr;
};

TEST_F(InputControlsTest, ButtonsGiveDownInThePressFrameHeldAfterAndUpInTheReleaseFrame) {
    struct Case {
        const char* button;
        Control control;
        Source source;
    };
    const Case cases[] = {
        {"space", Jump, Source::Key},
        {"x", Fire, Source::Key},
        {"joystick button 0", Jump, Source::JoystickButton},
        {"joystick 1 button 2", Fire, Source::JoystickButton},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Start(InputTimeline().Press(2, c.button).Release(4, c.button));
        RunFrames(2);
        // Asking for one source checks that the press is filed under the device that made it; the
        // watcher reads without naming a source.
        EXPECT_TRUE(InputControls::GetControl(c.control, c.source));
        RunFrames(3);
        EXPECT_EQ(Seen(c.control), (Frames{idle, pressed, held, released, idle}));
        EXPECT_EQ(Seen(Look), (Frames{idle, idle, idle, idle, idle}));
    }
}

TEST_F(InputControlsTest, PressAndReleaseInOneFrameGiveBothEdgesAndLeaveTheControlUp) {
    Start(InputTimeline().Press(2, "space").Release(2, "space"));
    RunFrames(3);
    // The order is held, down, up. Both edges are reported in frame 2 although the control already
    // reads as up, so a tap within one frame still reaches code that looks for the down edge.
    EXPECT_EQ(Seen(Jump), (Frames{idle, {false, true, true}, idle}));
}

// Keys of one control: down with the first pressed, up with the last let go, once for keys
// pressed or let go together.
TEST_F(InputControlsTest, SeveralKeysOfAControlHoldItUntilTheLastIsLetGo) {
    catalogue.keysPC = {"left, z"};
    Start(InputTimeline()
              .Press(2, "left").Press(3, "z").Release(4, "left").Release(5, "z")
              .Press(6, "z").Press(6, "left").Release(7, "left").Release(7, "z"));
    RunFrames(8);
    EXPECT_EQ(Seen(Left), (Frames{idle, pressed, held, held, released, pressed, released, idle}));
}

TEST_F(InputControlsTest, AnyDeflectionTowardsAnAxisHalfHoldsItsControl) {
    struct Case {
        float value;
        Edges left, right;
    };
    // No dead zone applies here: 0.01 holds Right just as 1.0 does, and only 0 leaves both halves
    // idle.
    const Case cases[] = {
        {0.01f, idle, pressed},
        {1.0f, idle, pressed},
        {-0.01f, pressed, idle},
        {-1.0f, pressed, idle},
        {0.0f, idle, idle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        Start(InputTimeline().SetAxis(2, "X axis", c.value));
        RunFrames(2);
        EXPECT_EQ(Seen(Left)[1], c.left);
        EXPECT_EQ(Seen(Right)[1], c.right);
    }
}

TEST_F(InputControlsTest, AxisHalvesGiveTheirUpEdgeOnlyAfterTheyWereHeld) {
    // Left and Crouch are negative halves, Right and Look positive ones.
    Start(InputTimeline().SetAxis(3, "X axis", -0.5f).SetAxis(5, "X axis", 0.0f).SetAxis(7, "4th axis", 0.7f).SetAxis(8, "4th axis", -0.2f));
    // An axis keeps its last value between events, so Left is still held in frame 4. Look goes
    // straight from 0.7 to -0.2, and leaving the positive half releases it without a stop at 0.
    RunFrames(9);
    EXPECT_EQ(Seen(Left), (Frames{idle, idle, pressed, held, released, idle, idle, idle, idle}));
    EXPECT_EQ(Seen(Crouch), (Frames(9, idle)));
    EXPECT_EQ(Seen(Right), (Frames(9, idle)));
    EXPECT_EQ(Seen(Look), (Frames{idle, idle, idle, idle, idle, idle, pressed, released, idle}));

    // A reader becoming active again starts from idle halves: no stray up edges.
    readerObject->SetActive(false);
    readerObject->SetActive(true);
    RunFrames(2);
    EXPECT_EQ(Seen(Left)[9], idle);
    EXPECT_EQ(Seen(Crouch)[10], idle);
}

TEST_F(InputControlsTest, AJoystickCodeNamesAButtonOrAnAxisAsTheControlSays) {
    // Code 3 is "4th axis" for Look, which uses an axis; a fourth button would not move it.
    Start(InputTimeline().Press(2, "joystick button 3").SetAxis(3, "4th axis", 1.0f));
    RunFrames(3);
    EXPECT_EQ(Seen(Look), (Frames{idle, idle, pressed}));
}

TEST_F(InputControlsTest, BecomingActiveAgainDropsEveryHeldControl) {
    Start(InputTimeline().Press(2, "space"));
    RunFrames(2);
    ASSERT_TRUE(InputControls::GetControl(Jump));
    readerObject->SetActive(false);
    readerObject->SetActive(true);
    // No frame runs between the switch and this check, so the drop happens during SetActive. The
    // timeline never releases space, so the key cannot be the cause.
    EXPECT_FALSE(InputControls::GetControl(Jump));
}

TEST_F(InputControlsTest, OnScreenSourcesWriteTheirFlagsAndTheirEdgesLastOneFrame) {
    Start(InputTimeline());
    RunFrames(1);
    // Both calls fall between frames 1 and 2. The flags change at once, as the next checks read
    // directly; the down edge must then last until the watcher sees it in frame 2 and be gone in
    // frame 3.
    InputControls::Press(Source::OnScreenButton, Jump);
    InputControls::Press(Source::VirtualJoystickLeft, Left);
    EXPECT_TRUE(InputControls::GetControlDown(Jump));
    EXPECT_TRUE(InputControls::GetControl(Left, Source::VirtualJoystickLeft));
    EXPECT_FALSE(InputControls::GetControl(Left, Source::Key));
    RunFrames(2);
    EXPECT_EQ(Seen(Jump)[1], pressed);
    EXPECT_EQ(Seen(Jump)[2], held);
    EXPECT_EQ(Seen(Left)[2], held);
    InputControls::Release(Source::OnScreenButton, Jump);
    RunFrames(1);
    EXPECT_EQ(Seen(Jump)[3], released);
    EXPECT_EQ(Seen(Left)[3], held);
}

TEST_F(InputControlsTest, EdgesOfAFamilyThatIsOffAreNotCleared) {
    catalogue.useControlsInUI = false;
    Start(InputTimeline());
    InputControls::Press(Source::OnScreenButton, Jump);
    RunFrames(2);
    // With the family on, frame 2 would read held, as in the test above. Here the down edge
    // written before frame 1 is still set in frame 2.
    EXPECT_EQ(Seen(Jump), (Frames{pressed, pressed}));
}

TEST_F(InputControlsTest, ControlNumbersOutsideTheCatalogueReadAsUpAfterOneErrorLine) {
    Start(InputTimeline());
    // The braces around controlCount give the list a single element type, without which the loop
    // does not compile. The values lie just below the range, just above it (6) and far above.
    for (int control : {-1, int{controlCount}, 1000}) {
        SCOPED_TRACE(control);
        Log::Clear();
        EXPECT_FALSE(InputControls::GetControl(control));
        EXPECT_FALSE(InputControls::GetControlDown(control));
        EXPECT_FALSE(InputControls::GetControlUp(control));
        InputControls::Press(Source::OnScreenButton, control);
        InputControls::Release(Source::OnScreenButton, control);
        // Five calls with the same number share one line. The log is emptied for each number, so a
        // new number must be reported again.
        EXPECT_EQ(Log::CountOf(LogLevel::Error), 1u);
        EXPECT_TRUE(Log::Contains("InputControls: control " + std::to_string(control) + " does not exist (6 controls)"));
    }
}

// Touches ---------------------------------------------------------------------------------------

TEST_F(InputControlsTest, SwipesFollowTheTravelOfTheFingerHorizontalFirst) {
    struct Case {
        Vector2 travel;
        Control swiped;  // controlCount: no swipe
    };
    // The travel must exceed 25: 25 gives nothing, 26 a swipe. The horizontal part is judged
    // first, so (30, 80) is Right despite its larger vertical part, while (25, 26) falls through
    // to Jump.
    const Case cases[] = {
        {{-26.0f, 0.0f}, Left},  {{26.0f, 0.0f}, Right},   {{0.0f, 26.0f}, Jump},         {{0.0f, -26.0f}, Crouch},
        {{-25.0f, 0.0f}, controlCount}, {{25.0f, 25.0f}, controlCount}, {{25.0f, 26.0f}, Jump}, {{30.0f, 80.0f}, Right},
        {{-30.0f, -80.0f}, Left},
    };
    const Control swipeControls[] = {Left, Right, Jump, Crouch};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.travel.x) + ", " + std::to_string(c.travel.y));
        const Vector2 start{400.0f, 300.0f};
        Start(InputTimeline().BeginTouch(2, 0, start).MoveTouch(3, 0, start + c.travel));
        RunFrames(3);
        for (Control control : swipeControls) EXPECT_EQ(Seen(control)[2], control == c.swiped ? pressed : idle) << control;
    }
}

TEST_F(InputControlsTest, AGestureSwipesOnceUntilAFingerLifts) {
    const Vector2 start{400.0f, 300.0f};
    Start(InputTimeline()
              .BeginTouch(2, 0, start)
              .MoveTouch(3, 0, start + Vector2{-40.0f, 0.0f})
              .MoveTouch(4, 0, start + Vector2{60.0f, 0.0f})
              .MoveTouch(5, 0, start + Vector2{60.0f, 90.0f})
              .EndTouch(6, 0)
              .BeginTouch(8, 0, start)
              .MoveTouch(9, 0, start + Vector2{50.0f, 0.0f}));
    RunFrames(9);
    // The swipe in frame 3 uses up the gesture, so the positions 60 right and 90 up of the start
    // are ignored in frames 4 and 5. The lift in frame 6 allows a new swipe, which comes in frame
    // 9.
    EXPECT_EQ(Seen(Left)[2], pressed);
    for (int frame : {3, 4, 5}) {
        EXPECT_FALSE(Seen(Right)[static_cast<size_t>(frame)].down) << frame;
        EXPECT_FALSE(Seen(Jump)[static_cast<size_t>(frame)].down) << frame;
    }
    EXPECT_EQ(Seen(Right)[8], pressed);
}

TEST_F(InputControlsTest, ASwipeHoldsItsControlsForTheDirectionsHoldTime) {
    // Frames of 1/16 s: the right swipe's 0.25 s are reached in the fourth frame from the swipe.
    const Vector2 start{400.0f, 300.0f};
    Start(InputTimeline().BeginTouch(2, 0, start).MoveTouch(3, 0, start + Vector2{40.0f, 0.0f}).EndTouch(4, 0));
    RunFrames(8, 1.0f / 16.0f);
    // The swipe's own frame counts: frames 3 to 6 add up to 4 × 1/16 = 0.25 s, so the up edge
    // comes in frame 6. Lifting the finger in frame 4 does not cut the hold short.
    EXPECT_EQ(Seen(Right), (Frames{idle, idle, pressed, held, held, released, idle, idle}));
    for (Control other : {Left, Jump, Crouch, Look}) EXPECT_EQ(Seen(other), Frames(8, idle)) << other;
}

TEST_F(InputControlsTest, ASwipeHeldWhenTheReaderIsRebuiltReleasesNothingLater) {
    const Vector2 start{400.0f, 300.0f};
    Start(InputTimeline().BeginTouch(2, 0, start).MoveTouch(3, 0, start + Vector2{-40.0f, 0.0f}));
    RunFrames(3);
    ASSERT_TRUE(InputControls::GetControl(Left));
    readerObject->SetActive(false);
    readerObject->SetActive(true);
    // A hold time that outlived the rebuild would give an up edge within these 30 frames. The
    // finger also stays down, 40 left of its start, and must not swipe again.
    RunFrames(30);
    for (size_t frame = 3; frame < 33; ++frame) EXPECT_EQ(Seen(Left)[frame], idle) << frame;
}

TEST_F(InputControlsTest, TouchesOutsideTheUiPressTouchControlsUntilTheLastTouchEnds) {
    Start(InputTimeline()
              .BeginTouch(2, 0, {100.0f, 100.0f})
              .BeginTouch(4, 1, {600.0f, 100.0f})
              .EndTouch(6, 0)
              .EndTouch(8, 1));
    RunFrames(9);
    // Frame 6: finger 0 ends but finger 1, the last touch, is stationary; frame 8 ends it.
    EXPECT_EQ(Seen(Fire), (Frames{idle, pressed, held, pressed, held, held, held, released, idle}));
    EXPECT_EQ(Seen(Look), Frames(9, idle));
}

TEST_F(InputControlsTest, ATouchThatBeginsOnTheUiPressesNoTouchControlButItsEndReleasesThem) {
    // An overlay canvas whose units are pixels, with an image over the lower left 100 x 100.
    Start(InputTimeline()
              .BeginTouch(2, 0, {50.0f, 50.0f})
              .BeginTouch(4, 1, {600.0f, 300.0f})
              .EndTouch(6, 1)
              .EndTouch(7, 0)
              .BeginTouch(9, 0, {600.0f, 300.0f})
              .BeginTouch(10, 1, {50.0f, 50.0f}));
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<Canvas>().scaleWithScreenSize = false;
    GameObject& button = GameObject::Create("Button", &canvas.transform());
    RectTransform& rect = button.AddComponent<RectTransform>();
    rect.setAnchors(Vector2(0.0f));
    rect.setPivot(Vector2(0.0f));
    rect.setSizeDelta({100.0f, 100.0f});
    button.AddComponent<Image>();
    RunFrames(10);
    // Frame 4: the second finger begins off the UI, but the probe looks under the first one.
    // Frame 10: the first finger is off the UI, so the second one's beginning presses.
    EXPECT_EQ(Seen(Fire), (Frames{idle, idle, idle, idle, idle, released, released, idle, pressed, pressed}));
}

TEST_F(InputControlsTest, AReaderWithoutTheUiEventSystemSaysSo) {
    Start(InputTimeline());
    EXPECT_EQ(Log::CountOf(LogLevel::Error), 0u);
    engine.reset();
    engine = std::make_unique<Engine>();
    GameObject& another = GameObject::Create("Reader");
    another.SetActive(false);
    another.AddComponent<InputControls>().inputControlsManager = &catalogue;
    // The message must appear while the reader becomes active, since no frame runs before the log
    // is read.
    another.SetActive(true);
    EXPECT_TRUE(Log::Contains("The scene does not have an object with the component UiEventSystem. Maybe do you have the UI disabled?"));
}

TEST_F(InputControlsTest, WithoutTouchEventsTouchesAndSwipesChangeNothing) {
    catalogue.useTouchOrClickEvents = false;
    const Vector2 start{400.0f, 300.0f};
    Start(InputTimeline().BeginTouch(2, 0, start).MoveTouch(3, 0, start + Vector2{80.0f, 0.0f}).EndTouch(4, 0));
    // With the flag on, the touch would press Fire and the travel of 80 would swipe right; one
    // flag governs both.
    RunFrames(5);
    for (Control control : {Left, Right, Jump, Crouch, Fire}) EXPECT_EQ(Seen(control), Frames(5, idle)) << control;
}

TEST_F(InputControlsTest, FamiliesThatAreOffAreNotRead) {
    catalogue.useInPC = false;
    catalogue.useInJoystick = false;
    Start(InputTimeline().Press(2, "space").Press(2, "joystick button 2").SetAxis(2, "X axis", 1.0f));
    RunFrames(3);
    for (Control control : {Jump, Fire, Right}) EXPECT_EQ(Seen(control), Frames(3, idle)) << control;
}

} // namespace
