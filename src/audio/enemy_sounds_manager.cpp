#include "audio/enemy_sounds_manager.h"

#include "core/sibling_component.h"
#include "enemies/enemy.h"
#include "platform/audio/audio_source.h"
#include "platform/core/registry.h"

void EnemySoundsManager::Reflect(platform::Reflection<EnemySoundsManager>& r) {
    PLATFORM_FIELD(r, audioSource);
    PLATFORM_FIELD(r, conditionsOfStates);
    PLATFORM_FIELD(r, audioClip);
    PLATFORM_FIELD(r, playLikeLoop);
}

void EnemySoundsManager::Start() {
    enemyToGetStates = RequireSibling<Enemy>(*this, "Enemy", "it plays no sound");
    ResetCanPlay();
}

bool EnemySoundsManager::Triggered(size_t entry) const {
    const Enemy* states = enemyToGetStates.get();
    if (!states || entry >= conditionsOfStates.size()) return false;
    const ConditionsForSoundsOfEnemy& conditions = conditionsOfStates[entry];
    // A state with no matching `playWhenIs` value fails the entry, while an entry with no states
    // is triggered in each update.
    for (size_t k = 0; k < conditions.enemyStates.size(); ++k) {
        if (k >= conditions.playWhenIs.size() || states->GetStateValue(conditions.enemyStates[k]) != conditions.playWhenIs[k]) return false;
    }
    return true;
}

void EnemySoundsManager::Update() {
    if (!enemyToGetStates) return;
    for (size_t entry = 0; entry < audioClip.size(); ++entry) Drive(entry, Triggered(entry), *this);
}
