#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/detail/poses.h"
#include "platform/physics/detail/world_state.h"
#include "platform/physics/polygon_geometry.h"
#include "platform/physics/rigidbody2d.h"

namespace platform::physics_detail {

namespace {

/// Smaller pieces than this upset the solver (Box2D welds corners closer than its slop).
constexpr float smallestLength = b2_linearSlop;
constexpr float smallestArea = 1e-5f;
/// Pieces that moved less than this keep their fixtures.
constexpr float rebuildTolerance = 1e-5f;

/// Finite, and within the world's reach of its body: Box2D's areas, masses and bounding boxes
/// overflow (and its assertions fire) for pieces much larger than the world they stand in.
bool withinReach(const ColliderShape& shape) {
    for (int i = 0; i < shape.pointCount; ++i) {
        const Vector2 point = shape.points[static_cast<size_t>(i)];
        if (!isFinite(point) || std::abs(point.x) > maxBodyCoordinate || std::abs(point.y) > maxBodyCoordinate) return false;
    }
    return std::isfinite(shape.radius) && shape.radius <= maxBodyCoordinate;
}

/// The piece as Box2D can take it, or nothing when it is too small, too large or not finite.
std::optional<ColliderShape> usable(const ColliderShape& shape) {
    if (!withinReach(shape)) return std::nullopt;
    switch (shape.kind) {
        case ColliderShape::Kind::Circle:
            if (shape.radius < smallestLength) return std::nullopt;
            return shape;
        case ColliderShape::Kind::Segment:
            if (glm::distance(shape.points[0], shape.points[1]) < smallestLength) return std::nullopt;
            return shape;
        case ColliderShape::Kind::Polygon: break;
    }
    std::array<Vector2, ColliderShape::maxCorners> kept{};
    int count = 0;
    for (int i = 0; i < shape.pointCount; ++i) {
        const Vector2 point = shape.points[static_cast<size_t>(i)];
        const bool apart = std::none_of(kept.begin(), kept.begin() + count, [&](Vector2 k) { return glm::distance(k, point) < smallestLength; });
        if (apart) kept[static_cast<size_t>(count++)] = point;
    }
    if (count < 3 || std::abs(SignedArea({kept.data(), static_cast<size_t>(count)})) < smallestArea) return std::nullopt;
    return ColliderShape::Polygon(kept.data(), count);
}

bool sameShapes(const std::vector<ColliderShape>& a, const std::vector<ColliderShape>& b) {
    // Pieces are compared in order, so the same pieces listed differently count as a change.
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (!a[i].NearlyEquals(b[i], rebuildTolerance)) return false;
    return true;
}

/// Wakes every body that is not static among those whose fixtures a query box meets.
class Waker : public b2QueryCallback {
public:
    bool ReportFixture(b2Fixture* fixture) override {
        b2Body& body = *fixture->GetBody();
        if (body.GetType() != b2_staticBody) body.SetAwake(true);
        return true;
    }
};

} // namespace

uint32_t WorldState::AddCollider(Collider2D& collider) {
    const uint32_t id = NewColliderSlot();
    ColliderSlot& slot = colliders[id];
    slot.collider = &collider;
    slot.object = &collider.gameObject();
    slot.transform = &slot.object->transform();
    slot.layer = slot.object->layer;
    // The slot must be filled in by now, because attaching reads its collider and transform.
    Attach(id, HomeOf(collider));
    return id;
}

void WorldState::RemoveCollider(uint32_t id) {
    // The order matters: the fixtures are found through the slot's body, which Unlink clears, and
    // freeing the slot wipes everything else.
    DestroyFixtures(id);
    contacts.EndPairsOf(id);
    Unlink(id);
    FreeCollider(id);
    contacts.FlushExits();
}

void WorldState::Rebuild(uint32_t id) {
    ColliderSlot& slot = colliders[id];
    if (slot.body == none) return;
    std::vector<ColliderShape> shapes = ShapesOf(slot);
    // The comparison is with the shapes the fixtures were built from, which stay as they are when
    // nothing is rebuilt. Small movements therefore add up until they pass the tolerance. Only
    // geometry is looked at, so a change of material has to go through ApplyMaterial.
    if (sameShapes(shapes, slot.shapes)) return;
    DestroyFixtures(id);
    BuildFixtures(id, std::move(shapes));
    ApplyMass(slot.body);
}

void WorldState::ApplyMaterial(uint32_t id) {
    ColliderSlot& slot = colliders[id];
    const Collider2D& collider = *slot.collider;
    for (b2Fixture* fixture : slot.fixtures) {
        // Setting the density does not change the body's mass by itself; the ApplyMass at the end
        // does that.
        fixture->SetDensity(collider.density());
        fixture->SetFriction(collider.friction());
        fixture->SetRestitution(collider.bounciness());
    }
    if (slot.body == none) return;
    // Contacts mix the two materials when they start; the ones under way take the new values too.
    for (b2ContactEdge* edge = bodies[slot.body].body->GetContactList(); edge; edge = edge->next) {
        b2Contact& contact = *edge->contact;
        // The list holds the contacts of the whole body, which may carry other colliders too.
        if (ColliderOf(contact.GetFixtureA()) != id && ColliderOf(contact.GetFixtureB()) != id) continue;
        contact.ResetFriction();
        contact.ResetRestitution();
    }
    ApplyMass(slot.body);
}

void WorldState::Refilter(uint32_t id) {
    ColliderSlot& slot = colliders[id];
    // Without fixtures there is nothing to filter, and the slot may have no body to wake.
    if (slot.fixtures.empty()) return;
    for (b2Fixture* fixture : slot.fixtures) fixture->Refilter();
    // Resting bodies must notice that they now pass through (or collide).
    WakeAround(*bodies[slot.body].body);
}

void WorldState::RefilterAll() {
    for (uint32_t id = 0; id < colliders.size(); ++id)
        if (colliders[id].alive) Refilter(id);
}

uint32_t WorldState::RigidbodyHomeOf(const Collider2D& collider) const {
    // Walks up from the collider's own object, so the nearest rigidbody wins. One that has no body
    // registered is passed over and the search goes on above it.
    for (const Transform* t = &collider.transform(); t; t = t->parent()) {
        for (const auto& component : t->gameObject().components()) {
            const auto* rigidbody = dynamic_cast<const Rigidbody2D*>(component.get());
            if (!rigidbody) continue;
            if (const auto found = m_bodyOfRigidbody.find(rigidbody); found != m_bodyOfRigidbody.end()) return found->second;
        }
    }
    return none;
}

uint32_t WorldState::HomeOf(Collider2D& collider) {
    const uint32_t home = RigidbodyHomeOf(collider);
    // May create the static body as a side effect, so this is not a mere lookup.
    return home != none ? home : StaticBodyFor(collider.gameObject());
}

void WorldState::AdoptColliders(uint32_t body) {
    for (Collider2D* collider : bodies[body].object->GetComponentsInChildren<Collider2D>()) {
        if (collider->m_id == noCollider) continue;
        const uint32_t id = static_cast<uint32_t>(collider->m_id);
        // The search below the object also finds colliders under a nested rigidbody of their own;
        // those have a different home and stay there.
        if (colliders[id].body == body || RigidbodyHomeOf(*collider) != body) continue;
        // Detaching comes first because Attach only adds to the new body's list and would leave
        // the collider in the old one. The old body may be destroyed here if it was static and
        // this was its last collider.
        Detach(id);
        Attach(id, body);
    }
}

void WorldState::Attach(uint32_t id, uint32_t body) {
    ColliderSlot& slot = colliders[id];
    // Set before the shapes are made, since both ShapesOf and BuildFixtures find the body through
    // the slot. The collider must not be attached to another body at this point.
    slot.body = body;
    bodies[body].colliders.push_back(id);
    contacts.ListenersMoved(id);
    BuildFixtures(id, ShapesOf(slot));
    ApplyMass(body);
}

void WorldState::Detach(uint32_t id) {
    // The collider's contact pairs are not ended here, unlike in RemoveCollider, as the collider
    // goes on living on another body.
    DestroyFixtures(id);
    Unlink(id);
}

void WorldState::Unlink(uint32_t id) {
    ColliderSlot& slot = colliders[id];
    if (slot.body == none) return;
    const uint32_t body = slot.body;
    slot.body = none;
    std::erase(bodies[body].colliders, id);
    // A static body exists only for its colliders and goes with the last one, while a rigidbody's
    // body stays and has its mass worked out again.
    if (!bodies[body].rigidbody && bodies[body].colliders.empty()) DestroyStaticBody(body);
    else ApplyMass(body);
}

std::vector<ColliderShape> WorldState::ShapesOf(const ColliderSlot& slot) const {
    const Affine2 placement = PlacementIn(*slot.transform, *bodies[slot.body].transform);
    std::vector<ColliderShape> pieces;
    slot.collider->AppendShapes(placement, pieces);
    std::vector<ColliderShape> shapes;
    shapes.reserve(pieces.size());
    for (const ColliderShape& piece : pieces)
        if (auto shape = usable(piece)) shapes.push_back(*shape);
    return shapes;
}

void WorldState::BuildFixtures(uint32_t id, std::vector<ColliderShape> shapes) {
    ColliderSlot& slot = colliders[id];
    const Collider2D& collider = *slot.collider;
    b2Body& body = *bodies[slot.body].body;
    b2FixtureDef definition;
    definition.density = collider.density();
    definition.friction = collider.friction();
    definition.restitution = collider.bounciness();
    definition.isSensor = collider.isTrigger();
    definition.userData.pointer = id;
    for (const ColliderShape& shape : shapes) {
        b2CircleShape circle;
        b2PolygonShape polygon;
        b2EdgeShape edge;
        switch (shape.kind) {
            case ColliderShape::Kind::Circle:
                circle.m_p = toB2(shape.points[0]);
                circle.m_radius = shape.radius;
                definition.shape = &circle;
                break;
            case ColliderShape::Kind::Polygon: {
                std::array<b2Vec2, ColliderShape::maxCorners> corners;
                for (int i = 0; i < shape.pointCount; ++i) corners[static_cast<size_t>(i)] = toB2(shape.points[static_cast<size_t>(i)]);
                polygon.Set(corners.data(), shape.pointCount);
                definition.shape = &polygon;
                break;
            }
            case ColliderShape::Kind::Segment:
                edge.SetTwoSided(toB2(shape.points[0]), toB2(shape.points[1]));
                definition.shape = &edge;
                break;
        }
        slot.fixtures.push_back(body.CreateFixture(&definition));
    }
    if (shapes.empty() && !slot.reportedUnusable) {
        Log::Error("object '" + collider.name() + "': its " + collider.typeName() +
                   " has no usable shape (too small, not a finite size, or reaching beyond " +
                   std::to_string(static_cast<int64_t>(maxBodyCoordinate)) + " units); it takes no part in physics until it has one");
    }
    slot.reportedUnusable = shapes.empty();
    slot.shapes = std::move(shapes);
    WakeOverlapped(body, slot.fixtures);
}

// Box2D updates a contact only while one of its bodies is awake: without this, a trigger that
// appears over a resting body, or a strike's collider on a resting player, would never meet it.
void WorldState::WakeOverlapped(b2Body& body, const std::vector<b2Fixture*>& fixtures) {
    if (fixtures.empty()) return;
    if (body.GetType() != b2_staticBody) body.SetAwake(true);
    Waker waker;
    for (const b2Fixture* fixture : fixtures) {
        const b2Shape& shape = *fixture->GetShape();
        for (int child = 0; child < shape.GetChildCount(); ++child) {
            b2AABB bounds;
            shape.ComputeAABB(&bounds, body.GetTransform(), child);
            world.QueryAABB(&waker, bounds);
        }
    }
}

void WorldState::DestroyFixtures(uint32_t id) {
    ColliderSlot& slot = colliders[id];
    if (slot.body == none) return;
    b2Body& body = *bodies[slot.body].body;
    // What rested on the collider must notice that it is gone.
    if (!slot.fixtures.empty()) WakeAround(body);
    for (b2Fixture* fixture : slot.fixtures) {
        // The tracker has to let go of the pointer before Box2D frees the fixture.
        contacts.ForgetFixture(fixture);
        body.DestroyFixture(fixture);
    }
    slot.fixtures.clear();
}

} // namespace platform::physics_detail
