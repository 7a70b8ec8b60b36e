/*
 * Holds one side's view of a contact for the hooks to read; it owns nothing, so the colliders,
 * bodies and contact points it refers to must outlive it.
 */
#include "platform/physics/collision2d.h"

#include "platform/physics/rigidbody2d.h"

namespace platform {

Collision2D::Collision2D(Collider2D& collider, Collider2D& otherCollider, Rigidbody2D* rigidbody, Rigidbody2D* otherRigidbody,
                         Vector2 relativeVelocity, std::span<const ContactPoint2D> contacts)
    : m_collider(&collider),
      m_otherCollider(&otherCollider),
      m_rigidbody(rigidbody),
      m_otherRigidbody(otherRigidbody),
      m_relativeVelocity(relativeVelocity),
      m_contacts(contacts) {}

GameObject& Collision2D::gameObject() const { return m_rigidbody ? m_rigidbody->gameObject() : m_collider->gameObject(); }

} // namespace platform
