#pragma once

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include <SDL2/SDL_events.h>
#include <SDL2/SDL_gamecontroller.h>

#include "platform/core/math.h"
#include "platform/input/input_control.h"
#include "platform/input/input_settings.h"
#include "platform/input/input_source.h"

namespace platform {

class SdlEvents;

/// Turns the SDL events of the window's pump into device state: keyboard, mouse, fingers and
/// up to four joysticks or game controllers, numbered 1 to 4 in the order they connect.
///
/// Game controllers use a fixed layout: buttons 0 A, 1 B, 2 X, 3 Y, 4 left shoulder,
/// 5 right shoulder, 6 back, 7 start, 8 left stick, 9 right stick, 10 guide, 11 to 14 the
/// pad up, down, left, right, 15 misc, 16 to 19 paddles; axes "X axis" and "Y axis" the left
/// stick, "3rd axis" and "4th axis" the right stick, "5th axis" and "6th axis" the left and
/// right triggers (0 to 1), "7th axis" and "8th axis" the pad. Up and right are positive.
/// Other joysticks report their buttons and axes by their own numbers, the second axis turned
/// so that up is positive. Positions are in window pixels, origin bottom left.
class SdlInputSource final : public InputSource {
public:
    SdlInputSource(SdlEvents& pump, const InputSettings& settings);
    ~SdlInputSource() override;
    SdlInputSource(const SdlInputSource&) = delete;
    SdlInputSource& operator=(const SdlInputSource&) = delete;

    void Feed(InputDevices& devices) override;
    /// The window's size in pixels, for events of a window SDL cannot tell about.
    void SetWindowSize(int width, int height);

    const std::shared_ptr<int>& lifeToken() const { return m_life; }

private:
    /// One of the four joystick places.
    struct Pad {
        SDL_JoystickID id = -1;
        bool isController = false;
        SDL_GameController* controller = nullptr;
        SDL_Joystick* joystick = nullptr;
    };

    void Apply(const SDL_Event& event, InputDevices& devices);
    void ApplyControllerButton(const SDL_ControllerButtonEvent& event, InputDevices& devices);
    void ApplyControllerAxis(const SDL_ControllerAxisEvent& event, InputDevices& devices);
    void ApplyJoystickButton(const SDL_JoyButtonEvent& event, InputDevices& devices);
    void ApplyJoystickAxis(const SDL_JoyAxisEvent& event, InputDevices& devices);
    void ApplyFinger(const SDL_TouchFingerEvent& event, InputDevices& devices);
    void OpenController(int deviceIndex);
    void OpenJoystick(int deviceIndex);
    void Close(SDL_JoystickID id, InputDevices& devices);

    /// The place (1 to 4) of a joystick, taking a free one for a joystick not seen before;
    /// 0 when all four are taken.
    int PlaceOf(SDL_JoystickID id, bool isController);
    float Stick(Sint16 value) const;
    Vector2 MousePosition(Uint32 windowId, Sint32 x, Sint32 y);
    Vector2 FingerPosition(Uint32 windowId, float x, float y);
    void MeasureWindow(Uint32 windowId);

    std::shared_ptr<int> m_life = std::make_shared<int>(0);
    std::vector<SDL_Event> m_pending;
    std::array<Pad, joystickCount> m_pads;
    std::unordered_map<SDL_FingerID, int> m_fingers;
    float m_deadZone;
    bool m_controllersReady = false;
    Vector2 m_windowPoints{0.0f};
    Vector2 m_windowPixels{0.0f};
};

} // namespace platform
