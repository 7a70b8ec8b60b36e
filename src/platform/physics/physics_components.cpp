#include "platform/physics/physics_components.h"

#include "platform/physics/box_collider2d.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/edge_collider2d.h"
#include "platform/physics/platform_effector2d.h"
#include "platform/physics/polygon_collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/physics/tilemap_collider2d.h"

namespace platform {

void RegisterPhysicsComponents() {
    ComponentRegistry& registry = ComponentRegistry::instance();
    registry.Register<Rigidbody2D, Component>("Rigidbody2D");
    registry.Register<Collider2D, Behaviour>("Collider2D");
    registry.Register<BoxCollider2D, Collider2D>("BoxCollider2D");
    registry.Register<CircleCollider2D, Collider2D>("CircleCollider2D");
    registry.Register<PolygonCollider2D, Collider2D>("PolygonCollider2D");
    registry.Register<EdgeCollider2D, Collider2D>("EdgeCollider2D");
    registry.Register<TilemapCollider2D, Collider2D>("TilemapCollider2D");
    registry.Register<PlatformEffector2D, Behaviour>("PlatformEffector2D");
}

} // namespace platform
