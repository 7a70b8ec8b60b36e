/*
 * Queues the SDL events the pump hands out and, on each Feed, turns them in order of arrival into
 * calls on InputDevices. Apply picks a handler by event type; the handlers translate SDL's
 * numbers, signs and coordinates into the ones the devices use. Joystick and controller events go
 * through PlaceOf, which ties an SDL instance id to one of the places in m_pads until Close frees
 * it. Positions rest on the window sizes last measured, which are refreshed before a position is
 * worked out.
 */
#include "platform/input/sdl_input_source.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/log.h"
#include "platform/input/input_devices.h"
#include "platform/input/sdl_key_map.h"
#include "platform/sdl/sdl_events.h"

namespace platform {

namespace {

// The four pad directions must stay consecutive, from padUp to padRight: ApplyControllerButton
// recognises them by that range.
constexpr int padUp = 11, padDown = 12, padLeft = 13, padRight = 14;
constexpr int padAxisX = 6, padAxisY = 7;

/// The button number of a game controller button, or −1.
int controllerButton(Uint8 button) {
    // SDL's own numbers cannot be passed through, since they run in another order: SDL counts back
    // as 4 and the left shoulder as 9. Buttons without a case, such as a touchpad click, give −1
    // and are dropped by the caller.
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return 0;
    case SDL_CONTROLLER_BUTTON_B: return 1;
    case SDL_CONTROLLER_BUTTON_X: return 2;
    case SDL_CONTROLLER_BUTTON_Y: return 3;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return 4;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return 5;
    case SDL_CONTROLLER_BUTTON_BACK: return 6;
    case SDL_CONTROLLER_BUTTON_START: return 7;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: return 8;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return 9;
    case SDL_CONTROLLER_BUTTON_GUIDE: return 10;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return padUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return padDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return padLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return padRight;
    case SDL_CONTROLLER_BUTTON_MISC1: return 15;
    case SDL_CONTROLLER_BUTTON_PADDLE1: return 16;
    case SDL_CONTROLLER_BUTTON_PADDLE2: return 17;
    case SDL_CONTROLLER_BUTTON_PADDLE3: return 18;
    case SDL_CONTROLLER_BUTTON_PADDLE4: return 19;
    default: return -1;
    }
}

/// The axis number of a game controller axis and whether SDL's sign is turned (SDL's sticks
/// are positive downwards), or −1.
std::pair<int, bool> controllerAxis(Uint8 axis) {
    // Triggers are not turned: SDL reports them from 0 to 32767, so they come out of Stick as 0 to
    // 1.
    switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX: return {0, false};
    case SDL_CONTROLLER_AXIS_LEFTY: return {1, true};
    case SDL_CONTROLLER_AXIS_RIGHTX: return {2, false};
    case SDL_CONTROLLER_AXIS_RIGHTY: return {3, true};
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT: return {4, false};
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: return {5, false};
    default: return {-1, false};
    }
}

/// SDL's name texts may be missing.
std::string text(const char* name) { return name ? name : ""; }

bool held(const InputDevices& devices, int place, int button) {
    return devices.button({InputControl::Kind::JoystickButton, static_cast<uint8_t>(place), static_cast<uint8_t>(button)}).held;
}

} // namespace

// The subscription only copies events into m_pending, because no InputDevices is at hand until
// Feed. Failing to start the controller subsystem is a warning, not an error: keyboard, mouse and
// touch events are still handled.
SdlInputSource::SdlInputSource(SdlEvents& pump, const InputSettings& settings) : m_deadZone(settings.joystickDeadZone) {
    m_controllersReady = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!m_controllersReady) Log::Warning(std::string("Input: game controllers are not available: ") + SDL_GetError());
    pump.events.Subscribe(*this, [this](const SDL_Event& event) { m_pending.push_back(event); });
}

