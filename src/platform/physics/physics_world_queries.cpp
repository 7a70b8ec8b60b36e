/*
 * Answers overlap and line queries against the Box2D world without changing it. The public methods
 * build a QueryFilter from the layer mask and hand a callback object to Box2D, which calls
 * ReportFixture for candidates; its return value decides how the search goes on. Fixtures are
 * mapped back to collider slots through WorldState, so callers get Collider2D pointers, not Box2D
 * objects. Non-finite input ends a query early with nothing found.
 */
#include <algorithm>
#include <cmath>

#include "platform/physics/collider2d.h"
#include "platform/physics/detail/world_state.h"
#include "platform/physics/physics2d.h"
#include "platform/physics/physics_world.h"

namespace platform {

using physics_detail::ColliderSlot;
using physics_detail::fromB2;
using physics_detail::toB2;
using physics_detail::WorldState;

namespace {

/// Whether a query with these settings sees the fixture.
class QueryFilter {
public:
    QueryFilter(const WorldState& state, uint32_t layerMask) : m_state(state), m_mask(layerMask) {}

    bool Sees(const b2Fixture& fixture) const {
        const ColliderSlot& slot = m_state.collider(WorldState::ColliderOf(&fixture));
        // Bit n of the mask stands for layer n: a mask of 8 (binary 1000) lets through layer 3 and
        // no other.
        if (((m_mask >> slot.layer) & 1u) == 0) return false;
        return m_state.settings.queriesHitTriggers || !fixture.IsSensor();
    }
    Collider2D* ColliderOf(const b2Fixture& fixture) const { return m_state.collider(WorldState::ColliderOf(&fixture)).collider; }

private:
    const WorldState& m_state;
    uint32_t m_mask;
};

/// Colliders overlapping a shape; stops at the first unless all are wanted.
class OverlapQuery final : public b2QueryCallback {
public:
    // Filter, shape and result vector are held by reference, so they must outlive the QueryAABB
    // call.
    OverlapQuery(const QueryFilter& filter, const b2Shape& shape, bool all, std::vector<Collider2D*>& found)
        : m_filter(filter), m_shape(shape), m_all(all), m_found(found) {
        // The query shape is already in world coordinates, so it is tested with no transform of
        // its own.
        m_identity.SetIdentity();
    }

    bool ReportFixture(b2Fixture* fixture) override {
        if (!m_filter.Sees(*fixture)) return true;
        // Box2D reports fixtures by bounding box alone, so a circle near a box's corner can be
        // reported without touching it; this is the exact test. Returning true keeps the search
        // going.
        if (!b2TestOverlap(&m_shape, 0, fixture->GetShape(), 0, m_identity, fixture->GetBody()->GetTransform())) return true;
        Collider2D* collider = m_filter.ColliderOf(*fixture);
        // A collider made of several pieces is found once.
        if (std::find(m_found.begin(), m_found.end(), collider) == m_found.end()) m_found.push_back(collider);
        // False ends the search, so a single-result query stops at the first real overlap.
        return m_all;
    }

private:
    const QueryFilter& m_filter;
    const b2Shape& m_shape;
    bool m_all;
    std::vector<Collider2D*>& m_found;
    b2Transform m_identity;
};

/// The first fixture containing a point.
class PointQuery final : public b2QueryCallback {
public:
    PointQuery(const QueryFilter& filter, b2Vec2 point) : m_filter(filter), m_point(point) {}

    bool ReportFixture(b2Fixture* fixture) override {
        if (!m_filter.Sees(*fixture) || !fixture->TestPoint(m_point)) return true;
        found = fixture;
        return false;
    }

    b2Fixture* found = nullptr;

private:
    const QueryFilter& m_filter;
    b2Vec2 m_point;
};

/// The closest fixture along a segment.
class RayQuery final : public b2RayCastCallback {
public:
    explicit RayQuery(const QueryFilter& filter) : m_filter(filter) {}

    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        // To Box2D, -1 means the fixture is ignored and the ray keeps its length.
        if (!m_filter.Sees(*fixture)) return -1.0f;
        found = fixture;
        hitPoint = point;
        hitNormal = normal;
        hitFraction = fraction;
        // Returning the fraction clips the ray here, so each later accepted hit is no farther.
        // After hits at 0.8 and then 0.3, nothing beyond 0.3 is accepted and the last one stored
        // is the closest.
        return fraction;
    }

