#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "input_test_support.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/input/input.h"

namespace {

using namespace platform;

/// What a button read in one frame: held, down, up.
struct Edges {
    // `held` is the state at the end of the frame, while `down` and `up` tell what happened during
    // it. The three are independent: a press and release in the same frame give {false, true,
    // true}.
    bool held, down, up;
    bool operator==(const Edges&) const = default;
};

// GoogleTest uses this operator to print a failed comparison with named flags instead of raw
// bytes.
std::ostream& operator<<(std::ostream& out, const Edges& e) { return out << "{held " << e.held << ", down " << e.down << ", up " << e.up << "}"; }

class InputTimelineTest : public input_testing::InputTest {
protected:
    /// Runs `frames` frames and reads `name` after each.
    std::vector<Edges> Watch(const std::string& name, int frames) {
        std::vector<Edges> seen;
        for (int i = 0; i < frames; ++i) {
            // The frame runs before the reads, so entry i holds what the (i + 1)th frame of this
            // call showed.
            RunFrames(1);
            seen.push_back({Input::GetKey(name), Input::GetKeyDown(name), Input::GetKeyUp(name)});
        }
        return seen;
    }
};

const Edges idle{false, false, false};
const Edges pressed{true, true, false};
const Edges held{true, false, false};
const Edges released{false, false, true};

TEST_F(InputTimelineTest, ButtonsOfEveryDeviceGiveTheirEdgesOnTheScriptedFrames) {
    struct Case {
        const char* written;
        const char* read;
    };
    // Where the two names differ, the button is written under one name and read under another. A
    // joystick name without a number writes to joystick 1 but reads from any joystick, so
    // "joystick 2 button 7" also answers to "joystick button 7". The left windows and left command
    // names share one key.
    const Case cases[] = {
        {"space", "space"},
        {"left shift", "left shift"},
        {"alpha 1", "alpha 1"},
        {"keypad enter", "keypad enter"},
        {"left windows", "left command"},
        {"mouse 0", "mouse 0"},
        {"mouse 6", "mouse 6"},
        {"joystick button 0", "joystick button 0"},
        {"joystick button 0", "joystick 1 button 0"},
        {"joystick 2 button 7", "joystick 2 button 7"},
        {"joystick 2 button 7", "joystick button 7"},
        {"joystick 4 button 19", "joystick 4 button 19"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.written) + " read as " + c.read);
        // Destroying the old engine first keeps two engines from existing at once, which a plain
        // assignment would cause. It also drops the fixture's module, so the new module is used
        // below instead of `input`.
        engine.reset();
        engine = std::make_unique<Engine>();
        auto& module = engine->AddModule(std::make_unique<InputModule>());
        // Events are placed relative to the current count, so they land on the second and fourth
        // frames that Watch runs, whatever the count is at this point.
        const int64_t start = Time::frameCount();
        InputTimeline timeline;
        timeline.Press(start + 2, c.written).Release(start + 4, c.written);
        module.AddSource(std::make_unique<TimelineInputSource>(std::move(timeline)));
        EXPECT_EQ(Watch(c.read, 5), (std::vector<Edges>{idle, pressed, held, released, idle}));
    }
}

TEST_F(InputTimelineTest, AButtonPressedAndReleasedInOneFrameShowsBothEdgesAndIsNotHeld) {
    Play(InputTimeline().Press(2, "space").Release(2, "space"));
    // The button is already up again when the frame is read, so it is not held although both edges
    // are reported.
    EXPECT_EQ(Watch("space", 3), (std::vector<Edges>{idle, {false, true, true}, idle}));
}

TEST_F(InputTimelineTest, OtherJoysticksButtonsDoNotPressJoystickOne) {
    Play(InputTimeline().Press(1, "joystick 2 button 3"));
    EXPECT_EQ(Watch("joystick 1 button 3", 1), (std::vector<Edges>{idle}));
    // Proves that the press did arrive, so the idle reading for joystick 1 is not just an event
    // that was not played.
    EXPECT_TRUE(Input::GetKey("joystick 2 button 3"));
}

