/*
 * Translates between the ways a level is named (scene, identification, world and level number,
 * list number) and keeps its cleared flag in the secure store. The lookups rest on FindLevel,
 * which walks the catalogue of LevelsManager and hands back the numbers plus a pointer into it;
 * small wrappers supply the match. Flags are stored under the identification text, so a level's
 * position in the catalogue decides which flag it owns, and moving a level gives it the flag of
 * its new position.
 */
#include "persistence/saved_levels.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "secure_store/tarn_secure_data.h"

namespace TarnSavedData {

namespace {

// Logged when a list number lies past the last level, as happens when a saved number outlives a
// level taken out of the catalogue.
constexpr const char* missingLevelError =
    "Error: Some script is trying to access to a level that does not exist. Please reset the saved data or add the level that was recently "
    "deleted from the Levels Manager.";

/// A level found in scan order, with its numbers.
struct FoundLevel {
    // Both numbers stay 0 and the pointer stays null when nothing was found; callers pass on that
    // 0 or test the pointer.
    int worldNumber = 0;
    int levelNumber = 0;
    // Points into the catalogue's vectors, so it must not be kept across a change to them.
    const Level* level = nullptr;
};

/// Visits the real levels in scan order until `match` says stop; the level it stopped at.
template <class Match>
FoundLevel FindLevel(const std::vector<World>& worlds, Match match) {
    // Index 0 of both vectors holds a placeholder, so the walk starts at 1 and the indices are the
    // world and level numbers themselves.
    for (size_t w = 1; w < worlds.size(); ++w) {
        const auto& levels = worlds[w].level;
        for (size_t l = 1; l < levels.size(); ++l) {
            const FoundLevel candidate{static_cast<int>(w), static_cast<int>(l), &levels[l]};
            if (match(candidate)) return candidate;
        }
    }
    return {};
}

// Reuses the search as a plain loop: the match function answers false each time, so the walk never
// stops early.
template <class Visit>
void ForEachLevel(const std::vector<World>& worlds, Visit visit) {
    FindLevel(worlds, [&](const FoundLevel& found) {
        visit(found);
        return false;
    });
}

FoundLevel LevelOfScene(const std::vector<World>& worlds, std::string_view sceneName) {
    // A level whose scene name was left blank would otherwise match empty text.
    if (sceneName.empty()) return {};
    return FindLevel(worlds, [&](const FoundLevel& found) { return found.level->sceneName == sceneName; });
}

// Builds the text of each level and compares it, instead of parsing the input, so an
// identification outside the catalogue finds nothing.
FoundLevel LevelOfIdentification(const std::vector<World>& worlds, std::string_view levelIdentification) {
    if (levelIdentification.empty()) return {};
    return FindLevel(worlds, [&](const FoundLevel& found) {
        return Levels::ConvertToLevelIdentification(found.worldNumber, found.levelNumber) == levelIdentification;
    });
}

// The counter runs on across worlds: with 3 levels in world 1, list number 5 is level 2 of world
// 2. Numbers below 1 match nothing, since the first level counts as 1.
FoundLevel LevelOfListNumber(const std::vector<World>& worlds, int listNumber) {
    int count = 0;
    return FindLevel(worlds, [&](const FoundLevel&) { return ++count == listNumber; });
}

std::string IdentificationOf(const FoundLevel& found) {
    return found.level ? Levels::ConvertToLevelIdentification(found.worldNumber, found.levelNumber) : std::string();
}

// Scan order decides, not the furthest progress: with levels 1, 2 and 4 of world 1 cleared, this
// gives level 3.
FoundLevel FirstLevelNotCleared(const std::vector<World>& worlds) {
    return FindLevel(worlds, [](const FoundLevel& found) { return !Levels::IsLevelCleared(IdentificationOf(found)); });
}

// The sign is tested before the cast, as a negative number would become a huge index. Number 0
// passes as well, being the index of the placeholder. After a failed check the callers return
// without indexing.
bool IsWorldInCatalogue(const std::vector<World>& worlds, int worldNumber) {
    if (worldNumber >= 0 && static_cast<size_t>(worldNumber) < worlds.size()) return true;
    platform::Log::Error("Levels: there is no world " + std::to_string(worldNumber) + " in the levels catalogue (worlds 1 to " +
                         std::to_string(static_cast<int>(worlds.size()) - 1) + ")");
    return false;
}

// Levels that start unlocked are skipped, so their flags keep whatever value they had.
void ResetLevelsOfWorld(const World& world, int worldNumber) {
    for (size_t l = 1; l < world.level.size(); ++l)
        if (!world.level[l].startUnlocked) Levels::SetLevelCleared(Levels::ConvertToLevelIdentification(worldNumber, static_cast<int>(l)), false);
}

} // namespace

const std::vector<World>& Levels::worldsInformation() { return LevelsManager::instance().world; }

std::string Levels::ConvertToLevelIdentification(int worldNumber, int levelNumber) {
    return "World " + std::to_string(worldNumber) + " - Level " + std::to_string(levelNumber);
}

int Levels::GetNumberOfWorlds() { return static_cast<int>(worldsInformation().size()); }

int Levels::GetNumberOfLevelsOfWorld(int worldNumber) {
    const auto& worlds = worldsInformation();
    if (!IsWorldInCatalogue(worlds, worldNumber)) return 0;
    return static_cast<int>(worlds[static_cast<size_t>(worldNumber)].level.size());
}

int Levels::GetNumberOfLevels() {
    int count = 0;
    ForEachLevel(worldsInformation(), [&](const FoundLevel&) { ++count; });
    return count;
}

std::vector<std::string> Levels::GetListOfWorlds() {
    std::vector<std::string> names{"Select a world"};
    // The prompt takes index 0, so the entry at index w is world w.
    for (int w = 1; w < GetNumberOfWorlds(); ++w) names.push_back("World " + std::to_string(w));
    return names;
}

std::vector<std::string> Levels::GetListOfLevelIdentifications() {
    std::vector<std::string> identifications{"Select a level"};
    ForEachLevel(worldsInformation(), [&](const FoundLevel& found) { identifications.push_back(IdentificationOf(found)); });
    return identifications;
}

std::string Levels::GetLevelIdentificationOfNumberOfList(int levelNumber) {
    if (levelNumber < 0) return {};
    // Element 0 is the prompt that heads GetListOfLevelIdentifications, so both places must use
    // the same text. A positive number past the end is logged below, while a negative one returned
    // empty text quietly above.
    if (levelNumber == 0) return "Select a level";
    const FoundLevel found = LevelOfListNumber(worldsInformation(), levelNumber);
    if (!found.level) platform::Log::Error(missingLevelError);
    return IdentificationOf(found);
}

std::string Levels::GetSceneNameOfNumberOfList(int levelNumber) {
    const FoundLevel found = LevelOfListNumber(worldsInformation(), levelNumber);
    return found.level ? found.level->sceneName : std::string();
}

int Levels::SceneNameToWorldNumber(std::string_view sceneName) { return LevelOfScene(worldsInformation(), sceneName).worldNumber; }

int Levels::GetLevelNumberOfSceneName(std::string_view sceneName) { return LevelOfScene(worldsInformation(), sceneName).levelNumber; }

std::string Levels::GetLevelIdentificationOfSceneName(std::string_view sceneName) {
    return IdentificationOf(LevelOfScene(worldsInformation(), sceneName));
}

std::string Levels::GetLevelIdentificationOfCurrentScene() {
    if (!platform::Engine::exists()) return {};
    return GetLevelIdentificationOfSceneName(platform::Engine::current().activeScene().name());
}

std::string Levels::GetSceneNameOfLevelIdentification(std::string_view levelIdentification) {
    const FoundLevel found = LevelOfIdentification(worldsInformation(), levelIdentification);
    return found.level ? found.level->sceneName : std::string();
}

int Levels::LevelIdentificationToWorldNumber(std::string_view levelIdentification) {
    return LevelOfIdentification(worldsInformation(), levelIdentification).worldNumber;
}

void Levels::SetLevelCleared(std::string_view levelIdentification, bool levelCleared) {
    // Failed lookups return empty text; this keeps them from writing a flag under an empty key.
    if (levelIdentification.empty()) return;
    TarnSecureData::SetInt(levelIdentification, levelCleared ? 1 : 0);
}

bool Levels::IsLevelCleared(std::string_view levelIdentification) {
    if (levelIdentification.empty()) return false;
    // The first run's marking of levels that start unlocked comes before any flag is read.
    LevelsManager::instance();
    // A missing flag reads 0, so a level with nothing stored counts as not cleared.
    return TarnSecureData::GetInt(levelIdentification, 0) == 1;
}

int Levels::GetNumberOfLevelsClearedOfWorld(int worldNumber) {
    const auto& worlds = worldsInformation();
    if (!IsWorldInCatalogue(worlds, worldNumber)) return 0;
    int cleared = 0;
    const auto& levels = worlds[static_cast<size_t>(worldNumber)].level;
    for (size_t l = 1; l < levels.size(); ++l)
        if (IsLevelCleared(ConvertToLevelIdentification(worldNumber, static_cast<int>(l)))) ++cleared;
    return cleared;
}

int Levels::GetTotalOfLevelsCleared() {
    int cleared = 0;
    ForEachLevel(worldsInformation(), [&](const FoundLevel& found) {
        if (IsLevelCleared(IdentificationOf(found))) ++cleared;
    });
    return cleared;
}

std::string Levels::GetLevelIdentificationOfNextLevel() { return IdentificationOf(FirstLevelNotCleared(worldsInformation())); }

// Goes from the level to its identification and back; when all are cleared, the empty text finds
// no level and an empty scene name comes out.
std::string Levels::GetSceneNameOfNextLevel() { return GetSceneNameOfLevelIdentification(GetLevelIdentificationOfNextLevel()); }

int Levels::GetCurrentWorldNumber() { return FirstLevelNotCleared(worldsInformation()).worldNumber; }

void Levels::DisableAllLevelsCleared() {
    const auto& worlds = worldsInformation();
    for (size_t w = 1; w < worlds.size(); ++w) ResetLevelsOfWorld(worlds[w], static_cast<int>(w));
}

void Levels::DisableAllLevelsClearedOfAWorld(int worldNumber) {
    const auto& worlds = worldsInformation();
    if (!IsWorldInCatalogue(worlds, worldNumber)) return;
    ResetLevelsOfWorld(worlds[static_cast<size_t>(worldNumber)], worldNumber);
}

} // namespace TarnSavedData
