#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/reflection.h"

/// While enabled the game fills the display; switched off it plays in a window. The game
/// options switch it, so the choice is stored and applied at every start; its object going away
/// (a scene load replacing the options' manager) leaves the display as it is.
class FullscreenWindow : public platform::Behaviour {
public:
    static void Reflect(platform::Reflection<FullscreenWindow>& r);

    void OnEnable() override;
    void OnDisable() override;
};
