#include "characters/player_activator.h"

#include <algorithm>
#include <string>

#include "core/player.h"
#include "core/players_manager.h"
#include "persistence/player_selection.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/random.h"

namespace {

std::vector<Player*> VariantsOf(const std::vector<Player*>& variants, int character) {
    std::vector<Player*> matching;
    std::copy_if(variants.begin(), variants.end(), std::back_inserter(matching), [&](Player* p) { return p->playerIdentification == character; });
    return matching;
}

} // namespace

void PlayerActivator::Awake() {
    ChooseCharacter();
    const std::vector<Player*> variants = gameObject().GetComponentsInChildren<Player>(true);
    const std::vector<Player*> kept = VariantsToKeep(variants);
    for (Player* variant : variants) {
        platform::GameObject& object = variant->gameObject();
        if (std::find(kept.begin(), kept.end(), variant) != kept.end()) continue;
        object.SetActive(false);
        platform::Engine::current().Destroy(object);
    }
    for (Player* variant : kept) {
        variant->transform().SetParent(nullptr, true);
        variant->gameObject().SetActive(true);
    }
    // A variant that was active at the load published itself before this ran.
    if (!kept.empty()) kept.front()->SetValuesOfStaticVariables();
}

void PlayerActivator::ChooseCharacter() {
    const PlayersManager& roster = PlayersManager::instance();
    if (whatActivate == WhatActivate::SavedPlayer) {
        playerToActivate = TarnSavedData::Player::PlayerSelection::GetPlayerSelected();
    } else if (whatActivate == WhatActivate::AleatoryPlayer) {
        if (roster.playerNames.empty()) {
            platform::Log::Error("'" + gameObject().name + "' chooses a random character from an empty roster: the default character plays");
            playerToActivate = roster.defaultPlayer;
        } else {
            playerToActivate = platform::Random::Range(0, static_cast<int>(roster.playerNames.size()));
        }
    }
}

std::vector<Player*> PlayerActivator::VariantsToKeep(const std::vector<Player*>& variants) const {
    if (variants.empty()) return {};
    std::vector<Player*> kept = VariantsOf(variants, playerToActivate);
    if (!kept.empty()) return kept;
    kept = VariantsOf(variants, PlayersManager::instance().defaultPlayer);
    if (kept.empty()) kept = {variants.front()};
    platform::Log::Error("'" + gameObject().name + "' has no variant of character " + std::to_string(playerToActivate) + ": character " +
                         std::to_string(kept.front()->playerIdentification) + " plays");
    return kept;
}
