#pragma once

#include "levels/level_lists.h"
#include "levels/scene_loading_button.h"

/// A UI button's action that loads a chosen level of the catalogue.
class LoadLevelButton : public SceneLoadingButton {
public:
    /// List number of the level to load.
    TarnLists::ListOfLevels levelToLoad;

    static void Reflect(platform::Reflection<LoadLevelButton>& r);

    /// Loads the level and undoes a pause; bound to a Button's onClick.
    void LoadLevel();
};
