#pragma once

#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/reflection.h"
#include "settings/game_config_category.h"

/// The game options: each category's toggle switches scene objects, components and behaviours
/// on, off or away; the choice is stored and applied again in every scene. It survives scene
/// loads; a manager in a newly loaded scene replaces it.
class GameConfigs : public platform::Behaviour {
public:
    std::vector<GameConfigCategory> configCategories;

    static void Reflect(platform::Reflection<GameConfigs>& r);

    /// The scene active when the manager was created; loading it again does not bind again.
    std::string originalScene;

    /// Applies and stores every category's state.
    void ToggleChangedValue();
    /// Applies one category's state to its targets.
    static void RefreshObjectsStates(bool toggleValue, GameConfigCategory& category);
    /// Finds every target in the scene and applies the stored choices.
    void Bind();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void SceneChanged(const std::string& newScene);
    void ListenTo(platform::Toggle& toggle);

    uint64_t m_sceneListener = 0;
    /// Marked for destruction by a newer manager: it no longer binds.
    bool m_replaced = false;
    std::vector<platform::Handle<platform::Toggle>> m_listenedToggles;
};