// Handles are closed before the subsystem that owns them is shut down, and it is shut down only if
// the constructor started it, as SDL counts the starts.
SdlInputSource::~SdlInputSource() {
    for (Pad& pad : m_pads) {
        if (pad.controller) SDL_GameControllerClose(pad.controller);
        if (pad.joystick) SDL_JoystickClose(pad.joystick);
    }
    if (m_controllersReady) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// Takes points and pixels as equal, a scale of 1, until MeasureWindow finds the real sizes.
void SdlInputSource::SetWindowSize(int width, int height) {
    m_windowPoints = Vector2(static_cast<float>(width), static_cast<float>(height));
    m_windowPixels = m_windowPoints;
}

void SdlInputSource::Feed(InputDevices& devices) {
    for (const SDL_Event& event : m_pending) Apply(event, devices);
    m_pending.clear();
}

void SdlInputSource::Apply(const SDL_Event& event, InputDevices& devices) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // SDL repeats key-down events while a key is held; only the real press and release count.
        // A key that is not in the map arrives as −1.
        if (!event.key.repeat) devices.SetKey(KeyFromSdl(event.key.keysym.sym), event.type == SDL_KEYDOWN);
        break;
    case SDL_MOUSEMOTION:
        // Mouse events SDL makes up from fingers are already touches.
        if (event.motion.which != SDL_TOUCH_MOUSEID) devices.MoveMouse(MousePosition(event.motion.windowID, event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.which == SDL_TOUCH_MOUSEID) break;
        // The pointer is moved first, so that the press or release happens where the click was,
        // even if no motion event came before it.
        devices.MoveMouse(MousePosition(event.button.windowID, event.button.x, event.button.y));
        devices.SetMouseButton(MouseButtonFromSdl(event.button.button), event.type == SDL_MOUSEBUTTONDOWN);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: ApplyFinger(event.tfinger, devices); break;
    // SDL's "added" events carry a device index and its "removed" events an instance id, so the
    // same field means different things to the Open methods and to Close.
    case SDL_CONTROLLERDEVICEADDED: OpenController(event.cdevice.which); break;
    case SDL_JOYDEVICEADDED: OpenJoystick(event.jdevice.which); break;
    case SDL_CONTROLLERDEVICEREMOVED: Close(event.cdevice.which, devices); break;
    case SDL_JOYDEVICEREMOVED: Close(event.jdevice.which, devices); break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: ApplyControllerButton(event.cbutton, devices); break;
    case SDL_CONTROLLERAXISMOTION: ApplyControllerAxis(event.caxis, devices); break;
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP: ApplyJoystickButton(event.jbutton, devices); break;
    case SDL_JOYAXISMOTION: ApplyJoystickAxis(event.jaxis, devices); break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            // The event's size serves when SDL does not know the window. The measuring must come
            // second: in the other order the size in points would overwrite the pixel size on a
            // high-density display.
            SetWindowSize(event.window.data1, event.window.data2);
            MeasureWindow(event.window.windowID);
        }
        break;
    default: break;
    }
}

void SdlInputSource::ApplyFinger(const SDL_TouchFingerEvent& event, InputDevices& devices) {
    // Fingers SDL makes up from the mouse: the mouse is handled as a mouse (and, when so set, a finger).
    if (event.touchId == SDL_MOUSE_TOUCHID) return;
    const Vector2 position = FingerPosition(event.windowID, event.x, event.y);
    if (event.type == SDL_FINGERDOWN) {
        // SDL's finger ids can be large and arbitrary, so m_fingers maps each to the small number
        // the devices use. The free number is asked for before the touch begins, and the map entry
        // lives until the finger lifts.
        const int fingerId = devices.FreeFingerId();
        m_fingers[event.fingerId] = fingerId;
        devices.BeginTouch(fingerId, position);
        return;
    }
    const auto found = m_fingers.find(event.fingerId);
    // A finger whose landing was not seen has no number here, so its motion and lifting are
    // ignored.
    if (found == m_fingers.end()) return;
    if (event.type == SDL_FINGERMOTION) {
        devices.MoveTouch(found->second, position);
    } else {
        devices.EndTouch(found->second, position);
        m_fingers.erase(found);
    }
}

