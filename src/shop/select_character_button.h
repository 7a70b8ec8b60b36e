#pragma once

#include "core/list_of_players.h"
#include "platform/core/behaviour.h"
#include "platform/core/reflection.h"

/// Makes a character the one that plays, when clicked. Owning it is not required.
class SelectCharacterButton : public platform::Behaviour {
public:
    TarnLists::ListOfPlayers characterToSelect;

    static void Reflect(platform::Reflection<SelectCharacterButton>& r);

    void OnPointerClick(const platform::PointerEventData& eventData) override;
};
