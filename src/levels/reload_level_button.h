#pragma once

#include "levels/scene_loading_button.h"

/// A UI button's action that plays the current level again from its start.
class ReloadLevelButton : public SceneLoadingButton {
public:
    static void Reflect(platform::Reflection<ReloadLevelButton>&);

    /// Forgets the level's scores, loads the active scene again and undoes a pause; bound to a
    /// Button's onClick.
    void ReloadLevel();
};
