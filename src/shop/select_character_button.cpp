#include "shop/select_character_button.h"

#include "persistence/player_selection.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"

using TarnSavedData::Player::PlayerSelection;

void SelectCharacterButton::Reflect(platform::Reflection<SelectCharacterButton>& r) {
    PLATFORM_FIELD(r, characterToSelect);
}

void SelectCharacterButton::OnPointerClick(const platform::PointerEventData&) {
    const int count = static_cast<int>(PlayerSelection::playersManager().playerNames.size());
    // Returning before the store keeps the earlier selection; with 4 characters, both -1 and 4 end
    // here.
    if (characterToSelect.Index < 0 || characterToSelect.Index >= count) {
        platform::Log::Error("'" + gameObject().name + "' selects character " + std::to_string(characterToSelect.Index) +
                             ", which is not in the roster: the choice stays");
        return;
    }
    PlayerSelection::SetPlayerSelected(characterToSelect.Index);
}
