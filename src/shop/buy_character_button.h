#pragma once

#include "core/list_of_players.h"
#include "shop/purchase_button.h"

/// An offer of a character of the roster.
class BuyCharacterButton : public PurchaseButton {
public:
    /// Also make the bought character the chosen one.
    bool selectCharacterWhenBuy = false;
    TarnLists::ListOfPlayers playerToBuy;

    static void Reflect(platform::Reflection<BuyCharacterButton>& r);

protected:
    bool GoodsExist() const override;
    void Grant() override;
};
