#include "scene/dont_destroy_on_load.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/registry.h"
#include "platform/core/transform.h"
#include "platform/scenes/scene_manager.h"

void DontDestroyOnLoad::Reflect(platform::Reflection<DontDestroyOnLoad>& r) {
    PLATFORM_FIELD(r, howToDestroyDuplicated);
    PLATFORM_FIELD(r, whatToDo);
    PLATFORM_FIELD(r, scenes);
}

void DontDestroyOnLoad::Awake() {
    // This comes first so that a duplicate neither becomes persistent nor subscribes.
    if (IsADuplicate()) {
        platform::Destroy(&gameObject());
        return;
    }
    platform::DontDestroyOnLoad(&gameObject());
    platform::SceneManager::activeSceneChanged().Subscribe(*this, [this](const std::string&, const std::string& next) { SceneBecameActive(next); });
    // The starting scene is judged by the same rule, so in KeepInTheNextScenes mode the object is
    // destroyed right away if that scene is not listed.
    SceneBecameActive(platform::SceneManager::activeSceneName());
}

// The earlier copy is the one kept: only another live object counts, never this one.
bool DontDestroyOnLoad::IsADuplicate() const {
    switch (howToDestroyDuplicated) {
    case HowToDestroyDuplicated::DestroyDuplicateByName: {
        const auto all = platform::FindObjectsOfType<platform::Transform>(true);
        return std::any_of(all.begin(), all.end(), [&](const platform::Transform* other) {
            // Any object with the same name counts, even one without this component; one already
            // marked as destroyed does not.
            return &other->gameObject() != &gameObject() && !other->gameObject().isDestroyed() && other->gameObject().name == gameObject().name;
        });
    }
    case HowToDestroyDuplicated::DestroyDuplicateByType: {
        const auto kept = platform::FindObjectsOfType<DontDestroyOnLoad>(true);
        return std::any_of(kept.begin(), kept.end(), [&](const DontDestroyOnLoad* other) { return other != this && !other->gameObject().isDestroyed(); });
    }
    case HowToDestroyDuplicated::None:
        return false;
    }
    return false;
}

void DontDestroyOnLoad::SceneBecameActive(const std::string& sceneName) {
    const bool listed = std::find(scenes.begin(), scenes.end(), sceneName) != scenes.end();
    // With scenes holding only A, KeepInTheNextScenes keeps the object in A alone, while the other
    // option keeps it everywhere but A. An empty list means nowhere and everywhere respectively.
    const bool keep = whatToDo == SelectionOptions::KeepInTheNextScenes ? listed : !listed;
    if (!keep) platform::Destroy(&gameObject());
}
