#pragma once

#include <span>
#include <string>

#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/physics/collider2d.h"

namespace platform {

class Rigidbody2D;

/// One point where two colliders touch.
struct ContactPoint2D {
    /// Where, in world space.
    Vector2 point{0.0f};
    /// Unit normal pointing from the collider touched towards this side's collider.
    Vector2 normal{0.0f};
    /// Distance between the shapes along the normal; negative while they overlap.
    float separation = 0.0f;
    /// Impulse the solver applied along the normal in the last step (0 on the first).
    float normalImpulse = 0.0f;
};

/// What a contact hook (`OnCollisionEnter2D`, `Stay`, `Exit`) learns about the contact.
///
/// Valid only during the hook. "This side" is the collider whose object (or whose body's object)
/// receives the hook.
class Collision2D {
public:
    Collision2D(Collider2D& collider, Collider2D& otherCollider, Rigidbody2D* rigidbody, Rigidbody2D* otherRigidbody,
                Vector2 relativeVelocity, std::span<const ContactPoint2D> contacts);

    /// The collider touched.
    Collider2D& collider() const { return *m_collider; }
    /// This side's collider.
    Collider2D& otherCollider() const { return *m_otherCollider; }
    /// The body of the collider touched; nullptr for a static collider.
    Rigidbody2D* rigidbody() const { return m_rigidbody; }
    /// This side's body; nullptr for a static collider.
    Rigidbody2D* otherRigidbody() const { return m_otherRigidbody; }
    /// The object of the body touched, or of the collider touched when it has no body.
    GameObject& gameObject() const;
    Transform& transform() const { return gameObject().transform(); }
    /// The tag of the collider touched.
    const std::string& tag() const { return m_collider->tag(); }
    bool CompareTag(std::string_view tag) const { return m_collider->CompareTag(tag); }
    /// Velocity of the body touched minus this side's, when the contact was measured.
    Vector2 relativeVelocity() const { return m_relativeVelocity; }
    /// The touching points; none in an exit hook.
    std::span<const ContactPoint2D> contacts() const { return m_contacts; }
    int contactCount() const { return static_cast<int>(m_contacts.size()); }

private:
    Collider2D* m_collider;
    Collider2D* m_otherCollider;
    Rigidbody2D* m_rigidbody;
    Rigidbody2D* m_otherRigidbody;
    Vector2 m_relativeVelocity;
    std::span<const ContactPoint2D> m_contacts;
};

} // namespace platform
