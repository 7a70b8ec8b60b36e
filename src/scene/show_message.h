#pragma once

#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/enum_names.h"
#include "platform/core/handle.h"
#include "platform/core/reflection.h"

namespace platform {
class Text;
}

/// Shows a text panel (a hint, a sign) while the player is in a zone or touches an object, when
/// it leaves, or from the scene's start; with `showForAMoment`, for `timeToDisable` seconds.
class ShowMessage : public platform::Behaviour {
public:
    PLATFORM_NESTED_ENUM(ActivatorOfAction,
        OnCollisionEnter2D = 0,
        OnCollisionExit2D = 1,
        OnCollisionStay2D = 2,
        OnTriggerEnter2D = 3,
        OnTriggerExit2D = 4,
        OnTriggerStay2D = 5,
        WhenObjectStart = 6);

    ActivatorOfAction howToShowMessage = ActivatorOfAction::OnTriggerEnter2D;
    /// The panel.
    platform::Handle<platform::GameObject> objectToEnable;
    platform::Handle<platform::Text> textToChange;
    std::string textToShow;
    /// The text instead on a touch screen, and with a controller, when it names other controls;
    /// empty: `textToShow`.
    std::string textToShowForTouch;
    std::string textToShowForController;
    bool showForAMoment = false;
    /// Seconds.
    float timeToDisable = 0.0f;

    static void Reflect(platform::Reflection<ShowMessage>& r);

    bool startTimer = false;
    float timer = 0.0f;

    void Show();
    void Hide();

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(platform::Collider2D& other) override;
    void OnTriggerExit2D(platform::Collider2D& other) override;
    void OnCollisionEnter2D(platform::Collision2D& collision) override;
    void OnCollisionExit2D(platform::Collision2D& collision) override;

private:
    /// The player (or its mount) began or stopped touching, as an overlap or a contact.
    void PlayerTouched(bool overlap, bool begins);
    bool IsMode(ActivatorOfAction enter, ActivatorOfAction stay) const { return howToShowMessage == enter || howToShowMessage == stay; }
};