void SdlInputSource::ApplyControllerButton(const SDL_ControllerButtonEvent& event, InputDevices& devices) {
    // PlaceOf may claim a free place as a side effect, so a controller gets its number at its
    // first event even if it has not been opened through OpenController.
    const int place = PlaceOf(event.which, true);
    const int button = controllerButton(event.button);
    if (place == 0 || button < 0) return;
    devices.SetJoystickButton(place, button, event.state == SDL_PRESSED);
    if (button >= padUp && button <= padRight) {
        // The button is set above because the pad axes are worked out from the held states read
        // back here. Right alone gives 1 − 0 = 1; right and left together give 0; letting go of
        // right then gives −1.
        devices.SetJoystickAxis(place, padAxisX, float(held(devices, place, padRight)) - float(held(devices, place, padLeft)));
        devices.SetJoystickAxis(place, padAxisY, float(held(devices, place, padUp)) - float(held(devices, place, padDown)));
    }
}

void SdlInputSource::ApplyControllerAxis(const SDL_ControllerAxisEvent& event, InputDevices& devices) {
    const int place = PlaceOf(event.which, true);
    const auto [axis, turned] = controllerAxis(event.axis);
    if (place == 0 || axis < 0) return;
    const float value = Stick(event.value);
    // A stick pushed fully up sends −32768, which Stick makes −1 and the turn makes 1.
    devices.SetJoystickAxis(place, axis, turned ? -value : value);
}

void SdlInputSource::ApplyJoystickButton(const SDL_JoyButtonEvent& event, InputDevices& devices) {
    // An opened controller also sends raw joystick events. Handling them too would report each
    // press twice, under the raw numbering as well as the fixed layout.
    if (SDL_GameControllerFromInstanceID(event.which)) return;
    if (const int place = PlaceOf(event.which, false)) devices.SetJoystickButton(place, event.button, event.state == SDL_PRESSED);
}

void SdlInputSource::ApplyJoystickAxis(const SDL_JoyAxisEvent& event, InputDevices& devices) {
    if (SDL_GameControllerFromInstanceID(event.which)) return;
    const int place = PlaceOf(event.which, false);
    if (place == 0) return;
    const float value = Stick(event.value);
    // Raw axes have no known layout, so only axis 1 is turned, and the dead zone applies to every
    // one of them.
    devices.SetJoystickAxis(place, event.axis, event.axis == 1 ? -value : value);
}

float SdlInputSource::Stick(Sint16 raw) const {
    // Dividing by 32767 makes the lowest raw value, −32768, slightly less than −1, hence the
    // clamp.
    const float value = std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f);
    const float size = std::abs(value);
    if (size <= m_deadZone) return 0.0f;
    // What lies beyond the dead zone is spread over the full range, so the value starts from 0 at
    // its edge instead of jumping. With a dead zone of 0.2, a deflection of −0.6 becomes −(0.6 −
    // 0.2) / 0.8 = −0.5. A dead zone of 1 never reaches this division, because every size has
    // returned 0 above.
    return std::copysign((size - m_deadZone) / (1.0f - m_deadZone), value);
}

int SdlInputSource::PlaceOf(SDL_JoystickID id, bool isController) {
    // All places are searched for the id before a free one is taken; otherwise a known joystick at
    // place 3 would get a second place once place 1 became free.
    for (size_t i = 0; i < m_pads.size(); ++i) {
        if (m_pads[i].id != id) continue;
        // The mark is only ever set, not cleared: a joystick first seen through raw events becomes
        // a controller at its first controller event and keeps its place.
        m_pads[i].isController = m_pads[i].isController || isController;
        // A joystick already taken as a controller sends its raw events too: those are ignored.
        if (m_pads[i].isController && !isController) return 0;
        return static_cast<int>(i) + 1;
    }
    for (size_t i = 0; i < m_pads.size(); ++i) {
        // An id of −1 marks a free place. The lowest is taken, so a newcomer gets the number of a
        // joystick that was unplugged.
        if (m_pads[i].id != -1) continue;
        m_pads[i] = Pad{id, isController, nullptr, nullptr};
        return static_cast<int>(i) + 1;
    }
    return 0;
}

void SdlInputSource::OpenController(int deviceIndex) {
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        Log::Warning(std::string("Input: a game controller could not be opened: ") + SDL_GetError());
        return;
    }
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    const int place = PlaceOf(id, true);
    if (place == 0) {
        Log::Info("Input: four joysticks are already connected; the controller \"" + text(SDL_GameControllerName(controller)) +
                  "\" is not used");
        // No place holds this handle, so it has to be closed here.
        SDL_GameControllerClose(controller);
        return;
    }
    Pad& pad = m_pads[place - 1];
    // A place that already has a controller has the same id. SDL counts repeated opens of one
    // device, so closing the earlier handle keeps this to a single open for the one close in
    // Close.
    if (pad.controller) SDL_GameControllerClose(pad.controller);
    pad.controller = controller;
    Log::Info("Input: controller \"" + text(SDL_GameControllerName(controller)) + "\" is joystick " + std::to_string(place));
}

