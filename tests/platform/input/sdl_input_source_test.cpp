/*
 * Sends hand-made SDL events to an SdlInputSource and checks the keys, axes, pointers and touches
 * that Input then reports. The source listens to the fixture's own pump, so no real device is
 * needed. Frame hands its events to the pump in order and then runs one engine frame, so
 * everything passed in one call belongs to the same frame. SDL measures y from the top of the
 * window and Input from the bottom, so expected positions are flipped.
 */
#include <SDL2/SDL.h>

#include "input_test_support.h"
#include "platform/input/input.h"
#include "platform/input/sdl_input_source.h"
#include "platform/sdl/sdl_events.h"

namespace {

using namespace platform;

// Pixels run from 0 to 639 and from 0 to 359, which is why expected positions use the size minus
// 1.
constexpr int windowWidth = 640;
constexpr int windowHeight = 360;

/// SDL events made up by the test reach the input devices through a real pump's listeners.
class SdlInputSourceTest : public input_testing::InputTest {
protected:
    explicit SdlInputSourceTest(InputSettings settings = {}) : InputTest(settings) {
        // The base class has installed the module by now, so the source gets the same settings as
        // the module.
        auto source = std::make_unique<SdlInputSource>(pump, input.settings());
        // Set before the first event, because flipping y and scaling finger positions both depend
        // on the window size.
        source->SetWindowSize(windowWidth, windowHeight);
        input.AddSource(std::move(source));
    }

    /// Delivers the events as one frame's worth of the pump.
    void Frame(std::initializer_list<SDL_Event> events) {
        for (const SDL_Event& event : events) pump.events.Invoke(event);
        RunFrames(1);
    }

    // SDL key events carry their direction twice, in the type and in the state, and both are
    // filled so that they agree. A `repeat` other than 0 marks a key-down sent because the key is
    // being held.
    static SDL_Event Key(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
        SDL_Event event{};
        event.type = type;
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.repeat = repeat;
        event.key.keysym.sym = key;
        return event;
    }
    // `which` names the mouse that sent the event; SDL_TOUCH_MOUSEID there marks an event that SDL
    // made from a finger.
    static SDL_Event MouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
        SDL_Event event{};
        event.type = type;
        event.button.which = which;
        event.button.button = button;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.x = x;
        event.button.y = y;
        return event;
    }
    static SDL_Event MouseMotion(int x, int y) {
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion.x = x;
        event.motion.y = y;
        return event;
    }
    // `which` is SDL's instance id, not a place in the list of joysticks: 42 and 43 below become
    // joysticks 1 and 2.
    static SDL_Event ControllerButton(Uint32 type, SDL_JoystickID which, SDL_GameControllerButton button) {
        SDL_Event event{};
        event.type = type;
        event.cbutton.which = which;
        event.cbutton.button = static_cast<Uint8>(button);
        event.cbutton.state = type == SDL_CONTROLLERBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        return event;
    }
    static SDL_Event ControllerAxis(SDL_JoystickID which, SDL_GameControllerAxis axis, Sint16 value) {
        SDL_Event event{};
        event.type = SDL_CONTROLLERAXISMOTION;
        event.caxis.which = which;
        event.caxis.axis = static_cast<Uint8>(axis);
        event.caxis.value = value;
        return event;
    }
    static SDL_Event JoystickButton(Uint32 type, SDL_JoystickID which, Uint8 button) {
        SDL_Event event{};
        event.type = type;
        event.jbutton.which = which;
        event.jbutton.button = button;
        event.jbutton.state = type == SDL_JOYBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        return event;
    }
    // For a removal SDL puts the instance id in `which`, so it matches the id used in the button
    // and axis events.
    static SDL_Event Removed(SDL_JoystickID which) {
        SDL_Event event{};
        event.type = SDL_CONTROLLERDEVICEREMOVED;
        event.cdevice.which = which;
        return event;
    }
    // SDL gives x and y as fractions of the window from the top left, 0 to 1, not as pixels. The
    // device tells real fingers from those made from the mouse, which carry SDL_MOUSE_TOUCHID.
    static SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID device = 1) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.touchId = device;
        event.tfinger.fingerId = finger;
        event.tfinger.x = x;
        event.tfinger.y = y;
        return event;
    }

    SdlEvents pump;
};

