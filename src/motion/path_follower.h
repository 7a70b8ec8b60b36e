#pragma once

#include <string>
#include <vector>

#include "motion/bezier_curve.h"
#include "platform/core/behaviour.h"
#include "platform/core/enum_names.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/reflection.h"

namespace platform {
class Transform;
}

/// Moves an object along waypoints, on straight legs or on cubic curves shaped by two handles
/// per waypoint, pausing at each and travelling at each waypoint's speed. It goes back and forth
/// (ping-pong), loops from the last waypoint to the first, or stops at the end until a counted
/// contact sends it back. It can start with the level, on a contact or an overlap with a listed
/// tag, only while one lasts, or when another component sets `startMovement`.
class PathFollower : public platform::Behaviour {
public:
    PLATFORM_NESTED_ENUM(WhenMovesTheObject, WhenTheGameStart = 0, WhenATagCollidesWithThis = 1, WhenATagTriggerWithThis = 2, WhileATagKeepCollisionWithThis = 3, WhileATagKeepTriggerWithThis = 4, CalledFromScripting = 5);
    PLATFORM_NESTED_ENUM(HowToMove, ConstantMovement = 0, FinishMovementWhenReachesTheEnd = 1);
    /// `Lerp` eases in: each frame covers a fraction of what is left.
    PLATFORM_NESTED_ENUM(MovementMethod, MoveTowards = 0, Lerp = 1);
    PLATFORM_NESTED_ENUM(RotationAndLookAt, Not = 0, LookAt2D = 1, LookAt3D = 2, CopyRotationOfEachWayPoint = 3);
    PLATFORM_NESTED_ENUM(RotationMethod, Slerp = 0, RotateTowards = 1, Lerp = 2);
    PLATFORM_NESTED_ENUM(CurrentDirectionOfObject, Right = 0, Left = 1);
    /// Shapes the editor draws handles with; nothing at run time.
    PLATFORM_NESTED_ENUM(HandleCapFunctions, CircleCap = 0, ConeCap = 1, CubeCap = 2, CylinterCap = 3, DotCap = 4, SphereCap = 5, RectangleCap = 6);

    /// One waypoint. Its handles shape the segment to the next waypoint, in both directions.
    struct Point {
        Point() = default;
        Point(platform::Handle<platform::Transform> position, float velocity, float timeToWait, MovementMethod howToMove)
            : wayPointPosition(position), velocityInThisPoint(velocity), timeToWaitItInThisPoint(timeToWait), movementMethod(howToMove) {}

        platform::Handle<platform::Transform> wayPointPosition;
        float velocityInThisPoint = 0.0f;
        float timeToWaitItInThisPoint = 0.0f;
        platform::Handle<platform::Transform> bezierPoint1;
        platform::Handle<platform::Transform> bezierPoint2;
        MovementMethod movementMethod = MovementMethod::MoveTowards;

        static void Reflect(platform::Reflection<Point>& r);
    };

    WhenMovesTheObject whenMovesTheObject = WhenMovesTheObject::WhenTheGameStart;
    HowToMove howToMove = HowToMove::ConstantMovement;
    /// The way the object faces; every mirror toggles it.
    CurrentDirectionOfObject currentDirection = CurrentDirectionOfObject::Right;
    std::vector<std::string> tagsThatCanActivate;
    /// After the end was reached, a counted contact or overlap sends the object back.
    bool canReturnTheObject = false;
    bool usingCurves = false;
    platform::Handle<platform::Transform> objectToMove;
    std::vector<Point> points{Point{}};
    /// From the last waypoint go on to the first.
    bool loopMovement = false;
    /// Mirror the object when it reverses.
    bool turnObjWhenIsGoingBack = false;
    RotationAndLookAt rotationOrLookAt = RotationAndLookAt::Not;
    RotationMethod rotationMethod = RotationMethod::Slerp;
    float velocityToRotate = 0.0f;
    /// Follow the waypoints' depth; otherwise the object keeps its own.
    bool followInZ = true;

    /// Progress along the current curve, 0 to 1.
    float bezierTime = 0.0f;
    /// The waypoint being approached.
    int nextPointNumber = 0;
    /// The waypoint last left.
    int currentPointNumber = 0;
    /// Travelling toward higher waypoint numbers.
    bool positiveDirection = false;
    bool startMovement = false;
    bool reachedTheEnd = false;
    /// The first waypoint has been reached once.
    bool startedTheMovement = false;
    /// The pause at `currentPointNumber` is over.
    bool timeWaitedToMove = false;
    /// Seconds paused so far.
    float timerToWaint = 0.0f;

    static void Reflect(platform::Reflection<PathFollower>& r);

    /// Toggles `currentDirection` and mirrors the moved object horizontally.
    void ChangeDirectionOfTheObject();
    /// Turns the moved object toward `wanted` by `rotationMethod`.
    void RotateObject(const platform::Quaternion& wanted);
    /// Advances `bezierTime` along `curve` at `speed` and answers the point reached. A curve of
    /// length 0 is arrived at at once.
    platform::Vector3 CurvePosition(const motion::BezierCurve& curve, float speed, MovementMethod method);

    void Start() override;
    void Update() override;
    void OnCollisionEnter2D(platform::Collision2D& collision) override;
    void OnCollisionExit2D(platform::Collision2D& collision) override;
    void OnTriggerEnter2D(platform::Collider2D& other) override;
    void OnTriggerExit2D(platform::Collider2D& other) override;

private:
    int lastIndex() const { return static_cast<int>(points.size()) - 1; }
    bool HasWaypoint(int index) const;
    bool CanActivate(const std::string& tag) const;
    void ContactBegan(const std::string& tag, bool physical);
    void ContactEnded(const std::string& tag, bool physical);
    void Turn();
    platform::Vector3 Target(const platform::Vector3& waypoint) const;
    void Arrive();
    void Pause();
    void TravelStraight(const platform::Vector3& target);
    void TravelOnCurve();
    bool CurvesAreShaped() const;
};

using Point = PathFollower::Point;
