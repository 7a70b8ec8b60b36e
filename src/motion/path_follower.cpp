#include "motion/path_follower.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "motion/motion_steps.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/collision2d.h"

namespace {

// A tolerance is needed because a `Lerp` step covers only part of the remaining gap and may never
// land exactly on the waypoint.
constexpr float arrivalDistance = 0.05f;
constexpr float degreesPerRadian = 57.29578f;

bool IsCollisionMode(PathFollower::WhenMovesTheObject mode) {
    return mode == PathFollower::WhenMovesTheObject::WhenATagCollidesWithThis || mode == PathFollower::WhenMovesTheObject::WhileATagKeepCollisionWithThis;
}

bool IsTriggerMode(PathFollower::WhenMovesTheObject mode) {
    return mode == PathFollower::WhenMovesTheObject::WhenATagTriggerWithThis || mode == PathFollower::WhenMovesTheObject::WhileATagKeepTriggerWithThis;
}

platform::Vector3 PositionOf(const platform::Handle<platform::Transform>& transform) { return transform->position(); }

} // namespace

void PathFollower::Point::Reflect(platform::Reflection<Point>& r) {
    PLATFORM_FIELD(r, wayPointPosition);
    PLATFORM_FIELD(r, velocityInThisPoint);
    PLATFORM_FIELD(r, timeToWaitItInThisPoint);
    PLATFORM_FIELD(r, bezierPoint1);
    PLATFORM_FIELD(r, bezierPoint2);
    PLATFORM_FIELD(r, movementMethod);
}

void PathFollower::Reflect(platform::Reflection<PathFollower>& r) {
    PLATFORM_FIELD(r, whenMovesTheObject);
    PLATFORM_FIELD(r, howToMove);
    PLATFORM_FIELD(r, currentDirection);
    PLATFORM_FIELD(r, tagsThatCanActivate);
    PLATFORM_FIELD(r, canReturnTheObject);
    PLATFORM_FIELD(r, usingCurves);
    PLATFORM_FIELD(r, objectToMove);
    PLATFORM_FIELD(r, points);
    PLATFORM_FIELD(r, loopMovement);
    PLATFORM_FIELD(r, turnObjWhenIsGoingBack);
    PLATFORM_FIELD(r, rotationOrLookAt);
    PLATFORM_FIELD(r, rotationMethod);
    PLATFORM_FIELD(r, velocityToRotate);
    PLATFORM_FIELD(r, followInZ);
}

void PathFollower::Start() {
    if (usingCurves && !CurvesAreShaped())
        platform::Log::Error("PathFollower on '" + name() + "': a waypoint that starts a curve lacks a handle; it does not move");
    // Standing on waypoint 0 makes the first active `Update` count as an arrival there, which sets
    // the forward direction and selects waypoint 1.
    if (HasWaypoint(0) && objectToMove) objectToMove->setPosition(Target(PositionOf(points[0].wayPointPosition)));
    if (whenMovesTheObject == WhenMovesTheObject::WhenTheGameStart) startMovement = true;
}

bool PathFollower::HasWaypoint(int index) const {
    return index >= 0 && index < static_cast<int>(points.size()) && points[index].wayPointPosition;
}

// Every waypoint but the last starts a forward segment; with a loop the last one shapes the leg
// back to the first.
bool PathFollower::CurvesAreShaped() const {
    // With three waypoints this checks the handles of 0 and 1, and also those of 2 when looping.
    // An empty list gives -1 segments and passes.
    const int segments = loopMovement ? static_cast<int>(points.size()) : lastIndex();
    for (int i = 0; i < segments; ++i)
        if (!points[i].bezierPoint1 || !points[i].bezierPoint2) return false;
    return true;
}

void PathFollower::Update() {
    if (points.empty()) return;
    // Turning comes before the movement checks, so the object keeps rotating while it is paused or
    // stopped.
    Turn();
    if (!startMovement || !objectToMove || points.size() < 2 || !HasWaypoint(nextPointNumber)) return;
    const platform::Vector3 target = Target(PositionOf(points[nextPointNumber].wayPointPosition));
    if (glm::distance(objectToMove->position(), target) <= arrivalDistance) Arrive();
    if (!timeWaitedToMove) Pause();
    // `startMovement` is tested again because `Arrive` may just have cleared it at the last
    // waypoint.
    if (!startMovement || !timeWaitedToMove) return;
    if (usingCurves) TravelOnCurve();
    else TravelStraight(target);
}

// Without `followInZ` the target takes the object's own depth, so a waypoint at another depth can
// still be reached. It reads `objectToMove`, which callers must have checked.
platform::Vector3 PathFollower::Target(const platform::Vector3& waypoint) const {
    return {waypoint.x, waypoint.y, followInZ ? waypoint.z : objectToMove->position().z};
}

