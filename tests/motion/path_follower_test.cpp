#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "motion/path_follower.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody2d.h"
#include "support/engine_test.h"

namespace {

using platform::GameObject;
using platform::Vector3;

class PathFollowerTest : public testing_support::EngineTest {
protected:
    PathFollowerTest() { platform::PhysicsWorld::Install(*engine); }

    // Returns with the mover still inactive, so that the caller can change options before the path
    // starts. Waypoints get no waiting time and steady MoveTowards travel. The list is cleared
    // first, so it holds just the given positions, and an empty argument gives a path without
    // points.
    PathFollower& AddFollower(const std::vector<Vector3>& waypoints, float speed = 10.0f) {
        mover = &GameObject::Create("Mover");
        mover->SetActive(false);
        follower = &mover->AddComponent<PathFollower>();
        follower->objectToMove = &mover->transform();
        follower->points.clear();
        for (const Vector3& position : waypoints) {
            GameObject& waypoint = GameObject::Create("Waypoint");
            waypoint.transform().setPosition(position);
            follower->points.emplace_back(&waypoint.transform(), speed, 0.0f, PathFollower::MovementMethod::MoveTowards);
        }
        return *follower;
    }

    /// Handles one third and two thirds of the way along each leg, lifted by `lift`.
    void ShapeCurves(float lift) {
        follower->usingCurves = true;
        const size_t count = follower->points.size();
        for (size_t i = 0; i < count; ++i) {
            const Vector3 from = follower->points[i].wayPointPosition->position();
            // The modulo gives the last point a leg back to the first, which a looping path
            // travels: with three points, i = 2 leads to point 0. The handles of a leg are stored
            // on the point it starts from.
            const Vector3 to = follower->points[(i + 1) % count].wayPointPosition->position();
            // For a leg from (0, 0) to (6, 0) and a lift of 3 the handles land at (2, 3) and (4,
            // 3).
            follower->points[i].bezierPoint1 = &Handle(from + (to - from) / 3.0f + Vector3{0.0f, lift, 0.0f});
            follower->points[i].bezierPoint2 = &Handle(from + (to - from) * 2.0f / 3.0f + Vector3{0.0f, lift, 0.0f});
        }
    }

    platform::Transform& Handle(const Vector3& position) {
        GameObject& handle = GameObject::Create("Handle");
        handle.transform().setPosition(position);
        return handle.transform();
    }

    /// The waypoints arrived at, in order, over `frames` frames.
    std::vector<int> Visits(int frames, float seconds = 1.0f / 60.0f) {
        std::vector<int> visits;
        int last = -1;
        for (int i = 0; i < frames; ++i) {
            // Sampling after each single frame catches every change that lasts to the end of a
            // frame; two arrivals within one frame would show up as one.
            RunFrames(1, seconds);
            // The test for an empty list records the first sample even if the number is still -1,
            // the value last starts with.
            if (follower->currentPointNumber != last || visits.empty()) {
                last = follower->currentPointNumber;
                visits.push_back(last);
            }
        }
        return visits;
    }

    Vector3 Position() const { return mover->transform().position(); }