TEST_F(InputTimelineTest, AxesHoldTheirValueAndTheFurthestDeflectedJoystickWins) {
    // The last argument picks the joystick. In frame 3 one joystick stands at 0.5 and joystick 2
    // at -0.8; the larger distance from zero wins and keeps its sign, so the axis reads -0.8. When
    // joystick 2 returns to 0 in frame 4, the 0.5 that was set once in frame 2 shows again.
    Play(InputTimeline().SetAxis(2, "X axis", 0.5f).SetAxis(3, "X axis", -0.8f, 2).SetAxis(4, "X axis", 0.0f, 2).SetAxis(5, "3rd axis", 1.0f));
    std::vector<float> x, third;
    for (int frame = 1; frame <= 5; ++frame) {
        RunFrames(1);
        x.push_back(Input::GetAxis("X axis"));
        third.push_back(Input::GetAxis("3rd axis"));
    }
    EXPECT_EQ(x, (std::vector<float>{0.0f, 0.5f, -0.8f, 0.5f, 0.5f}));
    EXPECT_EQ(third, (std::vector<float>{0.0f, 0.0f, 0.0f, 0.0f, 1.0f}));
}

TEST_F(InputTimelineTest, TouchesGoThroughBeganMovedStationaryEnded) {
    // The touch begins in frame 2, rests in 3, moves in 4 by (30 - 10, 25 - 20) = (20, 5), rests
    // in 5 with its delta back at zero and ends in 6. EndTouch takes no position, so the touch
    // ends where it last was. It is still listed in the frame it ends and gone in frame 7.
    Play(InputTimeline().BeginTouch(2, 0, {10, 20}).MoveTouch(4, 0, {30, 25}).EndTouch(6, 0));
    struct Seen {
        size_t count;
        TouchPhase phase;
        Vector2 position;
        Vector2 delta;
    };
    std::vector<Seen> seen;
    for (int frame = 1; frame <= 7; ++frame) {
        RunFrames(1);
        const auto touches = Input::touches();
        // A row for a frame without touches. Its phase means nothing; the count of 0 tells it
        // apart from a resting touch.
        if (touches.empty()) seen.push_back({0, TouchPhase::Stationary, {}, {}});
        else seen.push_back({touches.size(), touches[0].phase, touches[0].position, touches[0].deltaPosition});
    }
    // Frames count from 1 and the rows from 0, so seen[1] is frame 2.
    ASSERT_EQ(seen.size(), 7u);
    EXPECT_EQ(seen[0].count, 0u);
    EXPECT_EQ(seen[1].phase, TouchPhase::Began);
    EXPECT_EQ(seen[1].position, Vector2(10, 20));
    EXPECT_EQ(seen[2].phase, TouchPhase::Stationary);
    EXPECT_EQ(seen[3].phase, TouchPhase::Moved);
    EXPECT_EQ(seen[3].delta, Vector2(20, 5));
    EXPECT_EQ(seen[4].phase, TouchPhase::Stationary);
    EXPECT_EQ(seen[4].delta, Vector2(0, 0));
    EXPECT_EQ(seen[5].phase, TouchPhase::Ended);
    EXPECT_EQ(seen[5].position, Vector2(30, 25));
    EXPECT_EQ(seen[6].count, 0u);
}

TEST_F(InputTimelineTest, ATapWithinOneFrameBeginsThenEndsInTheNextFrame) {
    // A touch reports one phase per frame, so the end is held back until frame 2. Otherwise a
    // reader would miss either the beginning or the end of the tap.
    Play(InputTimeline().BeginTouch(1, 0, {5, 5}).EndTouch(1, 0));
    RunFrames(1);
    ASSERT_EQ(Input::touches().size(), 1u);
    EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Began);
    RunFrames(1);
    ASSERT_EQ(Input::touches().size(), 1u);
    EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Ended);
    RunFrames(1);
    EXPECT_TRUE(Input::touches().empty());
}

