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
#include "platform/core/registry.h"

namespace {

// Keeps the order of `variants` and may return several, since more than one variant can carry the
// same number.
std::vector<Player*> VariantsOf(const std::vector<Player*>& variants, int character) {
    std::vector<Player*> matching;
    std::copy_if(variants.begin(), variants.end(), std::back_inserter(matching), [&](Player* p) { return p->playerIdentification == character; });
    return matching;
}

/// The children of `holder` that are not character variants.
std::vector<platform::Transform*> SharedChildren(const platform::GameObject& holder, const std::vector<Player*>& variants) {
    std::vector<platform::Transform*> shared;
    for (int i = 0; i < holder.transform().childCount(); ++i) {
        platform::Transform* child = holder.transform().GetChild(i);
        const bool isVariant = std::any_of(variants.begin(), variants.end(), [&](Player* hub) { return &hub->gameObject() == &child->gameObject(); });
        if (!isVariant) shared.push_back(child);
    }
    return shared;
}

/// The components of `holder` other than its transform and `activator`.
std::vector<platform::Component*> SharedComponents(const platform::GameObject& holder, const PlayerActivator& activator) {
    std::vector<platform::Component*> shared;
    for (const auto& part : holder.components())
        if (part.get() != &activator && part.get() != &holder.transform()) shared.push_back(part.get());
    return shared;
}

} // namespace

void PlayerActivator::Reflect(platform::Reflection<PlayerActivator>& r) {
    PLATFORM_FIELD(r, whatActivate);
    PLATFORM_FIELD(r, playerToActivate);
}

void PlayerActivator::Awake() {
    ChooseCharacter();
    std::vector<Player*> variants = gameObject().GetComponentsInChildren<Player>(true);
    // A `Player` on the holder itself is not a variant; left in the list, it would let the loop
    // below destroy the holder.
    std::erase_if(variants, [&](Player* hub) { return &hub->gameObject() == &gameObject(); });
    const std::vector<Player*> kept = VariantsToKeep(variants);
    for (Player* variant : variants) {
        platform::GameObject& object = variant->gameObject();
        if (std::find(kept.begin(), kept.end(), variant) != kept.end()) continue;
        object.SetActive(false);
        platform::Engine::current().Destroy(object);
    }
    const bool sharesParts = !kept.empty() && (!SharedComponents(gameObject(), *this).empty() || !SharedChildren(gameObject(), variants).empty());
    // Only the first kept variant receives the shared parts. `SharedChildren` still reads the
    // variants handed to `Destroy` above, so they have to stay valid until this point.
    if (sharesParts) HandOverTheSharedParts(kept.front()->gameObject(), SharedChildren(gameObject(), variants));
    // The kept character takes the player object's place: a root, or its layer in a drawn map.
    for (Player* variant : kept) {
        // The variants must leave the holder before it is destroyed, or they would go with it.
        variant->transform().SetParent(transform().parent(), true);
        variant->gameObject().SetActive(true);
    }
    // A variant that was active at the load published itself before this ran.
    if (!kept.empty()) kept.front()->SetValuesOfStaticVariables();
    if (sharesParts) {
        gameObject().SetActive(false);
        platform::Engine::current().Destroy(gameObject());
    }
}

// The copies are made first and filled in after, so that a shared part pointing at another one
// points at that one's copy.
void PlayerActivator::HandOverTheSharedParts(platform::GameObject& variant, const std::vector<platform::Transform*>& children) {
    platform::GameObject& holder = gameObject();
    const std::vector<platform::Component*> parts = SharedComponents(holder, *this);
    // Says where a copied reference must lead: from the holder to the variant, and from a shared
    // part to its copy or to the variant's own component of that type.
    platform::RemapTable table;
    table.objects[&holder] = &variant;
    table.components[&holder.transform()] = &variant.transform();
    variant.tag = holder.tag;
    variant.layer = holder.layer;
    std::vector<platform::Component*> own;
    // Taken before any copy is added, so that only the variant's original components count as its
    // own. Two shared parts of one type give two copies to a variant that has none of that type,
    // but no copy to a variant that has one, and references to both then lead to that one.
    for (const auto& part : variant.components()) own.push_back(part.get());
    std::vector<std::pair<platform::Component*, platform::Component*>> copies;
    for (platform::Component* shared : parts) {
        const auto same = std::find_if(own.begin(), own.end(), [&](platform::Component* c) { return &c->typeInfo() == &shared->typeInfo(); });
        if (same != own.end()) {
            table.components[shared] = *same;
            continue;
        }
        platform::Component* copy = variant.AddComponent(shared->typeInfo().name());
        table.components[shared] = copy;
        copies.emplace_back(shared, copy);
    }
    for (const auto& [shared, copy] : copies) {
        for (const auto& field : shared->typeInfo().fields()) field.Copy(*copy, *shared, table);
        // The enabled state is carried over separately from the reflected fields.
        if (shared->isBehaviour()) static_cast<platform::Behaviour*>(copy)->setEnabled(static_cast<platform::Behaviour*>(shared)->enabled());
    }
    for (platform::Component* part : parts) platform::Engine::current().DestroyImmediate(*part);
    for (platform::Transform* child : children) child->SetParent(&variant.transform(), false);
}

void PlayerActivator::ChooseCharacter() {
    const PlayersManager& roster = PlayersManager::instance();
    // With `SpecificPlayer` neither branch runs and the configured number stands.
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

// Falls back in steps, so the result is empty only when there are no variants. With variants 0, 1
// and 2, default 1 and character 5 chosen, it logs an error and returns the variants numbered 1.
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
