/*
 * Accepts an offer only when its character number is a position in the roster, and grants it by
 * unlocking that character in the saved selection, with an optional step that also selects it.
 */
#include "shop/buy_character_button.h"

#include "core/players_manager.h"
#include "persistence/player_selection.h"
#include "platform/core/log.h"

using TarnSavedData::Player::PlayerSelection;

bool BuyCharacterButton::GoodsExist() const {
    const int count = static_cast<int>(PlayersManager::instance().playerNames.size());
    // With 4 names, 0 to 3 pass and 4 is refused.
    if (playerToBuy.Index >= 0 && playerToBuy.Index < count) return true;
    platform::Log::Error("'" + gameObject().name + "' offers character " + std::to_string(playerToBuy.Index) + ", which is not in the roster: nothing is bought");
    return false;
}

void BuyCharacterButton::Grant() {
    PlayerSelection::SetPlayerUnlocked(playerToBuy.Index);
    if (selectCharacterWhenBuy) PlayerSelection::SetPlayerSelected(playerToBuy.Index);
}