TEST_F(InputTimelineTest, TwoFingersKeepTheOrderTheyCameDownInAndReachTheUiAsPointers) {
    // Finger 1 comes down before finger 0, so a list sorted by finger id would fail the checks
    // below.
    Play(InputTimeline().BeginTouch(1, 1, {50, 60}).BeginTouch(2, 0, {70, 80}).MoveMouse(2, {5, 6}));
    RunFrames(2);
    const auto touches = Input::touches();
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_EQ(touches[0].fingerId, 1);
    EXPECT_EQ(touches[1].fingerId, 0);
    // Touches come first, in the order they came down, and the mouse follows under id -1, which no
    // finger can have because finger ids start at 0.
    const auto pointers = Input::Pointers();
    ASSERT_EQ(pointers.size(), 3u);
    EXPECT_EQ(pointers[0].id, 1);
    EXPECT_EQ(pointers[0].phase, TouchPhase::Stationary);
    EXPECT_EQ(pointers[1].id, 0);
    EXPECT_EQ(pointers[1].phase, TouchPhase::Began);
    EXPECT_EQ(pointers[2].id, -1);
    EXPECT_EQ(pointers[2].position, Vector2(5, 6));
}

TEST_F(InputTimelineTest, TheMousePointerBeginsAndEndsWithTheLeftButton) {
    // The press and release in frame 6 are spread over two frames for the pointer: Began in 6 and
    // Ended in 7. The button itself would show both edges in frame 6, as a key does.
    Play(InputTimeline().MoveMouse(1, {10, 10}).Press(2, "mouse 0").MoveMouse(3, {12, 10}).Release(4, "mouse 0").Press(6, "mouse 0").Release(6, "mouse 0"));
    std::vector<PointerState::Phase> phases;
    for (int frame = 1; frame <= 8; ++frame) {
        RunFrames(1);
        // Without touches the mouse is the first entry. at() throws if the list is empty, so a
        // missing pointer fails the test instead of reading past the end.
        phases.push_back(Input::Pointers().at(0).phase);
    }
    using P = PointerState::Phase;
    EXPECT_EQ(phases, (std::vector<P>{P::Moved, P::Began, P::Moved, P::Ended, P::Stationary, P::Began, P::Ended, P::Stationary}));
}

class MouseAsTouchTest : public input_testing::InputTest {
protected:
    MouseAsTouchTest() : InputTest(mouseAsTouch()) {}

    // Static because it supplies the base class's constructor argument, before any part of the
    // fixture has been built.
    static InputSettings mouseAsTouch() {
        InputSettings settings;
        settings.mouseAsTouch = true;
        return settings;
    }
};

TEST_F(MouseAsTouchTest, TheLeftButtonIsAFingerAndNotASecondPointer) {
    // Moving without the button gives neither a touch nor a pointer. The press in frame 2 carries
    // no position, so the touch begins at (40, 30), where frame 1 left the mouse.
    Play(InputTimeline().MoveMouse(1, {40, 30}).Press(2, "mouse 0").MoveMouse(3, {50, 30}).Release(4, "mouse 0").Press(5, "mouse 1"));
    RunFrames(1);
    EXPECT_TRUE(Input::touches().empty());
    EXPECT_TRUE(Input::Pointers().empty());
    RunFrames(1);
    ASSERT_EQ(Input::touches().size(), 1u);
    EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Began);
    EXPECT_EQ(Input::touches()[0].position, Vector2(40, 30));
    EXPECT_TRUE(Input::GetKeyDown("mouse 0"));
    // The press still reads as "mouse 0", but it is a single pointer; a mouse pointer beside the
    // touch would report the same press twice.
    EXPECT_EQ(Input::Pointers().size(), 1u);
    RunFrames(1);
    EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Moved);
    RunFrames(1);
    EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Ended);
    EXPECT_EQ(Input::touches()[0].position, Vector2(50, 30));
    RunFrames(1);
    EXPECT_TRUE(Input::touches().empty()) << "only the left button is a finger";
}

TEST_F(InputTimelineTest, AnUnknownNameIsOneErrorLineAndReadsAsIdle) {
    RunFrames(1);
    // Repeated reads, as a game makes every frame, must not fill the log.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(Input::GetKey("spce"));
        EXPECT_FALSE(Input::GetKeyDown("spce"));
    }
    EXPECT_EQ(Input::GetAxis("Z axis"), 0.0f);
    EXPECT_FALSE(Input::GetKey("X axis"));
    EXPECT_EQ(Input::GetAxis("space"), 0.0f);
    EXPECT_FALSE(Input::GetKey("Space")) << "names are exact";
    // The six reads of "spce" share one line. "Z axis", "X axis" read as a key, "space" read as an
    // axis and "Space" add one each, which makes 5.
    ASSERT_EQ(Log::CountOf(LogLevel::Error), 5u);
    EXPECT_TRUE(Log::Contains("there is no key or button named \"spce\""));
    EXPECT_TRUE(Log::Contains("there is no joystick axis named \"Z axis\""));
    EXPECT_TRUE(Log::Contains("\"X axis\" is a joystick axis, not a key or button"));
    EXPECT_TRUE(Log::Contains("\"space\" is a key or button, not a joystick axis"));
}

