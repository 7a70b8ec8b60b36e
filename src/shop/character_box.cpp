#include "shop/character_box.h"

#include "persistence/player_selection.h"
#include "platform/core/registry.h"

using TarnSavedData::Player::PlayerSelection;

void CharacterBox::Reflect(platform::Reflection<CharacterBox>& r) {
    PLATFORM_FIELD(r, startUnlocked);
    PLATFORM_FIELD(r, character);
    ReflectStateObjects(r);
}

std::string CharacterBox::ProblemOfTheThing() const {
    const int count = static_cast<int>(PlayerSelection::playersManager().playerNames.size());
    // Empty text means no problem, and only then does the base class ask for the state.
    if (character.Index >= 0 && character.Index < count) return {};
    return "character " + std::to_string(character.Index) + " is not in the roster";
}

bool CharacterBox::IsInInventory() const { return PlayerSelection::PlayerIsUnlocked(character.Index); }

bool CharacterBox::IsChosen() const { return PlayerSelection::GetPlayerSelected() == character.Index; }
