#include "shop/buy_character_button.h"

#include "core/players_manager.h"
#include "persistence/player_selection.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"

using TarnSavedData::Player::PlayerSelection;

void BuyCharacterButton::Reflect(platform::Reflection<BuyCharacterButton>& r) {
    ReflectPrice(r);
    PLATFORM_FIELD(r, selectCharacterWhenBuy);
    PLATFORM_FIELD(r, buttonText);
    PLATFORM_FIELD(r, playerToBuy);
    ReflectDialog(r);
}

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