TEST_F(InputTimelineTest, WithoutAnInputModuleEverythingIsIdle) {
    // The fixture's constructor has already installed an input module, so a new engine is needed
    // to have none.
    engine.reset();
    engine = std::make_unique<Engine>();
    RunFrames(1);
    EXPECT_FALSE(Input::GetKey("space"));
    EXPECT_EQ(Input::GetAxis("X axis"), 0.0f);
    EXPECT_TRUE(Input::touches().empty());
    EXPECT_TRUE(Input::Pointers().empty());
    EXPECT_EQ(Log::CountOf(LogLevel::Error), 0u);
}

TEST_F(InputTimelineTest, TheDocumentedExampleFilePlaysAsWritten) {
    InputTimeline timeline;
    std::string error;
    ASSERT_TRUE(InputTimeline::Load(testing_support::FixturePath("input/example.json"), timeline, error)) << error;
    Play(std::move(timeline));
    // The calls add up, so the checks look at frames 1, 30, 40, 70, 75, 90 and 100 of the script.
    // Changing one count shifts every later check.
    RunFrames(1);
    EXPECT_TRUE(Input::GetKeyDown("right"));
    RunFrames(29);
    EXPECT_TRUE(Input::GetKeyDown("space"));
    EXPECT_TRUE(Input::GetKeyDown("joystick 1 button 0"));
    RunFrames(10);
    EXPECT_TRUE(Input::GetKeyUp("right"));
    EXPECT_EQ(Input::GetAxis("X axis"), -1.0f);
    RunFrames(30);
    ASSERT_EQ(Input::touches().size(), 1u);
    EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Began);
    RunFrames(5);
    ASSERT_EQ(Input::touches().size(), 1u);
    EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Ended);
    EXPECT_EQ(Input::touches()[0].position, Vector2(160, 50));
    RunFrames(15);
    EXPECT_TRUE(Input::GetKeyDown("mouse 0"));
    EXPECT_EQ(Input::mousePosition(), Vector2(320, 180));
    RunFrames(10);
    EXPECT_TRUE(Input::GetKeyDown("joystick 2 button 7"));
    EXPECT_EQ(Input::GetAxis("3rd axis"), 0.5f);
}

