#include <gtest/gtest.h>

#include "flow/win_level.h"
#include "motion/line_of_travel.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/ui/rect_transform.h"
#include "support/level_test.h"

namespace {

using platform::GameObject;
using platform::RectTransform;

/// A level 100 units long, from the player at x = 0 to a goal at x = 100, and a line 400 units
/// long whose markers are UI objects under "Line".
class LineOfTravelTest : public testing_support::LevelTest {
protected:
    LineOfTravelTest() {
        AddPlayer();
        goal = &AddObject("Goal");
        goal->transform().setPosition({100, 0, 0});
        goal->AddComponent<WinLevel>();
        line = &AddObject("Line");
        Marker("A", -200.0f);
        Marker("B", 200.0f);
    }

    GameObject& Marker(const std::string& name, float x) {
        GameObject& marker = GameObject::Create(name, &line->transform());
        marker.AddComponent<RectTransform>().setAnchoredPosition({x, 7.0f});
        return marker;
    }

    static float X(const GameObject& marker) { return marker.GetComponent<RectTransform>()->anchoredPosition().x; }

    /// The line, tracking the player and the goal from the player's start to the goal.
    LineOfTravel& StartLine(const std::function<void(LineOfTravel&)>& configure = {}) {
        GameObject& object = AddObject("Progress");
        // Kept inactive until configure has run, so that the component wakes with all its fields
        // set. Waking it earlier would let it measure the level without its end points.
        object.SetActive(false);
        auto& travel = object.AddComponent<LineOfTravel>();
        travel.aPointUI = line->transform().Find("A");
        travel.bPointUI = line->transform().Find("B");
        travel.findPlayer = true;
        travel.playerObjectInLine = &Marker("PlayerMarker", 0.0f).transform();
        travel.findGoal = true;
        travel.goalObjectInLine = &Marker("GoalMarker", 0.0f).transform();
        travel.autoAsignStartAndEnd = true;
        // Markers move only at this interval, so the tests run ten frames after a change before
        // they look.
        travel.delayToRefreshPositions = 0.1f;
        if (configure) configure(travel);
        object.SetActive(true);
        RunFrames(1);
        return travel;
    }

    GameObject& MarkerNamed(const char* name) const { return line->transform().Find(name)->gameObject(); }

    GameObject* goal = nullptr;
    GameObject* line = nullptr;
};

TEST_F(LineOfTravelTest, MarkersStandByTheirDistanceToTheGoalAlongALineCentredOnItsParent) {
    LineOfTravel& travel = StartLine();
    EXPECT_FLOAT_EQ(travel.gameDistance, 100.0f);
    EXPECT_FLOAT_EQ(travel.uIStartDistance, 400.0f);
    EXPECT_FLOAT_EQ(X(MarkerNamed("GoalMarker")), 200.0f);
    struct Case {
        float playerX;
        float markerX;
    };
    for (const Case c : {Case{0.0f, -200.0f}, Case{75.0f, 100.0f}, Case{25.0f, -100.0f}, Case{-50.0f, -400.0f}}) {
        SCOPED_TRACE(c.playerX);
        player->transform().setPosition({c.playerX, 0, 0});
        RunFrames(10);
        EXPECT_NEAR(X(MarkerNamed("PlayerMarker")), c.markerX, 0.01f);
        EXPECT_FLOAT_EQ(MarkerNamed("PlayerMarker").GetComponent<RectTransform>()->anchoredPosition().y, 7.0f) << "the other axis is kept";
    }
    engine->DestroyImmediate(*goal);
    RunFrames(10);
    EXPECT_FALSE(MarkerNamed("GoalMarker").activeSelf()) << "the goal is gone";
    EXPECT_FALSE(MarkerNamed("PlayerMarker").activeSelf()) << "and with it the end of the level";
}

TEST_F(LineOfTravelTest, EachSavePointGetsACopyOfItsMarkerDrawnFirstAndTheOriginalGoes) {
    AddGameOverManager(2);
    // The save points are put at x = 0 and x = 50, the start and the middle of the level.
    for (int i = 0; i < 2; ++i) platform::GameObject::Find("Save point " + std::to_string(i))->transform().setPosition({50.0f * i, 0, 0});
    StartLine([&](LineOfTravel& travel) {
        travel.findSavePoints = true;
        travel.savePointObjectInLine = &Marker("SavePointMarker", 0.0f).transform();
    });
    RunFrames(1);
    std::vector<std::string> names;
    for (int i = 0; i < line->transform().childCount(); ++i) names.push_back(line->transform().GetChild(i)->gameObject().name);
    ASSERT_EQ(names.size(), 6u) << "A, B, the player's and the goal's markers and two copies; the original is gone";
    // Only the beginning of the name is compared, so a copy may carry a suffix after it.
    EXPECT_EQ(names[0].rfind("SavePointMarker", 0), 0u);
    EXPECT_EQ(names[1].rfind("SavePointMarker", 0), 0u);
    // The save point at 50 has 50 units left, giving 200 - 50 * 4 = 0, and the one at 0 gives
    // -200. Being the first children, the copies are drawn beneath the other markers.
    EXPECT_FLOAT_EQ(X(line->transform().GetChild(0)->gameObject()), 0.0f) << "the later save point's copy is drawn first";
    EXPECT_FLOAT_EQ(X(line->transform().GetChild(1)->gameObject()), -200.0f);
}

TEST_F(LineOfTravelTest, ALevelOfNoLengthShowsNoMarker) {
    // Moved before StartLine, since the length is measured there. With start and goal in one place
    // the scale would divide by 0, so both markers are hidden instead of being placed.
    goal->transform().setPosition({0, 0, 0});
    LineOfTravel& travel = StartLine();
    EXPECT_EQ(travel.gameDistance, 0.0f);
    RunFrames(10);
    EXPECT_FALSE(MarkerNamed("PlayerMarker").activeSelf());
    EXPECT_FALSE(MarkerNamed("GoalMarker").activeSelf());
}

} // namespace
