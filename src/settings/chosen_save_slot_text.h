#pragma once

#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/reflection.h"

/// Shows the save slot played on its object's Text.
class ChosenSaveSlotText : public platform::Behaviour {
public:
    /// A number pattern (`platform::FormatNumber`): "Slot 0" shows "Slot 2".
    std::string textFormat = "Slot 0";

    static void Reflect(platform::Reflection<ChosenSaveSlotText>& r);

    void OnEnable() override;
};