TEST(InputTimelineFile, BadTimelinesAreOneErrorNamingTheFileAndTheEntry) {
    struct Case {
        const char* document;
        const char* where;
        const char* what;
    };
    // Each row gives a document, the place the message must name and a piece of its explanation.
    // Indices in places count from 0. A touch without an id is touch 0. The last row uses frame 2
    // twice without a frame error: equal frame numbers are accepted and smaller ones are not. It
    // is refused because a touch cannot begin again in the frame that lifted it.
    const Case cases[] = {
        {R"([])", "", "expected an object"},
        {R"({"events": {}})", "", "expected a list \"events\""},
        {R"({"evnts": []})", "field 'evnts'", "unknown field"},
        {R"({"events": [{"press": "space"}]})", "events[0].frame", "missing"},
        {R"({"events": [{"frame": 0, "press": "space"}]})", "events[0].frame", "from 1"},
        {R"({"events": [{"frame": 1.5}]})", "events[0].frame", "from 1"},
        {R"({"events": [{"frame": 3}, {"frame": 2}]})", "events[1].frame", "frame 2 comes after frame 3"},
        {R"({"events": [{"frame": 1, "presss": "space"}]})", "events[0].presss", "unknown field"},
        {R"({"events": [{"frame": 1, "press": "spce"}]})", "events[0].press", "no key or button is named \"spce\""},
        {R"({"events": [{"frame": 1, "release": ["space", "X axis"]}]})", "events[0].release[1]", "\"X axis\" is a joystick axis"},
        {R"({"events": [{"frame": 1, "press": 7}]})", "events[0].press", "expected a key or button name"},
        {R"({"events": [{"frame": 1, "axis": {"Z axis": 1}}]})", "events[0].axis.Z axis", "no joystick axis has this name"},
        {R"({"events": [{"frame": 1, "axis": {"X axis": 1.5}}]})", "events[0].axis.X axis", "from -1 to 1"},
        {R"({"events": [{"frame": 1, "axis": {"space": 1}}]})", "events[0].axis.space", "not an axis"},
        {R"({"events": [{"frame": 1, "joystick": 5, "axis": {"X axis": 1}}]})", "events[0].joystick", "from 1 to 4"},
        {R"({"events": [{"frame": 1, "mouse": [1]}]})", "events[0].mouse", "expected [x, y]"},
        {R"({"events": [{"frame": 1, "touch": {"phase": "began"}}]})", "events[0].touch", "missing \"position\""},
        {R"({"events": [{"frame": 1, "touch": {"phase": "down", "position": [1, 2]}}]})", "events[0].touch.phase", "\"began\", \"moved\" or \"ended\""},
        {R"({"events": [{"frame": 1, "touch": {"id": -1, "phase": "began", "position": [1, 2]}}]})", "events[0].touch.id", "from 0"},
        {R"({"events": [{"frame": 1, "touch": {"phase": "moved", "position": [1, 2]}}]})", "events[0].touch", "touch 0 is not down"},
        {R"({"events": [{"frame": 1, "touch": [{"phase": "began", "position": [1, 2]}, {"phase": "began", "position": [1, 2]}]}]})",
         "events[0].touch[1]", "touch 0 is already down"},
        {R"({"events": [{"frame": 1, "touch": {"phase": "began", "position": [1, 2]}}, {"frame": 2, "touch": {"phase": "ended"}},
                        {"frame": 2, "touch": {"phase": "began", "position": [1, 2]}}]})",
         "events[2].touch", "lifted in this frame"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.document);
        InputTimeline timeline;
        std::string error;
        // Every document is well-formed JSON, so the refusal comes from the timeline's own checks
        // and not from Json::parse.
        EXPECT_FALSE(InputTimeline::Parse(Json::parse(c.document), "input timeline 'run.json'", timeline, error));
        // Searching backwards from position 0 can match only at the very start, so this tests that
        // the message begins with the given name.
        EXPECT_EQ(error.rfind("input timeline 'run.json'", 0), 0u) << error;
        EXPECT_NE(error.find(c.where), std::string::npos) << error;
        EXPECT_NE(error.find(c.what), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << "one line: " << error;
    }
}

TEST(InputTimelineFile, AMissingOrMalformedFileNamesTheFile) {
    InputTimeline timeline;
    std::string error;
    EXPECT_FALSE(InputTimeline::Load("/nonexistent/run.json", timeline, error));
    EXPECT_NE(error.find("/nonexistent/run.json"), std::string::npos) << error;
    // Unlike the rows above, this file is not valid JSON. Load reports the syntax error through
    // its result and message, with the line where reading stopped.
    EXPECT_FALSE(InputTimeline::Load(testing_support::FixturePath("input/malformed.json"), timeline, error));
    EXPECT_NE(error.find("malformed.json: syntax error at line 3"), std::string::npos) << error;
}

// What the hints name follows the last device the player pushed: a stick drifting near its rest
// does not count, and a finger put down by the mouse is the mouse.
TEST_F(InputTimelineTest, TheDeviceInUseIsTheOneLastPushed) {
    Play(InputTimeline()
             .Press(2, "space")
             .SetAxis(3, "X axis", 0.2f)
             .SetAxis(4, "X axis", -0.9f)
             .BeginTouch(5, 0, {10, 20})
             .Press(6, "mouse 0")
             .Press(7, "joystick button 0"));
    std::vector<DeviceInUse> seen;
    for (int frame = 1; frame <= 7; ++frame) {
        RunFrames(1);
        seen.push_back(Input::deviceInUse());
    }
    using enum DeviceInUse;
    EXPECT_EQ(seen, (std::vector<DeviceInUse>{KeysAndMouse, KeysAndMouse, KeysAndMouse, Controller, TouchScreen, KeysAndMouse, Controller}));
}

} // namespace
