#include "levels/level_boxes_of_world.h"

#include <algorithm>
#include <string>
#include <vector>

#include "levels/level_box.h"
#include "levels/load_level_button.h"
#include "persistence/saved_levels.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

using TarnSavedData::Levels;

void LevelBoxesOfWorld::Reflect(platform::Reflection<LevelBoxesOfWorld>& r) {
    PLATFORM_FIELD(r, world);
    PLATFORM_FIELD(r, boxTemplate);
    PLATFORM_FIELD(r, boxesPerRow);
    PLATFORM_FIELD(r, spacing);
    PLATFORM_FIELD(r, centre);
    PLATFORM_FIELD(r, loadingScreen);
    PLATFORM_FIELD(r, progressBar);
}

void LevelBoxesOfWorld::Awake() {
    const int worldNumber = world.Index;
    if (worldNumber < 1 || worldNumber >= Levels::GetNumberOfWorlds()) {
        platform::Log::Error("LevelBoxesOfWorld on '" + gameObject().name + "': world " + std::to_string(worldNumber) +
                             " is not in the level catalogue; no level boxes");
        return;
    }
    const platform::GameObject* original = boxTemplate.Resolve();
    if (!original) {
        platform::Log::Error("LevelBoxesOfWorld on '" + gameObject().name + "' has no box template; no level boxes");
        return;
    }
    const std::vector<std::string> list = Levels::GetListOfLevelIdentifications();
    const int count = Levels::GetNumberOfLevelsOfWorld(worldNumber) - 1;
    for (int number = 1; number <= count; ++number) {
        const auto listed = std::find(list.begin(), list.end(), Levels::ConvertToLevelIdentification(worldNumber, number));
        AddBox(*original, number, static_cast<int>(listed - list.begin()), PlaceOf(number - 1, count));
    }
}

void LevelBoxesOfWorld::AddBox(const platform::GameObject& original, int number, int listNumber, platform::Vector2 at) {
    platform::GameObject& box = platform::Engine::current().Instantiate(original, &transform());
    box.name = "Level " + std::to_string(number);
    if (auto* layout = box.GetComponent<platform::RectTransform>()) layout->setAnchoredPosition(at);
    for (LevelBox* levelBox : box.GetComponentsInChildren<LevelBox>(true)) levelBox->level.Index = listNumber;
    for (LoadLevelButton* button : box.GetComponentsInChildren<LoadLevelButton>(true)) {
        button->levelToLoad.Index = listNumber;
        button->loadingScreen = loadingScreen;
        button->progressBar = progressBar;
    }
    for (platform::Text* text : box.GetComponentsInChildren<platform::Text>(true))
        if (text->text == "{number}") text->SetText(std::to_string(number));
}

platform::Vector2 LevelBoxesOfWorld::PlaceOf(int index, int count) const {
    const int perRow = std::max(boxesPerRow, 1);
    const int rows = (count + perRow - 1) / perRow;
    const int row = index / perRow;
    const int inThisRow = std::min(perRow, count - row * perRow);
    const float column = static_cast<float>(index % perRow) - static_cast<float>(inThisRow - 1) * 0.5f;
    const float rowFromMiddle = static_cast<float>(row) - static_cast<float>(rows - 1) * 0.5f;
    return centre + platform::Vector2(column * spacing.x, -rowFromMiddle * spacing.y);
}