TEST_F(SdlInputSourceTest, KeysArriveUnderTheirNames) {
    struct Case {
        SDL_Keycode key;
        const char* name;
    };
    const Case cases[] = {
        {SDLK_SPACE, "space"},         {SDLK_LSHIFT, "left shift"},      {SDLK_1, "alpha 1"},
        {SDLK_a, "a"},                 {SDLK_RETURN, "return"},          {SDLK_KP_0, "keypad 0"},
        {SDLK_KP_ENTER, "keypad enter"}, {SDLK_LEFT, "left"},            {SDLK_F15, "f15"},
        {SDLK_QUOTEDBL, "double quote"}, {SDLK_BACKQUOTE, "back quote"}, {SDLK_NUMLOCKCLEAR, "numlock"},
        {SDLK_LGUI, "left windows"},   {SDLK_RGUI, "right apple"},       {SDLK_PAUSE, "break"},
        {SDLK_APPLICATION, "menu"},    {SDLK_PRINTSCREEN, "print"},      {SDLK_MODE, "alt gr"},
    };
    // Each key is pressed, repeated and released over three frames, so none is still held when the
    // next row starts.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Frame({Key(SDL_KEYDOWN, c.key)});
        EXPECT_TRUE(Input::GetKeyDown(c.name));
        EXPECT_TRUE(Input::GetKey(c.name));
        Frame({Key(SDL_KEYDOWN, c.key, 1)});
        EXPECT_FALSE(Input::GetKeyDown(c.name)) << "a key repeat is not a press";
        EXPECT_TRUE(Input::GetKey(c.name));
        Frame({Key(SDL_KEYUP, c.key)});
        EXPECT_TRUE(Input::GetKeyUp(c.name));
        EXPECT_FALSE(Input::GetKey(c.name));
    }
}

TEST_F(SdlInputSourceTest, MouseButtonsAndPositionFromTheBottomLeft) {
    // SDL numbers the buttons left, middle, right, while Input counts left, right, middle from 0.
    // The right button is therefore "mouse 1" and the middle one "mouse 2".
    Frame({MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 10, 20)});
    EXPECT_TRUE(Input::GetKeyDown("mouse 1"));
    EXPECT_FALSE(Input::GetKey("mouse 0"));
    // Row 20 from the top is 360 - 1 - 20 = 339 from the bottom. The press alone places the mouse;
    // no motion event came before it.
    EXPECT_EQ(Input::mousePosition(), Vector2(10, windowHeight - 1 - 20));
    Frame({MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20), MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 10, 20),
           MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1, 10, 20)});
    EXPECT_TRUE(Input::GetKeyDown("mouse 0"));
    EXPECT_TRUE(Input::GetKeyDown("mouse 2"));
    EXPECT_TRUE(Input::GetKeyDown("mouse 3"));
    EXPECT_TRUE(Input::GetKey("mouse 1"));
    Frame({MouseMotion(0, 0)});
    EXPECT_EQ(Input::mousePosition(), Vector2(0, windowHeight - 1));
}

TEST_F(SdlInputSourceTest, MouseEventsMadeUpFromFingersAreNotTheMouse) {
    // SDL can send a mouse event beside the finger event for the same touch. Taking both would
    // count one finger twice.
    Frame({MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20, SDL_TOUCH_MOUSEID)});
    EXPECT_FALSE(Input::GetKey("mouse 0"));
    EXPECT_TRUE(Input::Pointers().empty());
}

