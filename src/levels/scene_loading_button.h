#pragma once

#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/reflection.h"
#include "platform/ui/image.h"

/// What the scene-loading buttons share: an asynchronous load of a scene by name, with an
/// optional loading screen and a progress bar that follows the load.
class SceneLoadingButton : public platform::Behaviour {
public:
    /// Show `loadingScreen` while the scene loads.
    bool showLoadingScreen = false;
    platform::Handle<platform::GameObject> loadingScreen;
    /// Fill `progressBar` (0 to 1) with the load's progress.
    bool fillProgressBar = false;
    platform::Handle<platform::Image> progressBar;

    static void Reflect(platform::Reflection<SceneLoadingButton>& r);

    /// Starts loading `sceneName` on this object's routine; ignored while a load is under way.
    void LoadNewScene(std::string sceneName);

    /// A load started by this button is under way.
    bool isLoading() const { return m_loading; }

private:
    platform::Routine Load(std::string sceneName);
    void ShowLoadingScreen(bool shown) const;
    void SetProgress(float fill) const;

    bool m_loading = false;
};
