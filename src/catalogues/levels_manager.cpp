#include "catalogues/levels_manager.h"

#include "platform/assets/catalogue_definitions.h"
#include "platform/core/registry.h"

namespace {

template <class T>
std::vector<T> withoutPlaceholder(const std::vector<T>& list) {
    return list.empty() ? std::vector<T>{} : std::vector<T>(list.begin() + 1, list.end());
}

template <class T>
void withPlaceholder(std::vector<T>& list, std::vector<T> listed) {
    list.assign(1, T{});
    list.insert(list.end(), std::make_move_iterator(listed.begin()), std::make_move_iterator(listed.end()));
}

} // namespace

void World::Reflect(platform::Reflection<World>& r) {
    r.Property("level", &World::listedLevels, &World::setListedLevels);
}

std::vector<Level> World::listedLevels() const { return withoutPlaceholder(level); }
void World::setListedLevels(std::vector<Level> levels) { withPlaceholder(level, std::move(levels)); }

std::vector<World> LevelsManager::listedWorlds() const { return withoutPlaceholder(world); }
void LevelsManager::setListedWorlds(std::vector<World> worlds) { withPlaceholder(world, std::move(worlds)); }

template class platform::Catalogue<LevelsManager>;

void Level::Reflect(platform::Reflection<Level>& r) {
    PLATFORM_FIELD(r, startUnlocked);
    PLATFORM_FIELD(r, sceneName);
}

void LevelsManager::Reflect(platform::Reflection<LevelsManager>& r) {
    r.Property("world", &LevelsManager::listedWorlds, &LevelsManager::setListedWorlds);
}
