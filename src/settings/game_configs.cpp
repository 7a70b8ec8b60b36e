#include "settings/game_configs.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/registry.h"
#include "platform/scenes/scene_manager.h"
#include "platform/store/key_value_store.h"

using platform::KeyValueStore;

void GameConfigs::Reflect(platform::Reflection<GameConfigs>& r) {
    PLATFORM_FIELD(r, configCategories);
}

void GameConfigs::Awake() {
    originalScene = platform::SceneManager::activeSceneName();
    m_sceneListener = platform::SceneManager::activeSceneChanged().Subscribe(
        *this, [this](const std::string&, const std::string& newScene) { SceneChanged(newScene); });
    // The manager replaced goes at once: until the end of the frame its objects would share their
    // names with this one's, and the targets found by name would be its own.
    for (GameConfigs* other : platform::FindObjectsOfType<GameConfigs>(true)) {
        if (&other->gameObject() == &gameObject()) continue;
        other->m_replaced = true;
        platform::DestroyImmediate(&other->gameObject());
    }
}

// A manager kept in a canvas template lives on as a root of its own.
void GameConfigs::Start() {
    platform::KeepAcrossSceneLoadsAsARoot(&gameObject());
    Bind();
}

void GameConfigs::OnDestroy() { platform::SceneManager::activeSceneChanged().Unsubscribe(m_sceneListener); }

void GameConfigs::SceneChanged(const std::string& newScene) {
    if (newScene != originalScene) Bind();
}

void GameConfigs::Bind() {
    if (m_replaced) return;
    for (GameConfigCategory& category : configCategories) {
        for (ObjectData& target : category.objects) target.Bind();
        // The default is written before the read below, so a first run shows it in the toggle;
        // only a stored 1 counts as on.
        if (!KeyValueStore::HasKey(category.key()))
            KeyValueStore::SetInt(category.key(), category.defaultValueOfThisCategory == GameConfigCategory::DefaultValue::Enabled ? 1 : 0);
        // A notification here would run ToggleChangedValue while later toggles still show their
        // scene state, and store that over their saved choices.
        if (platform::Toggle* toggle = category.toggle.get()) toggle->SetIsOnWithoutNotify(KeyValueStore::GetInt(category.key()) == 1);
    }
    for (GameConfigCategory& category : configCategories) {
        if (platform::Toggle* toggle = category.toggle.get()) ListenTo(*toggle);
    }
    ToggleChangedValue();
}

// A toggle that survives a scene change keeps the one listener it got at the first binding.
void GameConfigs::ListenTo(platform::Toggle& toggle) {
    const auto known = [&toggle](const platform::Handle<platform::Toggle>& listened) { return listened.get() == &toggle; };
    if (std::any_of(m_listenedToggles.begin(), m_listenedToggles.end(), known)) return;
    // Drops handles whose toggle is gone, so the list does not grow with each scene.
    std::erase_if(m_listenedToggles, [](const platform::Handle<platform::Toggle>& listened) { return !listened; });
    m_listenedToggles.emplace_back(&toggle);
    toggle.onValueChanged.AddListener(*this, [this](bool) { ToggleChangedValue(); });
}

void GameConfigs::ToggleChangedValue() {
    for (GameConfigCategory& category : configCategories) {
        if (const platform::Toggle* toggle = category.toggle.get()) {
            RefreshObjectsStates(toggle->isOn(), category);
            KeyValueStore::SetInt(category.key(), toggle->isOn() ? 1 : 0);
        } else {
            RefreshObjectsStates(KeyValueStore::GetInt(category.key()) == 1, category);
        }
    }
}

void GameConfigs::RefreshObjectsStates(bool toggleValue, GameConfigCategory& category) {
    for (ObjectData& target : category.objects) target.Apply(toggleValue);
}
