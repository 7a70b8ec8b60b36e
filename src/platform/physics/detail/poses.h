#pragma once

#include "platform/core/transform.h"
#include "platform/physics/collider_shape.h"
#include "platform/physics/detail/world_state.h"

namespace platform::physics_detail {

/// Where a transform stands in the plane (its depth and tilt out of the plane left out).
Pose PoseOf(const Transform& transform);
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