    b2Fixture* found = nullptr;
    b2Vec2 hitPoint{0.0f, 0.0f};
    b2Vec2 hitNormal{0.0f, 0.0f};
    float hitFraction = 1.0f;

private:
    const QueryFilter& m_filter;
};

void overlapCircle(const WorldState& state, Vector2 centre, float radius, uint32_t layerMask, bool all, std::vector<Collider2D*>& found) {
    if (!physics_detail::isFinite(centre) || !std::isfinite(radius)) return;
    b2CircleShape circle;
    circle.m_p = toB2(centre);
    // A negative radius counts as 0, which leaves a point.
    circle.m_radius = std::max(radius, 0.0f);
    const QueryFilter filter(state, layerMask);
    OverlapQuery query(filter, circle, all, found);
    b2AABB box;
    // Centre (2, 1) with radius 0.5 gives the box (1.5, 0.5) to (2.5, 1.5).
    box.lowerBound = circle.m_p - b2Vec2(circle.m_radius, circle.m_radius);
    box.upperBound = circle.m_p + b2Vec2(circle.m_radius, circle.m_radius);
    state.world.QueryAABB(&query, box);
}

} // namespace

Collider2D* PhysicsWorld::OverlapCircle(Vector2 centre, float radius, uint32_t layerMask) const {
    std::vector<Collider2D*> found;
    overlapCircle(*m_state, centre, radius, layerMask, false, found);
    // This is the first overlap Box2D happened to report, not the nearest one.
    return found.empty() ? nullptr : found.front();
}

// Results are appended: `found` is not cleared, and a collider already in it is not added again.
void PhysicsWorld::OverlapCircleAll(Vector2 centre, float radius, uint32_t layerMask, std::vector<Collider2D*>& found) const {
    overlapCircle(*m_state, centre, radius, layerMask, true, found);
}

RaycastHit2D PhysicsWorld::Linecast(Vector2 start, Vector2 end, uint32_t layerMask) const {
    RaycastHit2D hit;
    if (!physics_detail::isFinite(start) || !physics_detail::isFinite(end)) return hit;
    const QueryFilter filter(*m_state, layerMask);
    const Vector2 along = end - start;
    const float length = glm::length(along);
    auto fill = [&](const b2Fixture& fixture, Vector2 point, Vector2 normal, float fraction) {
        const ColliderSlot& slot = m_state->collider(WorldState::ColliderOf(&fixture));
        hit.collider = slot.collider;
        hit.rigidbody = m_state->body(slot.body).rigidbody;
        hit.point = point;
        hit.normal = normal;
        hit.fraction = fraction;
        // A fraction of 0.3 on a segment 10 long is a distance of 3.
        hit.distance = fraction * length;
    };
    // Box2D's ray cast does not report a circle or polygon that contains the ray's start, so those
    // are looked for separately, and one found here wins over anything farther along.
    if (m_state->settings.queriesStartInColliders) {
        PointQuery inside(filter, toB2(start));
        b2AABB box;
        box.lowerBound = toB2(start);
        box.upperBound = toB2(start);
        m_state->world.QueryAABB(&inside, box);
        if (inside.found) {
            // There is no surface crossing here, so the normal points back along the segment: from
            // (0, 0) to (4, 0) it is (-1, 0). A segment of no length gets a zero normal, which
            // avoids dividing by zero.
            fill(*inside.found, start, length > 0.0f ? -along / length : Vector2(0.0f), 0.0f);
            return hit;
        }
    }
    // Box2D needs a segment of some length.
    if (length <= 0.0f) return hit;
    RayQuery ray(filter);
    m_state->world.RayCast(&ray, toB2(start), toB2(end));
    if (ray.found) fill(*ray.found, fromB2(ray.hitPoint), fromB2(ray.hitNormal), ray.hitFraction);
    return hit;
}

} // namespace platform
