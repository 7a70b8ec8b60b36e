#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/reflection.h"

/// While enabled every UI text is drawn in pure white or black with an outline in the other
/// (`platform::ReadingStyle`). The game options switch it, so the choice is stored and applied
/// at every start; its object going away leaves the texts as they are.
class HighContrastText : public platform::Behaviour {
public:
    static void Reflect(platform::Reflection<HighContrastText>& r);

    void OnEnable() override;
    void OnDisable() override;
};
