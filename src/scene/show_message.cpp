#include "scene/show_message.h"

#include <string_view>

#include "core/player_states.h"
#include "core/tags.h"
#include "input/text_for_the_device_in_use.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/collision2d.h"
#include "platform/ui/text.h"

void ShowMessage::Reflect(platform::Reflection<ShowMessage>& r) {
    PLATFORM_FIELD(r, howToShowMessage);
    PLATFORM_FIELD(r, objectToEnable);
    PLATFORM_FIELD(r, textToChange);
    PLATFORM_FIELD(r, textToShow);
    PLATFORM_FIELD(r, textToShowForTouch);
    PLATFORM_FIELD(r, textToShowForController);
    PLATFORM_FIELD(r, showForAMoment);
    PLATFORM_FIELD(r, timeToDisable);
}

using Mode = ShowMessage::ActivatorOfAction;
using TarnEnumerations::PlayerStatesEnum;

namespace {

// A mount counts only while the player rides it, so an idle one sets nothing off.
bool IsThePlayer(std::string_view tag) {
    return tag == tags::player || (tag == tags::mount && PlayerStates::IsRaised(PlayerStatesEnum::PlayerIsRidingAMount));
}

} // namespace

void ShowMessage::Start() {
    // When both handles are missing, only `objectToEnable` is reported.
    if (!objectToEnable || !textToChange)
        platform::Log::Error("ShowMessage on '" + name() + "': " + (objectToEnable ? "textToChange" : "objectToEnable") +
                             " is not set; the message shows " + (objectToEnable ? "without its text" : "nothing"));
    if (howToShowMessage == Mode::WhenObjectStart) Show();
}

void ShowMessage::Show() {
    if (platform::GameObject* panel = objectToEnable.get()) panel->SetActive(true);
    if (platform::Text* text = textToChange.get())
        text->SetText(TextForTheDeviceInUse::ForDevice(platform::Input::deviceInUse(), textToShow, textToShowForTouch, textToShowForController));
    if (showForAMoment) startTimer = true;
}

void ShowMessage::Hide() {
    if (platform::GameObject* panel = objectToEnable.get()) panel->SetActive(false);
}

void ShowMessage::Update() {
    if (!startTimer) return;
    timer += platform::Time::deltaTime();
    if (timer < timeToDisable) return;
    startTimer = false;
    timer = 0.0f;
    Hide();
}

void ShowMessage::PlayerTouched(bool overlap, bool begins) {
    const Mode enter = overlap ? Mode::OnTriggerEnter2D : Mode::OnCollisionEnter2D;
    const Mode stay = overlap ? Mode::OnTriggerStay2D : Mode::OnCollisionStay2D;
    const Mode exit = overlap ? Mode::OnTriggerExit2D : Mode::OnCollisionExit2D;
    if (begins) {
        // The stay modes need no per-frame callback: showing on entry and hiding on exit covers
        // the time between.
        if (IsMode(enter, stay)) Show();
    } else if (howToShowMessage == exit) {
        Show();
    } else if (IsMode(enter, stay) && !showForAMoment) {
        Hide();
    }
}

void ShowMessage::OnTriggerEnter2D(platform::Collider2D& other) {
    if (IsThePlayer(other.gameObject().tag)) PlayerTouched(true, true);
}
void ShowMessage::OnTriggerExit2D(platform::Collider2D& other) {
    if (IsThePlayer(other.gameObject().tag)) PlayerTouched(true, false);
}
void ShowMessage::OnCollisionEnter2D(platform::Collision2D& collision) {
    if (IsThePlayer(collision.gameObject().tag)) PlayerTouched(false, true);
}
void ShowMessage::OnCollisionExit2D(platform::Collision2D& collision) {
    if (IsThePlayer(collision.gameObject().tag)) PlayerTouched(false, false);
}
