#include "platform/scenes/scene_loader.h"

#include <algorithm>
#include <filesystem>

#include "platform/assets/assets.h"
#include "platform/core/close_names.h"
#include "platform/core/data_folder.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/scene_file.h"
#include "platform/scenes/scene_manager.h"
#include "platform/store/key_value_store.h"

namespace platform {

namespace {

/// Share of the progress the reading stage stands for; building takes the rest but the end.
constexpr float readShare = 0.1f;
// Building ends at 0.1 + 0.8 = 0.9; Finish sets the rest when the scene is active.
constexpr float buildShare = 0.8f;

} // namespace

SceneLoader::SceneLoader() : m_settings(GameSettings::Load()) {}

SceneLoader& SceneLoader::current() {
    // The loader is a module of the current engine, added on first use.
    Engine& engine = Engine::current();
    if (SceneLoader* loader = engine.module<SceneLoader>()) return *loader;
    return engine.AddModule(std::make_unique<SceneLoader>());
}

bool SceneLoader::CheckName(std::string_view name) const {
    if (name.empty()) {
        Log::Error("a scene without a name cannot be loaded" + currentStays());
        return false;
    }
    std::filesystem::path inData;
    std::string refused;
    if (!DataFolder::AssetPath("scenes", name, ".json", inData, refused)) {
        Log::Error("the scene name " + refused + currentStays());
        return false;
    }
    const auto& scenes = m_settings.scenes;
    if (!scenes.empty() && std::find(scenes.begin(), scenes.end(), name) == scenes.end()) {
        Log::Error("scene '" + std::string(name) + "' is not one of the game's scenes (\"scenes\" in " + GameSettings::FilePath() + ")" + currentStays() +
                   DidYouMean(name, scenes));
        return false;
    }
    const std::string path = SceneSource::PathOf(name);
    std::error_code failure;
    if (!std::filesystem::exists(path, failure)) {
        Log::Error("scene '" + std::string(name) + "' not found (" + path + ")" + currentStays());
        return false;
    }
    return true;
}

bool SceneLoader::Read(std::string_view name, SceneSource& source) const {
    std::string error;
    if (source.Read(name, error)) return true;
    Log::Error(error + currentStays());
    return false;
}

bool SceneLoader::Load(std::string_view name) {
    SceneSource source;
    if (!CheckName(name) || !Read(name, source)) return false;
    std::vector<std::unique_ptr<GameObject>> roots;
    std::string error;
    if (!SceneFile::Build(source.document(), source.label(), roots, error)) {
        Log::Error(error + currentStays());
        return false;
    }
    source.Complete(roots);
    Activate(std::string(name), std::move(roots));
    return true;
}

std::shared_ptr<SceneLoadOperation> SceneLoader::LoadAsync(std::string_view name) {
    auto operation = std::make_shared<SceneLoadOperation>(std::string(name));
    // A refused name still yields an operation, which fails in the next BeginFrame, so the caller
    // has time to subscribe to `completed`.
    if (!CheckName(name)) operation->m_stage = SceneLoadOperation::Stage::Failing;
    m_loads.push_back(operation);
    return operation;
}

void SceneLoader::BeginFrame() {
    // Loads refused when asked for end now; the first of the others takes one step.
    const auto loads = m_loads;
    // Runs over a copy because Finish erases from m_loads and its listeners may add to it.
    for (const auto& operation : loads)
        if (operation->m_stage == SceneLoadOperation::Stage::Failing) Finish(*operation, false);
    // Later loads wait untouched until the front one has finished.
    if (!m_loads.empty()) Advance(*m_loads.front());
}

void SceneLoader::Advance(SceneLoadOperation& operation) {
    using Stage = SceneLoadOperation::Stage;
    switch (operation.m_stage) {
        case Stage::Reading: {
            if (!Read(operation.m_sceneName, operation.m_source)) return Finish(operation, false);
            operation.m_builder = std::make_unique<SceneBuilder>(operation.m_source.document(), operation.m_source.label());
            // A scene without objects skips Building, which would divide by the object count.
            operation.m_stage = operation.m_builder->objectCount() > 0 ? Stage::Building : Stage::Activating;
            operation.m_progress = readShare;
            return;
        }
        case Stage::Building: {
            SceneBuilder& builder = *operation.m_builder;
            std::string error;
            if (!builder.BuildNext(SceneManager::topObjectsPerFrame, error)) {
                Log::Error(error + currentStays());
                return Finish(operation, false);
            }
            // With 50 of 200 objects built this is 0.1 + 0.8 * 50 / 200 = 0.3.
            operation.m_progress = readShare + buildShare * static_cast<float>(builder.builtCount()) / static_cast<float>(builder.objectCount());
            if (builder.builtCount() == builder.objectCount()) operation.m_stage = Stage::Activating;
            return;
        }
        case Stage::Activating: {
            std::vector<std::unique_ptr<GameObject>> roots;
            std::string error;
            if (!operation.m_builder->Finish(roots, error)) {
                Log::Error(error + currentStays());
                return Finish(operation, false);
            }
            operation.m_source.Complete(roots);
            Activate(operation.m_sceneName, std::move(roots));
            return Finish(operation, true);
        }
        case Stage::Failing: return Finish(operation, false);
        case Stage::Done: return;
    }
}

// Added to errors once this loader has activated a scene; before that there is none to speak of.
std::string SceneLoader::currentStays() const { return m_anyLoaded ? "; the current scene stays" : ""; }

void SceneLoader::Activate(const std::string& name, std::vector<std::unique_ptr<GameObject>> roots) {
    m_anyLoaded = true;
    Engine& engine = Engine::current();
    // Copied, because the scene that owns the name may be unloaded before the event needs it.
    const std::string previous = engine.activeScene().name();
    Scene& next = engine.CreateScene(name);
    engine.SetActiveScene(next);
    // The new scene is already active here, so the engine is not left without one. The persistent
    // scene is spared, and the new objects join after the old scenes are unloaded.
    for (Scene* scene : engine.scenes())
        if (scene != &next && scene != &engine.persistentScene()) engine.UnloadScene(*scene);
    engine.AddRoots(next, std::move(roots));
    KeyValueStore::Save();
    activeSceneChanged.Invoke(previous, name);
    sceneLoaded.Invoke(name);
}

void SceneLoader::Finish(SceneLoadOperation& operation, bool succeeded) {
    // The result is set before listeners run, so they see the load as done. A failed load keeps
    // the progress it had reached.
    operation.m_stage = SceneLoadOperation::Stage::Done;
    operation.m_succeeded = succeeded;
    if (succeeded) operation.m_progress = 1.0f;
    operation.m_builder.reset();
    operation.m_source = SceneSource();
    // The operation stays alive through its notification even if no one else holds it.
    std::shared_ptr<SceneLoadOperation> keep;
    const auto it = std::find_if(m_loads.begin(), m_loads.end(), [&](const auto& load) { return load.get() == &operation; });
    if (it != m_loads.end()) {
        keep = *it;
        m_loads.erase(it);
    }
    // Comes last, with the load already off the queue, so a listener can start another load.
    operation.completed.Invoke(operation);
}

} // namespace platform
