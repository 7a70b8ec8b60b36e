#include "powers/button_activator_of_power.h"

#include "core/sibling_component.h"
#include "platform/core/registry.h"
#include "powers/player_powers.h"
#include "powers/power_states.h"

void ButtonActivatorOfPower::Reflect(platform::Reflection<ButtonActivatorOfPower>& r) {
    PLATFORM_FIELD(r, powerToActivate);
    PLATFORM_FIELD(r, useTimerToDisable);
    PLATFORM_FIELD(r, checkAmount);
    PLATFORM_FIELD(r, amountToUpdate);
}

bool ButtonActivatorOfPower::IsUsingPower(TarnEnumerations::PowersEnum power) { return powers::IsUsingPower(power); }

void ButtonActivatorOfPower::Start() {
    thisButton = RequireSibling<platform::Button>(*this, "Button", "it cannot be pressed");
    if (platform::Button* button = thisButton.get()) button->onClick.AddListener(*this, [this] { ActivatePower(); });
}

void ButtonActivatorOfPower::Update() {
    if (platform::Button* button = thisButton.get()) button->SetInteractable(!IsUsingPower(powerToActivate));
}

void ButtonActivatorOfPower::ActivatePower() {
    // Checked again here because the flag is refreshed only in `Update` and this method is public.
    if (IsUsingPower(powerToActivate)) return;
    if (PlayerPowers* powers = PlayerPowers::Current()) powers->CallPower(powerToActivate, true, useTimerToDisable, checkAmount, amountToUpdate);
}
