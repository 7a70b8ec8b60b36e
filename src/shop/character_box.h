#pragma once

#include "core/list_of_players.h"
#include "shop/refreshing_selection_box.h"

/// A character of the collection: locked until bought, owned, or the one that plays.
class CharacterBox : public RefreshingSelectionBox {
public:
    TarnLists::ListOfPlayers character;

    static void Reflect(platform::Reflection<CharacterBox>& r);

protected:
    std::string ProblemOfTheThing() const override;
    bool IsInInventory() const override;
    bool IsChosen() const override;
};
