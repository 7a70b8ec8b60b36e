#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/reflection.h"

/// Ends the game, when clicked. Meant for desktops: phones and browsers close a game their own way.
class QuitGameButton : public platform::Behaviour {
public:
    static void Reflect(platform::Reflection<QuitGameButton>&) {}

    void OnPointerClick(const platform::PointerEventData& eventData) override;
};
