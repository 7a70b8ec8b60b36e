#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/event.h"
#include "platform/scenes/scene_source.h"

namespace platform {

class SceneBuilder;

/// A scene load spread over frames, started by `SceneManager::LoadSceneAsync`: the file is
/// read and parsed in one frame, its objects are built a slice per frame, and the scene is
/// activated in the last.
class SceneLoadOperation {
public:
    explicit SceneLoadOperation(std::string sceneName);
    SceneLoadOperation(const SceneLoadOperation&) = delete;
    SceneLoadOperation& operator=(const SceneLoadOperation&) = delete;
    ~SceneLoadOperation();

    const std::string& sceneName() const { return m_sceneName; }
    /// Rises from 0 when the load starts to 1 when the scene is active.
    float progress() const { return m_progress; }
    /// The load has ended, with the scene active or not.
    bool isDone() const { return m_stage == Stage::Done; }
    /// The load has ended with the scene active; false for a missing or bad scene.
    bool succeeded() const { return m_succeeded; }

    /// Called once when the load ends, always in a frame after the one that started it.
    Event<const SceneLoadOperation&> completed;

private:
    friend class SceneLoader;
    enum class Stage { Reading, Building, Activating, Failing, Done };

    std::string m_sceneName;
    Stage m_stage = Stage::Reading;
    float m_progress = 0.0f;
    bool m_succeeded = false;
    SceneSource m_source;
    std::unique_ptr<SceneBuilder> m_builder;
};

} // namespace platform
