#pragma once

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/enum_names.h"
#include "platform/core/handle.h"
#include "platform/core/reflection.h"
#include "platform/core/routine.h"

namespace platform {
class Transform;
}

/// The level's progress line: a marker on a user-interface line for each tracked object (the
/// player, the goal, the save points), placed by the object's distance to the end of the level.
/// The line is centred on its markers' parent: the end of the level sits at +half its length,
/// the start at -half.
class LineOfTravel : public platform::Behaviour {
public:
    PLATFORM_NESTED_ENUM(Orientation, Horizontal = 0, Vertical = 1);

    Orientation orientationOfLine = Orientation::Horizontal;
    /// The tracked objects; `travelersUI[i]` is the marker of `objectsToShowInLine[i]`.
    std::vector<platform::Handle<platform::Transform>> objectsToShowInLine;
    std::vector<platform::Handle<platform::Transform>> travelersUI;
    platform::Handle<platform::Transform> startOfScene;
    platform::Handle<platform::Transform> endOfScene;
    /// The two ends of the line.
    platform::Handle<platform::Transform> aPointUI;
    platform::Handle<platform::Transform> bPointUI;
    /// Seconds between two placements of the markers.
    float delayToRefreshPositions = 0.3f;
    bool findPlayer = false;
    /// Tracks the level's goal, its `WinLevel`.
    bool findGoal = false;
    bool findSavePoints = false;
    platform::Handle<platform::Transform> playerObjectInLine;
    platform::Handle<platform::Transform> goalObjectInLine;
    /// Copied once per save point of the scene, then destroyed.
    platform::Handle<platform::Transform> savePointObjectInLine;
    /// The start is where the player stands when the level starts, the end is the goal.
    bool autoAsignStartAndEnd = false;

    /// Distance from the start to the end of the level; 0 shows no marker.
    float gameDistance = 0.0f;
    /// Length of the line.
    float uIStartDistance = 0.0f;

    static void Reflect(platform::Reflection<LineOfTravel>& r);

    void Start() override;

    /// Places every marker on the line, and hides those whose object is gone.
    void RefreshPositions();

private:
    void Track(platform::Transform* object, const platform::Handle<platform::Transform>& marker);
    void TrackSavePoints();
    void AssignStartAndEnd(platform::Transform* goal);
    /// The transform of the scene's goal; nullptr, with an error line, when it has none.
    platform::Transform* FindGoal() const;
    platform::Routine KeepRefreshing();
};