TEST_F(SdlInputSourceTest, ControllersArePlacedInTheOrderTheyAppearWithAFixedLayout) {
    // Neither id has been seen before, so the first events decide the places: 42 becomes joystick
    // 1 and 43 joystick 2.
    Frame({ControllerButton(SDL_CONTROLLERBUTTONDOWN, 42, SDL_CONTROLLER_BUTTON_A),
           ControllerButton(SDL_CONTROLLERBUTTONDOWN, 43, SDL_CONTROLLER_BUTTON_START)});
    EXPECT_TRUE(Input::GetKeyDown("joystick button 0"));
    EXPECT_TRUE(Input::GetKeyDown("joystick 1 button 0"));
    EXPECT_TRUE(Input::GetKeyDown("joystick 2 button 7"));
    EXPECT_FALSE(Input::GetKey("joystick 1 button 7"));

    // SDL counts up as negative, so the sign is turned. Dividing -32768 by 32767 goes slightly
    // past 1 in size, yet the axis must read exactly 1. The 1000 is about 0.03 of the full range,
    // below the dead zone of 0.15, and reads as 0.
    Frame({ControllerAxis(42, SDL_CONTROLLER_AXIS_LEFTY, -32768), ControllerAxis(42, SDL_CONTROLLER_AXIS_LEFTX, 1000),
           ControllerAxis(43, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767), ControllerAxis(43, SDL_CONTROLLER_AXIS_RIGHTX, 32767)});
    EXPECT_EQ(Input::GetAxis("Y axis"), 1.0f) << "pushing the stick up is positive";
    EXPECT_EQ(Input::GetAxis("X axis"), 0.0f) << "inside the dead zone";
    // These two values come from the second controller, although the axis name gives no joystick
    // number.
    EXPECT_EQ(Input::GetAxis("6th axis"), 1.0f);
    EXPECT_EQ(Input::GetAxis("3rd axis"), 1.0f);

    Frame({ControllerAxis(42, SDL_CONTROLLER_AXIS_LEFTX, 16384)});
    // The range from 0.15 to 1 is stretched over 0 to 1, so the axis leaves the dead zone without
    // a jump. Here 0.5 becomes 0.35 / 0.85, about 0.41.
    EXPECT_NEAR(Input::GetAxis("X axis"), (16384.0f / 32767.0f - 0.15f) / 0.85f, 1e-5f) << "scaled beyond the dead zone";

    // A direction on the pad is both a button and an axis: left presses button 13 and pulls the
    // 7th axis to -1.
    Frame({ControllerButton(SDL_CONTROLLERBUTTONDOWN, 42, SDL_CONTROLLER_BUTTON_DPAD_LEFT)});
    EXPECT_TRUE(Input::GetKeyDown("joystick 1 button 13"));
    EXPECT_EQ(Input::GetAxis("7th axis"), -1.0f);
    Frame({ControllerButton(SDL_CONTROLLERBUTTONUP, 42, SDL_CONTROLLER_BUTTON_DPAD_LEFT)});
    EXPECT_EQ(Input::GetAxis("7th axis"), 0.0f);
}

TEST_F(SdlInputSourceTest, AControllerThatGoesAwayReleasesItsButtonsAndFreesItsPlace) {
    Frame({ControllerButton(SDL_CONTROLLERBUTTONDOWN, 42, SDL_CONTROLLER_BUTTON_B), ControllerAxis(42, SDL_CONTROLLER_AXIS_LEFTX, 32767)});
    // No button-up or centring event is sent, so the release and the zero axis have to follow from
    // the removal itself. Without them the button would stay held.
    Frame({Removed(42)});
    EXPECT_TRUE(Input::GetKeyUp("joystick 1 button 1"));
    EXPECT_FALSE(Input::GetKey("joystick 1 button 1"));
    EXPECT_EQ(Input::GetAxis("X axis"), 0.0f);
    // A new id takes the place that 42 left, so the game still sees joystick 1.
    Frame({ControllerButton(SDL_CONTROLLERBUTTONDOWN, 44, SDL_CONTROLLER_BUTTON_Y)});
    EXPECT_TRUE(Input::GetKeyDown("joystick 1 button 3"));
}

