#pragma once

#include <string>

#include "platform/core/transform.h"
#include "platform/physics/collider_shape.h"
#include "platform/physics/detail/world_state.h"

namespace platform::physics_detail {

/// Box2D asserts on poses that are not finite, and loses all precision far out: a body's
/// position is kept within this many units of the origin on either axis.
constexpr float maxBodyCoordinate = 1.0e6f;

/// Where a transform stands in the plane (its depth and tilt out of the plane left out).
Pose PoseOf(const Transform& transform);
/// Whether Box2D can take the pose: finite, and within `maxBodyCoordinate`.
bool Usable(const Pose& pose);
/// The start of an error line about an object whose pose Box2D cannot take.
std::string UnusablePose(const GameObject& object);
/// The pose of a new body's object; one it cannot take is one error line, and the body starts
/// at the origin instead.
Pose StartingPoseOf(const GameObject& object);
/// Puts the transform at the position, keeping its depth, and turns it when given a rotation.
void SetPose(Transform& transform, b2Vec2 position, const b2Rot* rotation);
/// The same pose within a hair (angles compared around the circle).
bool NearlyEqual(const Pose& a, const Pose& b);
/// The map from a collider object's own space into the space of the body standing at `body`.
Affine2 PlacementIn(const Transform& collider, const Transform& body);
/// How many ancestors the transform has.
int DepthOf(const Transform& transform);
/// `angle` moved by the shortest turn that ends at the same direction as `target`.
float ClosestAngle(float angle, float target);

} // namespace platform::physics_detail
