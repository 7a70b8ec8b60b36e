/*
 * Keeps a collider's settings and its membership in the physics world in step. OnEnable joins the
 * world and OnDisable leaves it; m_id is noCollider in between, and m_world is used only while
 * m_id is set. Setters store the value first and then notify the world, which is skipped outside
 * it, as joining hands over the whole collider.
 */
#include "platform/physics/collider2d.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/number_text.h"
#include "platform/core/registry.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody2d.h"

namespace platform {

namespace {

/// A material value must be a finite number from 0 up; otherwise one error line and no change.
bool acceptable(const Collider2D& collider, const char* field, float value) {
    // Negative values, infinities and NaN are refused.
    if (std::isfinite(value) && value >= 0.0f) return true;
    Log::Error("object '" + collider.name() + "': " + collider.typeName() + " " + field + " must be 0 or more, not " + ToText(value));
    return false;
}

} // namespace

void Collider2D::Reflect(Reflection<Collider2D>& r) {
    PLATFORM_PROPERTY(r, isTrigger, setIsTrigger);
    PLATFORM_PROPERTY(r, offset, setOffset);
    PLATFORM_PROPERTY(r, density, setDensity);
    PLATFORM_PROPERTY(r, friction, setFriction);
    PLATFORM_PROPERTY(r, bounciness, setBounciness);
    PLATFORM_PROPERTY(r, usedByEffector, setUsedByEffector);
}

void Collider2D::setIsTrigger(bool trigger) {
    if (m_isTrigger == trigger) return;
    m_isTrigger = trigger;
    if (m_id == noCollider) return;
    // A trigger and a solid collider have different contacts: leave the world and come back.
    const ColliderId old = m_id;
    // The id is cleared before the removal, so that code running during it already finds this
    // collider outside the world.
    m_id = noCollider;
    m_world->RemoveCollider(old);
    // Joins again only if still enabled and not already added during the removal; a second add
    // would leave the first id without an owner.
    if (isActiveAndEnabled() && m_id == noCollider) m_id = m_world->AddCollider(*this);
}

void Collider2D::setOffset(Vector2 offset) {
    if (m_offset == offset) return;
    m_offset = offset;
    ShapeChanged();
}

void Collider2D::setDensity(float density) {
    // The comparison comes first, so an unchanged value is neither checked nor passed on.
    if (m_density == density || !acceptable(*this, "density", density)) return;
    m_density = density;
    MaterialChanged();
}

void Collider2D::setFriction(float friction) {
    if (m_friction == friction || !acceptable(*this, "friction", friction)) return;
    m_friction = friction;
    MaterialChanged();
}

void Collider2D::setBounciness(float bounciness) {
    if (m_bounciness == bounciness || !acceptable(*this, "bounciness", bounciness)) return;
    m_bounciness = bounciness;
    MaterialChanged();
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    if (m_id != noCollider) return m_world->attachedRigidbody(m_id);
    // Outside the world there is no recorded body, so the object and its parents are searched.
    return gameObject().GetComponentInParent<Rigidbody2D>();
}

void Collider2D::OnEnable() {
    m_world = PhysicsWorld::current();
    if (!m_world) {
        Log::Error("object '" + name() + "': " + typeName() + " needs a physics world (install PhysicsWorld on the engine)");
        // m_id stays noCollider, so later changes are only stored.
        return;
    }
    m_id = m_world->AddCollider(*this);
}

void Collider2D::OnDisable() {
    if (m_id == noCollider) return;
    const ColliderId leaving = m_id;
    m_id = noCollider;
    m_world->RemoveCollider(leaving);
}

void Collider2D::ShapeChanged() {
    // Shape changes need a rebuild; material changes below are applied to the existing collider.
    if (m_id != noCollider) m_world->RebuildCollider(m_id);
}

void Collider2D::MaterialChanged() {
    if (m_id != noCollider) m_world->ApplyColliderMaterial(m_id);
}

bool Collider2D::Ignores(const Collider2D& other) const {
    return std::any_of(m_ignored.begin(), m_ignored.end(), [&](const Handle<Collider2D>& ignored) { return ignored == &other; });
}

void Collider2D::SetIgnored(Collider2D& other, bool ignore) {
    // Drops handles whose collider is gone and any earlier entry for the other one, so repeated
    // calls add no duplicates. Only this collider's list changes, not the other's.
    std::erase_if(m_ignored, [&](const Handle<Collider2D>& ignored) { return !ignored || ignored == &other; });
    if (ignore) m_ignored.emplace_back(&other);
    // The world has to filter again, since the pair may already be in contact.
    if (m_id != noCollider) m_world->RefilterCollider(m_id);
}

} // namespace platform
