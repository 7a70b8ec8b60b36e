#pragma once

#include <string>

#include "levels/scene_loading_button.h"

/// A UI button's action that loads any scene by name and shows an advertisement meanwhile.
class LoadSceneButton : public SceneLoadingButton {
public:
    /// Scene to load.
    std::string sceneName;
    /// On a level of the level catalogue, the scene loaded instead, with "{0}" standing for the
    /// level's world number ("LevelSelection-World{0}"); `sceneName` is loaded elsewhere, and
    /// when the game has no such scene. Empty: always `sceneName`.
    std::string sceneOfTheLevelsWorld;
    /// The game's identifier at the advertising service; the game settings' by default.
    std::string gameId;

    LoadSceneButton();

    static void Reflect(platform::Reflection<LoadSceneButton>& r);

    void Start() override;
    /// Loads the scene, undoes a pause and asks for an advertisement unless one is on the screen;
    /// bound to a Button's onClick.
    void LoadScene();

private:
    /// `sceneOfTheLevelsWorld` for the world of the level playing, when the game has that scene.
    std::string SceneOfTheWorldPlayed() const;
};
