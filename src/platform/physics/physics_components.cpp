/*
 * Registers the physics component types, each with the base class it extends. A new physics
 * component needs its header included above and a line of its own below.
 */
#include "platform/physics/physics_components.h"

#include "platform/core/registry.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/edge_collider2d.h"
#include "platform/physics/platform_effector2d.h"
#include "platform/physics/polygon_collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/physics/tilemap_collider2d.h"

namespace platform {

void RegisterPhysicsComponents() {
    PLATFORM_REGISTER_COMPONENT(Rigidbody2D, Component);
    // Listed ahead of the five collider types that name it as their base.
    PLATFORM_REGISTER_COMPONENT(Collider2D, Behaviour);
    PLATFORM_REGISTER_COMPONENT(BoxCollider2D, Collider2D);
    PLATFORM_REGISTER_COMPONENT(CircleCollider2D, Collider2D);
    PLATFORM_REGISTER_COMPONENT(PolygonCollider2D, Collider2D);
    PLATFORM_REGISTER_COMPONENT(EdgeCollider2D, Collider2D);
    PLATFORM_REGISTER_COMPONENT(TilemapCollider2D, Collider2D);
    PLATFORM_REGISTER_COMPONENT(PlatformEffector2D, Behaviour);
}

} // namespace platform
