#pragma once

#include <string>

#include "levels/scene_loading_button.h"

/// A UI button's action that loads the first level not yet cleared, or once every level of the
/// story's worlds is cleared the scene that ends the game.
///
/// When it becomes active on a level not cleared, it can make its button non-interactive or
/// hide its object; shortly after, it disables itself when there is nothing to load.
class LoadNextLevelButton : public SceneLoadingButton {
public:
    /// Make the button non-interactive while the current level is not cleared.
    bool disableButton = false;
    /// Hide the button's object while the current level is not cleared.
    bool disableGameObject = false;
    /// The scene loaded once every level of the worlds up to `lastWorldOfTheStory` is cleared
    /// (the game's ending); none when empty.
    std::string sceneAfterTheLastWorld;
    /// 0 for the catalogue's last world.
    int lastWorldOfTheStory = 0;
    /// Once the last level of the story is won and every level of the story is cleared, load
    /// `sceneAfterTheLastWorld` without waiting for a click.
    bool openTheEndingByItself = false;
    /// Seconds of game time between the button becoming active and the ending opening by itself.
    float delayToOpenTheEnding = 0.0f;

    static void Reflect(platform::Reflection<LoadNextLevelButton>& r);

    /// Clicks do nothing; set once, never cleared.
    bool buttonDisabled = false;

    void OnEnable() override;
    /// Loads the next level and undoes a pause, unless disabled; bound to a Button's onClick.
    void LoadNextLevel();

private:
    /// The ending's scene once the story's levels are cleared, else the next level's, or empty text.
    std::string SceneToLoad() const;
    /// The level played is the story's last one and every level of the story is cleared.
    bool StoryEndsHere() const;
    platform::Routine OpenTheEndingAfterTheDelay();
    platform::Routine DisableWhenNoNextLevel();
    void MakeButtonNonInteractive();
};