void SdlInputSource::OpenJoystick(int deviceIndex) {
    // SDL announces a game controller as a joystick too; that one is left to OpenController.
    if (SDL_IsGameController(deviceIndex)) return;
    SDL_Joystick* joystick = SDL_JoystickOpen(deviceIndex);
    if (!joystick) {
        Log::Warning(std::string("Input: a joystick could not be opened: ") + SDL_GetError());
        return;
    }
    const int place = PlaceOf(SDL_JoystickInstanceID(joystick), false);
    if (place == 0) {
        Log::Info("Input: four joysticks are already connected; the joystick \"" + text(SDL_JoystickName(joystick)) +
                  "\" is not used");
        SDL_JoystickClose(joystick);
        return;
    }
    Pad& pad = m_pads[place - 1];
    if (pad.joystick) SDL_JoystickClose(pad.joystick);
    pad.joystick = joystick;
    Log::Info("Input: joystick \"" + text(SDL_JoystickName(joystick)) + "\" is joystick " + std::to_string(place));
}

void SdlInputSource::Close(SDL_JoystickID id, InputDevices& devices) {
    for (size_t i = 0; i < m_pads.size(); ++i) {
        Pad& pad = m_pads[i];
        if (pad.id != id) continue;
        // Releasing comes first, so that nothing stays held on a joystick that is gone. Resetting
        // the pad then frees the place, while the other joysticks keep their numbers. If a
        // controller's second removal event follows, its id matches no place and nothing happens.
        devices.ReleaseJoystick(static_cast<int>(i) + 1);
        if (pad.controller) SDL_GameControllerClose(pad.controller);
        if (pad.joystick) SDL_JoystickClose(pad.joystick);
        pad = Pad{};
    }
}

void SdlInputSource::MeasureWindow(Uint32 windowId) {
    SDL_Window* window = windowId ? SDL_GetWindowFromID(windowId) : nullptr;
    // For an unknown window the last sizes stay in use.
    if (!window) return;
    int width = 0, height = 0, pixelWidth = 0, pixelHeight = 0;
    SDL_GetWindowSize(window, &width, &height);
    SDL_GetWindowSizeInPixels(window, &pixelWidth, &pixelHeight);
    m_windowPoints = Vector2(static_cast<float>(width), static_cast<float>(height));
    m_windowPixels = Vector2(static_cast<float>(pixelWidth), static_cast<float>(pixelHeight));
}

Vector2 SdlInputSource::MousePosition(Uint32 windowId, Sint32 x, Sint32 y) {
    MeasureWindow(windowId);
    const Vector2 scale(m_windowPoints.x > 0 ? m_windowPixels.x / m_windowPoints.x : 1.0f,
                        m_windowPoints.y > 0 ? m_windowPixels.y / m_windowPoints.y : 1.0f);
    // SDL counts mouse positions in points from the top left. In a window of 800 × 600 points and
    // 1600 × 1200 pixels, the point (100, 50) becomes x = 200 and y = 1200 − 1 − 100 = 1099. The
    // scale falls back to 1 where a size is 0, to avoid dividing by it.
    return {static_cast<float>(x) * scale.x, m_windowPixels.y - 1.0f - static_cast<float>(y) * scale.y};
}

Vector2 SdlInputSource::FingerPosition(Uint32 windowId, float x, float y) {
    MeasureWindow(windowId);
    // SDL gives finger positions as fractions from 0 to 1, measured from the top. At 1200 pixels
    // high, 0 becomes 1199 and 1 becomes 0. The lower bound keeps a window without a size from
    // giving negative positions.
    return {x * std::max(m_windowPixels.x - 1.0f, 0.0f), (1.0f - y) * std::max(m_windowPixels.y - 1.0f, 0.0f)};
}

} // namespace platform
