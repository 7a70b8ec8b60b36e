#pragma once

#include "platform/core/behaviour.h"

/// A UI button that forgets the save point of the level that is open when clicked.
class ButtonDeleteSavePoints : public platform::Behaviour {
public:
    void OnPointerClick(const platform::PointerEventData& eventData) override;
};
