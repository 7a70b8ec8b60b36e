#pragma once

/// The worlds of the level catalogue that tell the game's story, the first up to a last one:
/// worlds after it (a bonus world) are not needed to end the game.
struct StoryWorlds {
    /// The last world of the story; 0 or a number past the catalogue's worlds means its last.
    int lastWorld = 0;

    /// The number of the last world counted.
    int LastWorldNumber() const;
    int NumberOfLevels() const;
    int NumberOfLevelsCleared() const;
    /// Every level of the story is cleared (and it has at least one).
    bool AllCleared() const;
};
