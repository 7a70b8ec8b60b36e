#pragma once

#include <string>
#include <vector>

#include "platform/assets/catalogue.h"
#include "platform/core/reflection.h"

/// One level of a world: the scene that holds it.
struct Level {
    /// The level counts as cleared from the first run.
    bool startUnlocked = false;
    /// Name of the scene to load for this level.
    std::string sceneName;

    Level() = default;
    explicit Level(bool levelCleared, std::string scene = {}) : startUnlocked(levelCleared), sceneName(std::move(scene)) {}

    static void Reflect(platform::Reflection<Level>& r);
};

/// A world: its levels, numbered from 1 by their position.
struct World {
    /// Position 0 is a placeholder, so that a level's number is its position.
    std::vector<Level> level{Level{}};

    /// Designer files list the real levels only; the placeholder is not written.
    static void Reflect(platform::Reflection<World>& r);

private:
    std::vector<Level> listedLevels() const;
    void setListedLevels(std::vector<Level> levels);
};

/// The level catalogue, "Data/LevelsManager": the game's worlds and their levels.
class LevelsManager : public platform::Catalogue<LevelsManager> {
public:
    static constexpr const char* assetName = "Data/LevelsManager";

    /// Position 0 is a placeholder, so that a world's number is its position.
    std::vector<World> world{World{}};

    /// Designer files list the real worlds only; the placeholder is not written.
    static void Reflect(platform::Reflection<LevelsManager>& r);

private:
    std::vector<World> listedWorlds() const;
    void setListedWorlds(std::vector<World> worlds);
};

extern template class platform::Catalogue<LevelsManager>;
