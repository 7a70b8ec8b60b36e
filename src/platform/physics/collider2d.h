#pragma once

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/reflection.h"
#include "platform/physics/collider_shape.h"
#include "platform/physics/physics_ids.h"

namespace platform {

class PhysicsWorld;
class Rigidbody2D;
class Physics2D;
namespace physics_detail {
class ContactTracker;
class WorldState;
} // namespace physics_detail

/// A shape that takes part in 2D physics: it collides, or, as a trigger, reports overlaps.
///
/// A collider shapes the body of the nearest `Rigidbody2D` on its object or an ancestor; without
/// one it is static. Disabling it takes it out of the world (contacts end with their exit hooks).
/// Offsets and sizes are in the object's own units: the object's scale applies to them.
class Collider2D : public Behaviour {
    // Designer fields, through the accessors below.
    bool m_isTrigger = false;
    Vector2 m_offset{0.0f};
    float m_density = 1.0f;
    float m_friction = 0.4f;
    float m_bounciness = 0.0f;
    bool m_usedByEffector = false;

public:
    static void Reflect(Reflection<Collider2D>& r);

    /// A trigger reports overlaps (`OnTrigger...2D`) and pushes nothing.
    bool isTrigger() const { return m_isTrigger; }
    void setIsTrigger(bool trigger);
    /// Where the shape sits in the object's own space.
    Vector2 offset() const { return m_offset; }
    void setOffset(Vector2 offset);
    /// Mass per unit area; counts only for bodies whose mass comes from their colliders.
    float density() const { return m_density; }
    void setDensity(float density);
    /// 0 slides freely; two touching colliders rub with the square root of the product.
    float friction() const { return m_friction; }
    void setFriction(float friction);
    /// 0 absorbs an impact, 1 bounces back at full speed; the bouncier of two colliders counts.
    float bounciness() const { return m_bounciness; }
    void setBounciness(float bounciness);
    /// The `PlatformEffector2D` of the collider's object decides which contacts it keeps.
    bool usedByEffector() const { return m_usedByEffector; }
    void setUsedByEffector(bool used) { m_usedByEffector = used; }

    /// The body this collider shapes; nullptr for a static collider.
    Rigidbody2D* attachedRigidbody() const;

    /// Appends the collider's convex pieces, taken into its body's space by `placement`.
    virtual void AppendShapes(const Affine2& placement, std::vector<ColliderShape>& shapes) const = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    /// Subclasses call this when a field of their shape changed.
    void ShapeChanged();

private:
    friend class Physics2D;
    friend class physics_detail::ContactTracker;
    friend class physics_detail::WorldState;

    bool Ignores(const Collider2D& other) const;
    void SetIgnored(Collider2D& other, bool ignore);
    void MaterialChanged();

    PhysicsWorld* m_world = nullptr;
    ColliderId m_id = noCollider;
    /// Colliders this one passes through (`Physics2D::IgnoreCollision`); kept on both sides.
    std::vector<Handle<Collider2D>> m_ignored;
};

} // namespace platform