// Chooses the next leg from the waypoint just reached. With waypoints 0, 1, 2 the targets run 0,
// 1, 2, 1, 0 back and forth, or 0, 1, 2, 0 in a loop. Needs at least two waypoints, otherwise the
// index would leave the list.
void PathFollower::Arrive() {
    if (nextPointNumber == 0) {
        positiveDirection = true;
        // The first arrival at waypoint 0 is the start of the journey and not a reversal, so it
        // does not mirror the object.
        if (turnObjWhenIsGoingBack && startedTheMovement) ChangeDirectionOfTheObject();
        startedTheMovement = true;
    }
    if (nextPointNumber == lastIndex()) {
        if (howToMove == HowToMove::FinishMovementWhenReachesTheEnd) startMovement = false;
        positiveDirection = false;
        reachedTheEnd = true;
        if (turnObjWhenIsGoingBack) ChangeDirectionOfTheObject();
    }
    if (positiveDirection) {
        currentPointNumber = nextPointNumber;
        ++nextPointNumber;
    } else if (loopMovement) {
        nextPointNumber = 0;
        currentPointNumber = lastIndex();
    } else {
        currentPointNumber = nextPointNumber;
        --nextPointNumber;
    }
    timeWaitedToMove = false;
}

void PathFollower::Pause() {
    timerToWaint += platform::Time::deltaTime();
    // The comparison is strict: a wait of 0 ends on the first frame with a positive delta, while a
    // wait of 1 second at 0.25 per frame ends on the fifth.
    if (timerToWaint <= points[currentPointNumber].timeToWaitItInThisPoint) return;
    timerToWaint = 0.0f;
    timeWaitedToMove = true;
    // The next curve has to begin at its own start, not at the progress left from the previous
    // one.
    bezierTime = 0.0f;
}

void PathFollower::TravelStraight(const platform::Vector3& target) {
    // The speed belongs to the waypoint ahead, the method to the one left behind. Speed 2 over
    // 0.02 seconds gives 0.04: that many units for `MoveTowards`, or 4% of the remaining way for
    // `Lerp`.
    const float step = points[nextPointNumber].velocityInThisPoint * platform::Time::deltaTime();
    const platform::Vector3 here = objectToMove->position();
    objectToMove->setPosition(points[currentPointNumber].movementMethod == MovementMethod::Lerp ? motion::LerpTowards(here, target, step)
                                                                                               : motion::MoveTowards(here, target, step));
}

// The segment between waypoints k and k + 1 is shaped by waypoint k's handles both ways.
void PathFollower::TravelOnCurve() {
    if (!CurvesAreShaped()) return;
    const Point& current = points[currentPointNumber];
    const Point& next = points[nextPointNumber];
    // The leg from the last waypoint to the first has its own handles only from three waypoints
    // on; with two, it runs back over the single segment.
    const bool closingLoop = !positiveDirection && loopMovement && nextPointNumber == 0 && currentPointNumber == lastIndex() && points.size() >= 3;
    if (positiveDirection && nextPointNumber == 0) return;
    motion::BezierCurve curve{PositionOf(current.wayPointPosition), {}, {}, PositionOf(next.wayPointPosition)};
    float speed = 0.0f;
    if (positiveDirection) {
        curve.handle1 = PositionOf(current.bezierPoint1);
        curve.handle2 = PositionOf(current.bezierPoint2);
        speed = current.velocityInThisPoint;
    } else if (closingLoop) {
        curve.handle1 = PositionOf(current.bezierPoint2);
        curve.handle2 = PositionOf(current.bezierPoint1);
        speed = current.velocityInThisPoint;
    } else {
        // Going back from waypoint 2 to 1 uses waypoint 1's handles in swapped order and its
        // speed, which retraces the forward curve.
        curve.handle1 = PositionOf(next.bezierPoint2);
        curve.handle2 = PositionOf(next.bezierPoint1);
        speed = next.velocityInThisPoint;
    }
    platform::Vector3 position = CurvePosition(curve, speed, current.movementMethod);
    if (!followInZ) position.z = objectToMove->position().z;
    objectToMove->setPosition(position);
}

platform::Vector3 PathFollower::CurvePosition(const motion::BezierCurve& curve, float speed, MovementMethod method) {
    const float length = curve.SampledLength();
    if (length <= 0.0f) {
        bezierTime = 1.0f;
    } else {
        // Dividing by the length turns distance into curve progress: speed 2 over 0.02 seconds on
        // a curve of length 4 adds 0.01. `Lerp` applies that share to the progress still left, so
        // 0.5 becomes 0.505.
        const float step = speed * platform::Time::deltaTime() / length;
        bezierTime = method == MovementMethod::Lerp ? bezierTime + (1.0f - bezierTime) * platform::clamp01(step) : std::min(1.0f, bezierTime + step);
    }
    return curve.At(bezierTime);
}

