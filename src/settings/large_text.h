#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/reflection.h"

/// While enabled every UI text is shown larger, by `scale`. The game options switch it, so the
/// choice is stored and applied at every start; its object going away leaves the texts as they are.
class LargeText : public platform::Behaviour {
public:
    /// How many times the designed font size.
    float scale = 1.2f;

    static void Reflect(platform::Reflection<LargeText>& r);

    void OnEnable() override;
    void OnDisable() override;
};
