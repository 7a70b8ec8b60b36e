#include "levels/scene_loading_button.h"

#include "platform/core/game_object.h"
#include "platform/core/registry.h"
#include "platform/scenes/scene_manager.h"

void SceneLoadingButton::Reflect(platform::Reflection<SceneLoadingButton>& r) {
    PLATFORM_FIELD(r, showLoadingScreen);
    PLATFORM_FIELD(r, loadingScreen);
    PLATFORM_FIELD(r, fillProgressBar);
    PLATFORM_FIELD(r, progressBar);
}

namespace {

/// Game time given to the loading screen to be drawn before the load starts.
constexpr double loadingScreenDelay = 0.1;
/// Game time between two looks at the load's progress.
constexpr double progressInterval = 0.01;

} // namespace

void SceneLoadingButton::LoadNewScene(std::string sceneName) {
    if (m_loading) return;
    m_loading = true;
    StartCoroutine(Load(std::move(sceneName)));
}

platform::Routine SceneLoadingButton::Load(std::string sceneName) {
    ShowLoadingScreen(true);
    SetProgress(0.0f);
    if (showLoadingScreen || fillProgressBar) co_await platform::WaitForSeconds{loadingScreenDelay};

    const std::shared_ptr<platform::SceneLoadOperation> load = platform::SceneManager::LoadSceneAsync(sceneName);
    while (!load->isDone()) {
        SetProgress(load->progress());
        co_await platform::WaitForSeconds{progressInterval};
    }
    // Still here: the scene did not replace this one, so the player gets the button back.
    ShowLoadingScreen(false);
    m_loading = false;
}

void SceneLoadingButton::ShowLoadingScreen(bool shown) const {
    if (!showLoadingScreen) return;
    if (platform::GameObject* screen = loadingScreen.get()) screen->SetActive(shown);
}

void SceneLoadingButton::SetProgress(float fill) const {
    if (!fillProgressBar) return;
    if (platform::Image* bar = progressBar.get()) bar->SetFillAmount(fill);
}