void PathFollower::Turn() {
    if (rotationOrLookAt == RotationAndLookAt::Not || !objectToMove) return;
    if (rotationOrLookAt == RotationAndLookAt::CopyRotationOfEachWayPoint) {
        if (HasWaypoint(currentPointNumber)) RotateObject(points[currentPointNumber].wayPointPosition->rotation());
        return;
    }
    if (!HasWaypoint(nextPointNumber)) return;
    const platform::Vector3 look = PositionOf(points[nextPointNumber].wayPointPosition) - objectToMove->position();
    // A zero vector has no direction and could not be normalised.
    if (glm::length(look) == 0.0f) return;
    if (rotationOrLookAt == RotationAndLookAt::LookAt3D) {
        RotateObject(glm::quatLookAtLH(glm::normalize(look), platform::Vector3{0.0f, 1.0f, 0.0f}));
        return;
    }
    const bool facingRight = currentDirection == CurrentDirectionOfObject::Right;
    // An object facing left points its negative x side at the target. Looking along (-1, 0) it
    // therefore gets angle 0 instead of 180 and stays upright.
    const float angle = facingRight ? std::atan2(look.y, look.x) : std::atan2(-look.y, -look.x);
    RotateObject(platform::fromZ(angle * degreesPerRadian));
}

void PathFollower::RotateObject(const platform::Quaternion& wanted) {
    const platform::Quaternion current = objectToMove->rotation();
    const float factor = platform::clamp01(velocityToRotate * platform::Time::deltaTime());
    switch (rotationMethod) {
    case RotationMethod::Slerp:
        objectToMove->setRotation(glm::slerp(current, wanted, factor));
        break;
    case RotationMethod::Lerp:
        // A quaternion and its negative are the same rotation, so flipping the sign on a negative
        // dot product takes the shorter way. Interpolating linearly shortens the quaternion, hence
        // the normalisation.
        objectToMove->setRotation(glm::normalize(glm::lerp(current, glm::dot(current, wanted) < 0.0f ? -wanted : wanted, factor)));
        break;
    case RotationMethod::RotateTowards: {
        // Rounding can push the dot product slightly above 1, where `acos` would return NaN.
        const float apart = glm::degrees(2.0f * std::acos(std::min(1.0f, std::abs(glm::dot(current, wanted)))));
        // The rate is ten degrees per second per unit of `velocityToRotate`: 9 over 0.02 seconds
        // allows 1.8 degrees, a slerp factor of 0.02 when 90 degrees apart.
        const float maxDegrees = velocityToRotate * platform::Time::deltaTime() * 10.0f;
        objectToMove->setRotation(apart <= maxDegrees || apart == 0.0f ? wanted : glm::slerp(current, wanted, maxDegrees / apart));
        break;
    }
    }
}

void PathFollower::ChangeDirectionOfTheObject() {
    currentDirection = currentDirection == CurrentDirectionOfObject::Right ? CurrentDirectionOfObject::Left : CurrentDirectionOfObject::Right;
    if (!objectToMove) return;
    platform::Vector3 scale = objectToMove->localScale();
    // Negating the scale keeps its size, and a second call restores it.
    scale.x = -scale.x;
    objectToMove->setLocalScale(scale);
}

// An empty list lets no tag through.
bool PathFollower::CanActivate(const std::string& tag) const {
    return std::find(tagsThatCanActivate.begin(), tagsThatCanActivate.end(), tag) != tagsThatCanActivate.end();
}

void PathFollower::ContactBegan(const std::string& tag, bool physical) {
    if (!CanActivate(tag)) return;
    const bool counted = physical ? IsCollisionMode(whenMovesTheObject) : IsTriggerMode(whenMovesTheObject);
    // Once the end was reached, `FinishMovementWhenReachesTheEnd` no longer restarts here; that is
    // left to the return below.
    if (counted && (howToMove == HowToMove::ConstantMovement || !reachedTheEnd)) startMovement = true;
    // This return does not depend on `counted`. Clearing `reachedTheEnd` makes it happen once per
    // arrival at the end.
    if (reachedTheEnd && canReturnTheObject) {
        startMovement = true;
        reachedTheEnd = false;
    }
}

// Only the mode that matches the kind of contact stops the object; in the other modes a started
// movement goes on after the contact ends.
void PathFollower::ContactEnded(const std::string& tag, bool physical) {
    if (!CanActivate(tag)) return;
    const auto whileMode = physical ? WhenMovesTheObject::WhileATagKeepCollisionWithThis : WhenMovesTheObject::WhileATagKeepTriggerWithThis;
    if (whenMovesTheObject == whileMode) startMovement = false;
}

void PathFollower::OnCollisionEnter2D(platform::Collision2D& collision) { ContactBegan(collision.tag(), true); }
void PathFollower::OnCollisionExit2D(platform::Collision2D& collision) { ContactEnded(collision.tag(), true); }
void PathFollower::OnTriggerEnter2D(platform::Collider2D& other) { ContactBegan(other.tag(), false); }
void PathFollower::OnTriggerExit2D(platform::Collider2D& other) { ContactEnded(other.tag(), false); }
