/*
 * Converts between the engine's 3D transforms and the flat poses Box2D works with. Poses are read
 * from world space, checked against the range Box2D can take, and written back without touching
 * depth. The angle helpers compare and turn around the circle, and PlacementIn gives collider
 * geometry in the frame of its body.
 */
#include "platform/physics/detail/poses.h"

#include <cmath>
#include <cstdint>

#include "platform/core/game_object.h"
#include "platform/core/log.h"

namespace platform::physics_detail {

namespace {

constexpr float positionTolerance = 1e-5f;
constexpr float angleTolerance = 1e-5f;

/// The angle about the depth axis of a world rotation.
float planeAngle(const Quaternion& rotation) {
    // A rotation about the depth axis only (the usual case) reads off directly.
    if (rotation.x == 0.0f && rotation.y == 0.0f) return 2.0f * std::atan2(rotation.z, rotation.w);
    return toRadians(toEuler(rotation).z);
}

/// The rotation about the depth axis from its cosine and sine, without trigonometry: the
/// half-angle quaternion up to its length (the transform normalises it), in whichever of two
/// equivalent forms keeps its precision.
Quaternion halfTurn(const b2Rot& rotation) {
    // Both forms are the half-angle quaternion times a factor, twice the half angle's cosine here
    // and twice its sine below. At 180 degrees (c = -1, s = 0) this form would have no length at
    // all, while the other gives {0, 0, 0, 2}, which normalises to a proper half turn.
    if (rotation.c >= 0.0f) return {1.0f + rotation.c, 0.0f, 0.0f, rotation.s};
    return {rotation.s, 0.0f, 0.0f, 1.0f - rotation.c};
}

} // namespace

bool Usable(const Pose& pose) {
    // A NaN or infinite coordinate fails the comparisons, so only the angle needs its own
    // finiteness check.
    return std::isfinite(pose.angle) && std::abs(pose.position.x) <= maxBodyCoordinate && std::abs(pose.position.y) <= maxBodyCoordinate;
}

std::string UnusablePose(const GameObject& object) {
    return "object '" + object.name + "': its position or rotation is not finite or lies beyond " +
           std::to_string(static_cast<int64_t>(maxBodyCoordinate)) + " units";
}

Pose StartingPoseOf(const GameObject& object) {
    const Pose pose = PoseOf(object.transform());
    if (Usable(pose)) return pose;
    Log::ErrorOnce(UnusablePose(object) + "; its body starts at the origin");
    return {};
}

Pose PoseOf(const Transform& transform) {
    const bool root = transform.parent() == nullptr;
    // A root's local pose is its world pose, so it can be read without going through the
    // world-space getters.
    const Vector3 position = root ? transform.localPosition() : transform.position();
    const Quaternion rotation = root ? transform.localRotation() : transform.rotation();
    return {{position.x, position.y}, planeAngle(rotation)};
}

void SetPose(Transform& transform, b2Vec2 position, const b2Rot* rotation) {
    if (!transform.parent()) {
        transform.setLocalPosition({position.x, position.y, transform.localPosition().z});
        // The whole rotation is replaced, so any tilt out of the plane is lost once a rotation is
        // passed.
        if (rotation) transform.setLocalRotation(halfTurn(*rotation));
        return;
    }
    transform.setPosition({position.x, position.y, transform.position().z});
    if (rotation) transform.setRotation(halfTurn(*rotation));
}

int DepthOf(const Transform& transform) {
    int depth = 0;
    for (const Transform* t = transform.parent(); t; t = t->parent()) ++depth;
    return depth;
}

float ClosestAngle(float angle, float target) {
    // From 3.0 to -3.0 the plain difference is -6.0, but the remainder is about 0.283, so the
    // result is 3.283. It may therefore lie outside one turn around zero.
    const float turn = std::remainder(target - angle, 2.0f * b2_pi);
    return angle + turn;
}

bool NearlyEqual(const Pose& a, const Pose& b) {
    return std::abs(a.position.x - b.position.x) <= positionTolerance && std::abs(a.position.y - b.position.y) <= positionTolerance &&
           std::abs(std::remainder(a.angle - b.angle, 2.0f * b2_pi)) <= angleTolerance;
}

Affine2 PlacementIn(const Transform& collider, const Transform& body) {
    const glm::mat4 world = collider.localToWorldMatrix();
    const Pose frame = PoseOf(body);
    const float c = std::cos(-frame.angle);
    const float s = std::sin(-frame.angle);
    // GLM takes columns, so this is a rotation by minus the body's angle. With the body at (1, 0)
    // turned 90 degrees and the collider at (3, 0), the offset (2, 0) becomes (0, -2). The body's
    // scale is not divided out, so the collider's world scale stays in its shape.
    const glm::mat2 unrotate(c, s, -s, c);
    Affine2 placement;
    placement.linear = unrotate * glm::mat2(world[0][0], world[0][1], world[1][0], world[1][1]);
    placement.translation = unrotate * (Vector2(world[3][0], world[3][1]) - fromB2(frame.position));
    return placement;
}

} // namespace platform::physics_detail