    // Both pointers refer to the object made by the latest AddFollower and do not own it. Once a
    // test has destroyed the mover they must not be used until AddFollower has run again.
    GameObject* mover = nullptr;
    PathFollower* follower = nullptr;
};

TEST_F(PathFollowerTest, PingPongVisitsBackAndForthAndMirrorsAtBothEndsButNotOnTheFirstArrival) {
    AddFollower({{0, 0, 0}, {2, 0, 0}, {4, 0, 0}});
    follower->turnObjWhenIsGoingBack = true;
    // Starts far off the path. At 10 units per second one frame covers only 1/6 of a unit, so
    // reading x = 0 after one frame shows that the mover is placed on the first waypoint, not
    // moved there gradually.
    mover->transform().setPosition({9, 9, 0});
    mover->SetActive(true);
    RunFrames(1);
    EXPECT_FLOAT_EQ(Position().x, 0.0f);
    EXPECT_FLOAT_EQ(mover->transform().localScale().x, 1.0f) << "the first arrival at waypoint 0 does not mirror";

    // A leg of 2 units at 10 units per second takes about 12 frames, so 200 frames leave ample
    // room for the six legs expected. Just the start of the list is compared, as the mover goes on
    // beyond them.
    const std::vector<int> visits = Visits(200);
    const std::vector<int> expected{0, 1, 2, 1, 0, 1, 2};
    ASSERT_GE(visits.size(), expected.size());
    EXPECT_EQ(std::vector<int>(visits.begin(), visits.begin() + expected.size()), expected);
}

TEST_F(PathFollowerTest, MirrorsOnReachingTheLastWaypointAndAgainAtTheFirst) {
    AddFollower({{0, 0, 0}, {4, 0, 0}});
    follower->turnObjWhenIsGoingBack = true;
    mover->SetActive(true);
    while (follower->currentPointNumber != 1) RunFrames(1);
    // The loop above ends on the frame of arrival at the last waypoint, so the flip has to happen
    // in that same frame and not when the way back begins.
    EXPECT_FLOAT_EQ(mover->transform().localScale().x, -1.0f);
    EXPECT_EQ(follower->currentDirection, PathFollower::CurrentDirectionOfObject::Left);
    while (follower->currentPointNumber != 0) RunFrames(1);
    EXPECT_FLOAT_EQ(mover->transform().localScale().x, 1.0f);
}

TEST_F(PathFollowerTest, LoopGoesFromTheLastWaypointStraightOnToTheFirst) {
    for (bool curves : {false, true}) {
        SCOPED_TRACE(curves ? "curves" : "straight");
        AddFollower({{0, 0, 0}, {2, 0, 0}, {4, 2, 0}});
        follower->loopMovement = true;
        if (curves) ShapeCurves(1.0f);
        mover->SetActive(true);
        const std::vector<int> visits = Visits(300);
        // After 2 comes 0. A path going back and forth would give 1 there instead.
        const std::vector<int> expected{0, 1, 2, 0, 1, 2, 0};
        ASSERT_GE(visits.size(), expected.size());
        EXPECT_EQ(std::vector<int>(visits.begin(), visits.begin() + expected.size()), expected);
        // Removes this pass's mover, so the next pass starts with a new follower and its own
        // settings.
        engine->DestroyImmediate(*mover);
    }
}

TEST_F(PathFollowerTest, StraightLegsTravelAtTheSpeedOfTheWaypointApproached) {
    AddFollower({{0, 0, 0}, {10, 0, 0}});
    // The two speeds lie far apart to show which one counts: in 30 frames 3 units per second
    // covers 1.5 units, whereas 100 would reach the end of the leg long before.
    follower->points[0].velocityInThisPoint = 100.0f;
    follower->points[1].velocityInThisPoint = 3.0f;
    mover->SetActive(true);
    // The first frame puts the mover on waypoint 0, so measuring starts after it.
    RunFrames(1);
    const float before = Position().x;
    RunFrames(30);
    EXPECT_NEAR(Position().x - before, 3.0f * 30.0f / 60.0f, 1e-3f);
}

TEST_F(PathFollowerTest, CurvesAreTravelledAtAnEvenSpeedWhateverTheFrameTimes) {
    // A leg of 6 units lifted into an arch: about 7.3 units long at 2 units per second.
    const std::vector<std::vector<float>> frameTimes{{1.0f / 60.0f}, {1.0f / 30.0f, 1.0f / 120.0f, 1.0f / 45.0f}};
    std::vector<float> arrivalSeconds;
    for (const auto& times : frameTimes) {
        AddFollower({{0, 0, 0}, {6, 0, 0}}, 2.0f);
        ShapeCurves(3.0f);
        mover->SetActive(true);
        float seconds = 0.0f;
        float highest = 0.0f;
        // The limit of 10 simulated seconds ends the loop if the mover never arrives; the time
        // checks below then fail instead of the test hanging.
        for (size_t frame = 0; follower->currentPointNumber != 1 && seconds < 10.0f; ++frame) {
            const float dt = times[frame % times.size()];
            RunFrames(1, dt);
            seconds += dt;
            highest = std::max(highest, Position().y);
        }
        // Halfway along a cubic curve each handle weighs 3/8, so two handles lifted by 3 raise it
        // by 2 * 3/8 * 3 = 2.25. The margin covers the top falling between two frames.
        EXPECT_NEAR(highest, 2.25f, 0.02f) << "the arch's top is at three quarters of the handles' lift";
        arrivalSeconds.push_back(seconds);
        engine->DestroyImmediate(*mover);
        RunFrames(1);
    }
    ASSERT_EQ(arrivalSeconds.size(), 2u);
    // Arrival is noticed only at the end of a frame, and the longest frame is 1/30 s, so the two
    // runs may differ by a little even at the same speed.
    EXPECT_NEAR(arrivalSeconds[0], arrivalSeconds[1], 0.05f);
    // The straight line would take 6 / 2 = 3 s. A longer time shows that the speed applies to the
    // length of the arch.
    EXPECT_GT(arrivalSeconds[0], 6.0f / 2.0f);
}

TEST_F(PathFollowerTest, LerpTravelSlowsNearTheWaypointAndStillArrives) {
    AddFollower({{0, 0, 0}, {4, 0, 0}}, 3.0f);
    // The movement method is taken from the waypoint the leg leaves, while the speed comes from
    // the one it approaches.
    follower->points[0].movementMethod = PathFollower::MovementMethod::Lerp;
    mover->SetActive(true);
    RunFrames(2);
    const float early = Position().x;
    RunFrames(120);
    // Steady travel at 3 units per second covers at most 0.1 in two frames. Easing covers 3/60 of
    // the remaining 4 units, about 0.2, in a single frame, so 0.15 tells the two apart.
    EXPECT_GT(early, 0.15f);
    // Easing comes ever closer without quite landing on the goal, so arrival needs a tolerance.
    // Without one the number would stay at 0.
    EXPECT_EQ(follower->currentPointNumber, 1);
}

TEST_F(PathFollowerTest, DegeneratePathsStayPutAndAPointLongCurveArrivesAtOnce) {
    struct Case {
        const char* name;
        std::vector<Vector3> waypoints;
    };
    // The single waypoint lies where the mover is put, so being placed on it and staying put give
    // the same position.
    const Case cases[] = {{"no waypoint", {}}, {"one waypoint", {{3, 1, 0}}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AddFollower(c.waypoints);
        mover->transform().setPosition({3, 1, 0});
        mover->SetActive(true);
        RunFrames(120);
        EXPECT_EQ(Position(), (Vector3{3, 1, 0}));
        engine->DestroyImmediate(*mover);
    }

    AddFollower({{1, 1, 0}, {1, 1, 0}, {5, 1, 0}});
    ShapeCurves(0.0f);
    // All four control points of the first leg now coincide, so its curve has length 0. Dividing
    // by that length would turn the position into NaN, which the check below looks for.
    follower->points[0].bezierPoint1 = &Handle({1, 1, 0});
    follower->points[0].bezierPoint2 = &Handle({1, 1, 0});
    mover->SetActive(true);
    RunFrames(3);
    EXPECT_FALSE(std::isnan(Position().x));
    EXPECT_GE(follower->currentPointNumber, 1);
}

TEST_F(PathFollowerTest, FinishedPathIsSentBackByACountedOverlapAndStopsAtTheEndAgain) {
    AddFollower({{0, 0, 0}, {3, 0, 0}}, 3.0f);
    // The wait of 1 s and the 3 units at 3 per second add up to 2 s, or 120 frames, so 150 frames
    // are enough to reach the end.
    follower->points[0].timeToWaitItInThisPoint = 1.0f;
    follower->howToMove = PathFollower::HowToMove::FinishMovementWhenReachesTheEnd;
    follower->canReturnTheObject = true;
    follower->tagsThatCanActivate = {"Player"};
    // The kinematic body lets the mover take part in overlaps without falling, and the trigger
    // lets the player stand inside it.
    mover->AddComponent<platform::Rigidbody2D>().setBodyType(platform::Rigidbody2D::BodyType::Kinematic);
    mover->AddComponent<platform::BoxCollider2D>().setIsTrigger(true);
    mover->SetActive(true);
    RunFrames(150);
    ASSERT_TRUE(follower->reachedTheEnd);
    ASSERT_FALSE(follower->startMovement);
    EXPECT_NEAR(Position().x, 3.0f, 0.05f);

    GameObject& player = GameObject::Create("Player");
    player.tag = "Player";
    player.transform().setPosition({3, 0, 0});
    player.AddComponent<platform::Rigidbody2D>().setGravityScale(0.0f);
    player.AddComponent<platform::BoxCollider2D>();
    RunFrames(3);
    EXPECT_TRUE(follower->startMovement);
    // The player goes away once the return has begun, so no further overlap can send the mover
    // back when it reaches the end again.
    player.SetActive(false);
    // The way back takes 60 frames. The check at about frame 78 then falls within the wait of 1 s
    // at the first waypoint, where the mover stands still.
    RunFrames(75);
    EXPECT_NEAR(Position().x, 0.0f, 0.05f) << "sent back to the first waypoint";
    // What is left of the wait and the 60 frames of travel fit into these 150 frames, after which
    // the mover rests at the end.
    RunFrames(150);
    EXPECT_NEAR(Position().x, 3.0f, 0.05f) << "and on to the end, where it stops";
    EXPECT_FALSE(follower->startMovement);
}

TEST_F(PathFollowerTest, LookAt2DAimsTheFrontOrWhenFacingLeftTheBackAtTheNextWaypoint) {
    for (auto direction : {PathFollower::CurrentDirectionOfObject::Right, PathFollower::CurrentDirectionOfObject::Left}) {
        AddFollower({{0, 0, 0}, {0, 5, 0}});
        follower->rotationOrLookAt = PathFollower::RotationAndLookAt::LookAt2D;
        follower->rotationMethod = PathFollower::RotationMethod::RotateTowards;
        follower->velocityToRotate = 1000.0f;
        follower->currentDirection = direction;
        mover->SetActive(true);
        RunFrames(5);
        // The next waypoint is straight up, at 90 degrees. Facing left, the back is aimed at it,
        // which adds half a turn: 90 + 180 = 270.
        EXPECT_NEAR(mover->transform().eulerAngles().z, direction == PathFollower::CurrentDirectionOfObject::Right ? 90.0f : 270.0f, 0.5f);
        engine->DestroyImmediate(*mover);
    }
}

/// A contact-driven way of starting the path, the kind of contact a tagged body makes, and what
/// the path then does while the body touches it and after it has gone.
struct ContactStart {
    const char* name;
    PathFollower::WhenMovesTheObject mode;
    bool solidContact;
    const char* tag;
    bool movesWhileTouched;
    bool movesAfterLeaving;
};

void PrintTo(const ContactStart& c, std::ostream* os) { *os << c.name; }

class PathFollowerContactTest : public PathFollowerTest, public testing::WithParamInterface<ContactStart> {};

// The path starts on the contacts its mode counts, from bodies of its tags, as the physics world
// delivers them; the "while" modes stop again when the contact ends.
TEST_P(PathFollowerContactTest, StartsAndStopsOnTheContactsItsModeCounts) {
    const ContactStart& c = GetParam();
    AddFollower({{0, 0, 0}, {10, 0, 0}}, 2.0f);
    follower->whenMovesTheObject = c.mode;
    follower->tagsThatCanActivate = {"Player"};
    mover->AddComponent<platform::Rigidbody2D>().setBodyType(platform::Rigidbody2D::BodyType::Kinematic);
    mover->AddComponent<platform::BoxCollider2D>().setIsTrigger(!c.solidContact);
    mover->SetActive(true);
    RunFrames(30);
    ASSERT_NEAR(Position().x, 0.0f, 1e-3f) << "nothing moves it before a contact";

    GameObject& toucher = GameObject::Create("Toucher");
    toucher.tag = c.tag;
    toucher.transform().setPosition({0.0f, 0.9f, 0.0f});
    auto& body = toucher.AddComponent<platform::Rigidbody2D>();
    body.setGravityScale(0.0f);
    toucher.AddComponent<platform::BoxCollider2D>();
    for (int frame = 0; frame < 30; ++frame) {
        body.setVelocity({follower->startMovement ? 2.0f : 0.0f, -1.0f});
        RunFrames(1);
    }
    EXPECT_EQ(follower->startMovement, c.movesWhileTouched) << "while touching";
    const float touchedUntil = Position().x;
    toucher.transform().setPosition({-50.0f, 20.0f, 0.0f});
    body.setVelocity({0.0f, 0.0f});
    RunFrames(30);
    EXPECT_EQ(follower->startMovement, c.movesAfterLeaving) << "after the body left";
    EXPECT_EQ(Position().x > touchedUntil + 0.5f, c.movesAfterLeaving);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, PathFollowerContactTest,
    testing::Values(
        ContactStart{"CollisionStartsForGood", PathFollower::WhenMovesTheObject::WhenATagCollidesWithThis, true, "Player", true, true},
        ContactStart{"AnOverlapDoesNotCountAsACollision", PathFollower::WhenMovesTheObject::WhenATagCollidesWithThis, false, "Player", false, false},
        ContactStart{"OverlapStartsForGood", PathFollower::WhenMovesTheObject::WhenATagTriggerWithThis, false, "Player", true, true},
        ContactStart{"ACollisionDoesNotCountAsAnOverlap", PathFollower::WhenMovesTheObject::WhenATagTriggerWithThis, true, "Player", false, false},
        ContactStart{"WhileColliding", PathFollower::WhenMovesTheObject::WhileATagKeepCollisionWithThis, true, "Player", true, false},
        ContactStart{"WhileOverlapping", PathFollower::WhenMovesTheObject::WhileATagKeepTriggerWithThis, false, "Player", true, false},
        ContactStart{"AnotherTagDoesNothing", PathFollower::WhenMovesTheObject::WhileATagKeepTriggerWithThis, false, "Enemy", false, false}),
    [](const testing::TestParamInfo<ContactStart>& info) { return std::string(info.param.name); });

} // namespace
