/*
 * Picks one level box by the saved progress and places `objectToMove` according to that box's
 * position. `Awake` has to run before `Start`, because the search goes through the `levelBoxes` it
 * collected; boxes created later are not considered. Without an object to move or a matching box,
 * nothing moves.
 */
#include "levels/move_object_to_current_level_box.h"

#include <string>

#include "levels/level_box.h"
#include "persistence/saved_levels.h"
#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/ui/ui_local_position.h"

using TarnSavedData::Levels;

void MoveObjectToCurrentLevelBox::Reflect(platform::Reflection<MoveObjectToCurrentLevelBox>& r) {
    PLATFORM_FIELD(r, whatToLookFor);
    PLATFORM_FIELD(r, objectToMove);
    PLATFORM_FIELD(r, moveToExactPosition);
    PLATFORM_FIELD(r, dontCopyYPos);
    PLATFORM_FIELD(r, dontCopyXPos);
}

void MoveObjectToCurrentLevelBox::Awake() {
    levelBoxes.clear();
    for (LevelBox* box : platform::FindObjectsOfType<LevelBox>()) levelBoxes.emplace_back(box);
}

void MoveObjectToCurrentLevelBox::Start() {
    platform::Transform* moved = objectToMove.get();
    const LevelBox* box = BoxLookedFor();
    if (!moved || !box) return;
    // Negating shifts a panel against the box's offset: a box at (300, -40) gives the target
    // (-300, 40).
    const platform::Vector3 target = platform::UiLocalPosition(box->transform()) * (moveToExactPosition ? 1.0f : -1.0f);
    const platform::Vector3 own = platform::UiLocalPosition(*moved);
    // Depth is not copied, and an axis with its `dontCopy` flag set keeps the object's own value.
    platform::SetUiLocalPosition(*moved, {dontCopyXPos ? own.x : target.x, dontCopyYPos ? own.y : target.y, own.z});
}

// With every level cleared the next level is empty and the current world 0: no box matches,
// not even one left at the "Select a level" entry.
LevelBox* MoveObjectToCurrentLevelBox::BoxLookedFor() const {
    const std::string nextLevel = Levels::GetLevelIdentificationOfNextLevel();
    const int currentWorld = Levels::GetCurrentWorldNumber();
    for (const auto& handle : levelBoxes) {
        LevelBox* box = handle.get();
        if (!box) continue;
        const std::string id = box->LevelIdentification();
        if (id.empty()) continue;
        if (whatToLookFor == WhatToLookFor::FindCurrentLevel && !nextLevel.empty() && id == nextLevel) return box;
        // Several boxes can belong to the current world; the first one in `levelBoxes` is taken.
        if (whatToLookFor == WhatToLookFor::FindCurrentWorld && currentWorld > 0 && Levels::LevelIdentificationToWorldNumber(id) == currentWorld) return box;
    }
    return nullptr;
}
