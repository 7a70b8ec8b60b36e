#include "levels/levels_manager.h"

#include "levels/saved_levels.h"
#include "platform/assets/data_asset.h"
#include "platform/store/key_value_store.h"

namespace {

constexpr const char* assetName = "Data/LevelsManager";
constexpr const char* initializedFlag = "levelsInitializedLikeCleared";

template <class T>
std::vector<T> withoutPlaceholder(const std::vector<T>& list) {
    // An empty list has no placeholder to skip, and `begin() + 1` would be invalid on it.
    return list.empty() ? std::vector<T>{} : std::vector<T>(list.begin() + 1, list.end());
}

template <class T>
void withPlaceholder(std::vector<T>& list, std::vector<T> listed) {
    // Replaces the old content: two listed levels give three entries, the first level at position
    // 1.
    list.assign(1, T{});
    list.insert(list.end(), std::make_move_iterator(listed.begin()), std::make_move_iterator(listed.end()));
}

} // namespace

std::vector<Level> World::listedLevels() const { return withoutPlaceholder(level); }
void World::setListedLevels(std::vector<Level> levels) { withPlaceholder(level, std::move(levels)); }

std::vector<World> LevelsManager::listedWorlds() const { return withoutPlaceholder(world); }
void LevelsManager::setListedWorlds(std::vector<World> worlds) { withPlaceholder(world, std::move(worlds)); }

const LevelsManager& LevelsManager::instance() {
    if (!reference) {
        platform::DataAsset<LevelsManager> asset(assetName);
        reference = asset.Get();
        // A catalogue that failed to load marks nothing and leaves the first run to come.
        if (asset.loaded() && platform::KeyValueStore::GetInt(initializedFlag, 0) == 0) {
            reference->MarkLevelsThatStartUnlocked();
            platform::KeyValueStore::SetInt(initializedFlag, 1);
        }
    }
    return *reference;
}

void LevelsManager::MarkLevelsThatStartUnlocked() const {
    for (size_t i = 0; i < world.size(); ++i)
        for (size_t j = 0; j < world[i].level.size(); ++j)
            if (world[i].level[j].startUnlocked)
                TarnSavedData::Levels::SetLevelCleared(TarnSavedData::Levels::ConvertToLevelIdentification(static_cast<int>(i), static_cast<int>(j)), true);
}
