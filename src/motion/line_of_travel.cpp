/*
 * Shows progress through a level as markers moving along a UI line. Start pairs tracked objects
 * with markers, measures the level and the line once, and launches a coroutine that repositions
 * the markers after each delay. objectsToShowInLine and travelersUI run in parallel: entry i of
 * one belongs to entry i of the other, so Track appends to both.
 */
#include "motion/line_of_travel.h"

#include <algorithm>

#include "core/player.h"
#include "flow/save_point.h"
#include "flow/win_level.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "platform/core/transform.h"
#include "platform/ui/ui_local_position.h"

void LineOfTravel::Reflect(platform::Reflection<LineOfTravel>& r) {
    PLATFORM_FIELD(r, orientationOfLine);
    PLATFORM_FIELD(r, objectsToShowInLine);
    PLATFORM_FIELD(r, travelersUI);
    PLATFORM_FIELD(r, startOfScene);
    PLATFORM_FIELD(r, endOfScene);
    PLATFORM_FIELD(r, aPointUI);
    PLATFORM_FIELD(r, bPointUI);
    PLATFORM_FIELD(r, delayToRefreshPositions);
    PLATFORM_FIELD(r, findPlayer);
    PLATFORM_FIELD(r, findGoal);
    PLATFORM_FIELD(r, findSavePoints);
    PLATFORM_FIELD(r, playerObjectInLine);
    PLATFORM_FIELD(r, goalObjectInLine);
    PLATFORM_FIELD(r, savePointObjectInLine);
    PLATFORM_FIELD(r, autoAsignStartAndEnd);
}

void LineOfTravel::Start() {
    // Looked up once for both uses, so a missing goal is logged once.
    platform::Transform* goal = findGoal || autoAsignStartAndEnd ? FindGoal() : nullptr;
    if (findPlayer) Track(Player::playerTransform.get(), playerObjectInLine);
    if (findGoal) Track(goal, goalObjectInLine);
    if (findSavePoints) TrackSavePoints();
    // Must come before the measuring below, which reads the two ends it sets.
    if (autoAsignStartAndEnd) AssignStartAndEnd(goal);
    const platform::Transform* start = startOfScene.get();
    const platform::Transform* end = endOfScene.get();
    // A missing end gives 0, which RefreshPositions takes as the sign to hide the markers.
    gameDistance = start && end ? glm::distance(start->position(), end->position()) : 0.0f;
    const platform::Transform* a = aPointUI.get();
    const platform::Transform* b = bPointUI.get();
    uIStartDistance = a && b ? glm::distance(platform::Vector2{platform::UiLocalPosition(*a)}, platform::Vector2{platform::UiLocalPosition(*b)}) : 0.0f;
    StartCoroutine(KeepRefreshing());
}

void LineOfTravel::Track(platform::Transform* object, const platform::Handle<platform::Transform>& marker) {
    objectsToShowInLine.emplace_back(object);
    travelersUI.push_back(marker);
}

platform::Transform* LineOfTravel::FindGoal() const {
    if (WinLevel* goal = platform::FindObjectOfType<WinLevel>(true)) return &goal->transform();
    platform::Log::Error("LineOfTravel on '" + name() + "': the scene has no WinLevel goal to show");
    return nullptr;
}

void LineOfTravel::TrackSavePoints() {
    platform::Transform* original = savePointObjectInLine.get();
    if (!original) {
        platform::Log::Error("LineOfTravel on '" + name() + "': findSavePoints without a savePointObjectInLine marker");
        return;
    }
    for (SavePoint* savePoint : platform::FindObjectsOfType<SavePoint>(true)) {
        platform::GameObject* marker = platform::Instantiate(&original->gameObject(), original->parent(), true);
        marker->transform().SetAsFirstSibling();
        Track(&savePoint->transform(), &marker->transform());
    }
    // The original goes only after the loop, since each marker is copied from it; with no save
    // points it is removed as well, leaving no stray marker.
    platform::Destroy(&original->gameObject());
}

void LineOfTravel::AssignStartAndEnd(platform::Transform* goal) {
    // Replaces a configured end even when no goal was found; startOfScene is replaced only if
    // there is a player.
    endOfScene = goal;
    const platform::Transform* player = Player::playerTransform.get();
    if (!player) {
        platform::Log::Error("LineOfTravel on '" + name() + "': autoAsignStartAndEnd found no player to start from");
        return;
    }
    // A separate object keeps the spot where the player stood, since the player's own transform
    // would move on.
    platform::GameObject& start = platform::GameObject::Create("StartOfScene");
    start.transform().setPosition(player->position());
    startOfScene = &start.transform();
}

platform::Routine LineOfTravel::KeepRefreshing() {
    for (;;) {
        // Refreshing before waiting puts the markers in place without a first delay.
        RefreshPositions();
        co_await platform::WaitForSeconds{delayToRefreshPositions};
    }
}

void LineOfTravel::RefreshPositions() {
    const platform::Transform* end = endOfScene.get();
    const int axis = orientationOfLine == Orientation::Horizontal ? 0 : 1;
    const size_t count = std::min(objectsToShowInLine.size(), travelersUI.size());
    if (objectsToShowInLine.size() != travelersUI.size())
        platform::Log::ErrorOnce("LineOfTravel on '" + name() + "': " + std::to_string(objectsToShowInLine.size()) + " objects but " +
                                 std::to_string(travelersUI.size()) + " markers; the objects without a marker are not shown");
    for (size_t i = 0; i < count; ++i) {
        platform::Transform* marker = travelersUI[i].get();
        if (!marker) continue;
        const platform::Transform* object = objectsToShowInLine[i].get();
        // This also keeps a gameDistance of 0 from reaching the division below.
        if (!object || !end || gameDistance <= 0.0f) {
            marker->gameObject().SetActive(false);
            continue;
        }
        const float toTheEnd = glm::distance(platform::Vector2{object->position()}, platform::Vector2{end->position()});
        platform::Vector3 local = platform::UiLocalPosition(*marker);
        // Local 0 is the middle of the line. With a line of 400 and a level of 100, an object 100
        // from the end lands at -200, one 50 away at 0 and one at the end at 200. Nothing is
        // clamped, so 120 away gives -280.
        local[axis] = uIStartDistance * (0.5f - toTheEnd / gameDistance);
        platform::SetUiLocalPosition(*marker, local);
    }
}