TEST_F(SdlInputSourceTest, OtherJoysticksUseTheirOwnButtonNumbers) {
    // A plain joystick event has no controller layout to follow, so SDL's button 12 stays button
    // 12.
    Frame({JoystickButton(SDL_JOYBUTTONDOWN, 50, 12)});
    EXPECT_TRUE(Input::GetKeyDown("joystick 1 button 12"));
    EXPECT_TRUE(Input::GetKeyDown("joystick button 12"));
    Frame({JoystickButton(SDL_JOYBUTTONUP, 50, 12)});
    EXPECT_TRUE(Input::GetKeyUp("joystick button 12"));
}

TEST_F(SdlInputSourceTest, FingersBecomeTouchesInScreenPixelsFromTheBottomLeft) {
    // SDL's finger id 9001 becomes finger 0. A quarter of the way down is three quarters up, so
    // the position is (0.5 * 639, 0.75 * 359) = (319.5, 269.25).
    Frame({Finger(SDL_FINGERDOWN, 9001, 0.5f, 0.25f)});
    ASSERT_EQ(Input::touches().size(), 1u);
    const Touch first = Input::touches()[0];
    EXPECT_EQ(first.fingerId, 0);
    EXPECT_EQ(first.phase, TouchPhase::Began);
    EXPECT_NEAR(first.position.x, 0.5f * (windowWidth - 1), 1e-3f);
    EXPECT_NEAR(first.position.y, 0.75f * (windowHeight - 1), 1e-3f);

    // The fraction (0, 1) is the bottom left corner, which is pixel (0, 0) for Input. The second
    // finger gets the next free number, 1.
    Frame({Finger(SDL_FINGERDOWN, 77, 0.0f, 1.0f), Finger(SDL_FINGERMOTION, 9001, 0.6f, 0.25f)});
    ASSERT_EQ(Input::touches().size(), 2u);
    EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Moved);
    EXPECT_EQ(Input::touches()[1].fingerId, 1);
    EXPECT_EQ(Input::touches()[1].position, Vector2(0, 0));

    Frame({Finger(SDL_FINGERUP, 9001, 0.6f, 0.25f)});
    EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Ended);
    EXPECT_EQ(Input::touches()[1].phase, TouchPhase::Stationary);
    // Finger 0 was still listed in the frame it ended, and its number is free from this frame on.
    // The new finger takes 0 but stands second, because the list follows arrival and not the
    // number.
    Frame({Finger(SDL_FINGERDOWN, 555, 0.1f, 0.1f)});
    ASSERT_EQ(Input::touches().size(), 2u);
    EXPECT_EQ(Input::touches()[1].fingerId, 0) << "the lowest free number is used again";
}

TEST_F(SdlInputSourceTest, FingersMadeUpFromTheMouseAreIgnored) {
    // The reverse of a mouse event made from a finger: accepting it would turn a mouse click into
    // a touch even with mouseAsTouch off.
    Frame({Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID)});
    EXPECT_TRUE(Input::touches().empty());
}

class SdlMouseAsTouchTest : public SdlInputSourceTest {
protected:
    SdlMouseAsTouchTest() : SdlInputSourceTest(settings()) {}
    // Static because it is called for the base class's constructor argument, before the fixture
    // exists.
    static InputSettings settings() {
        InputSettings settings;
        settings.mouseAsTouch = true;
        return settings;
    }
};

TEST_F(SdlMouseAsTouchTest, TheLeftButtonTouchesWhereTheMouseIs) {
    // Row 59 from the top is 360 - 1 - 59 = 300 from the bottom, the same as windowHeight - 60.
    Frame({MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 59)});
    ASSERT_EQ(Input::touches().size(), 1u);
    EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Began);
    EXPECT_EQ(Input::touches()[0].position, Vector2(100, windowHeight - 60));
    // The motion and the release share a frame. The phase is Ended and not Moved, but the touch
    // still ends at the new position (120, 300).
    Frame({MouseMotion(120, 59), MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 120, 59)});
    EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Ended);
    EXPECT_EQ(Input::touches()[0].position, Vector2(120, windowHeight - 60));
}

} // namespace
