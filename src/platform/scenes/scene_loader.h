#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/game_settings.h"
#include "platform/core/engine_module.h"
#include "platform/core/event.h"
#include "platform/scenes/scene_load_operation.h"

namespace platform {

class GameObject;

/// The engine's side of `SceneManager`: the game's settings, the loads in progress, the
/// notifications. One is installed in each engine on first use.
class SceneLoader final : public EngineModule {
public:
    SceneLoader();

    /// The loader of the current engine, installed now if it has none.
    static SceneLoader& current();

    /// Advances the first load in progress by one stage.
    void BeginFrame() override;

    bool Load(std::string_view name);
    std::shared_ptr<SceneLoadOperation> LoadAsync(std::string_view name);
    const GameSettings& settings() const { return m_settings; }

    Event<const std::string&> sceneLoaded;
    Event<const std::string&, const std::string&> activeSceneChanged;

private:
    /// False, after one error line, when `name` is no scene of the game or has no file.
    bool CheckName(std::string_view name) const;
    bool Read(std::string_view name, SceneSource& source) const;
    void Advance(SceneLoadOperation& operation);
    void Activate(const std::string& name, std::vector<std::unique_ptr<GameObject>> roots);
    void Finish(SceneLoadOperation& operation, bool succeeded);
    /// The end of an error line about a load that did not happen.
    std::string currentStays() const;

    GameSettings m_settings;
    bool m_anyLoaded = false;
    std::deque<std::shared_ptr<SceneLoadOperation>> m_loads;
};

} // namespace platform
