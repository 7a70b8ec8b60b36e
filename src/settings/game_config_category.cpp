#include "settings/game_config_category.h"

#include "platform/core/registry.h"

void GameConfigCategory::Reflect(platform::Reflection<GameConfigCategory>& r) {
    PLATFORM_FIELD(r, categoryName);
    PLATFORM_FIELD(r, defaultValueOfThisCategory);
    PLATFORM_FIELD(r, objects);
    PLATFORM_FIELD(r, toggle);
}
