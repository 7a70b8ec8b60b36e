#include "platform/physics/detail/contact_tracker.h"

#include <algorithm>

#include "platform/physics/collider2d.h"
#include "platform/physics/detail/poses.h"
#include "platform/physics/detail/world_state.h"
#include "platform/physics/rigidbody2d.h"

namespace platform::physics_detail {

namespace {

/// Collects the fixtures whose boxes overlap a box.
class FixtureQuery final : public b2QueryCallback {
public:
    explicit FixtureQuery(std::vector<b2Fixture*>& found) : m_found(found) {}
    bool ReportFixture(b2Fixture* fixture) override {
        m_found.push_back(fixture);
        // Returning false would stop the query at the first fixture found.
        return true;
    }

private:
    std::vector<b2Fixture*>& m_found;
};

bool standsInTheWorld(const b2Body& body) { return Usable({body.GetPosition(), body.GetAngle()}); }

} // namespace

ContactTracker::ContactTracker(WorldState& world) : m_world(world) {}

// Box2D's side ----------------------------------------------------------------------------------

bool ContactTracker::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    const ColliderSlot& first = m_world.collider(WorldState::ColliderOf(a));
    const ColliderSlot& second = m_world.collider(WorldState::ColliderOf(b));
    // KinematicOverlap asks this filter too, so layers and ignored colliders count the same for
    // both sources of contacts.
    if (!m_world.settings.LayersCollide(first.layer, second.layer)) return false;
    return !first.collider->Ignores(*second.collider);
}

void ContactTracker::BeginContact(b2Contact* contact) {
    // A body that left the world in this step is put back after it; what it met meanwhile is not
    // a contact.
    if (!standsInTheWorld(*contact->GetFixtureA()->GetBody()) || !standsInTheWorld(*contact->GetFixtureB()->GetBody()) || PassesThrough(*contact)) {
        m_passing.insert(contact);
        contact->SetEnabled(false);
        return;
    }
    Begin(contact->GetFixtureA(), contact->GetFixtureB(), contact);
}

void ContactTracker::EndContact(b2Contact* contact) {
    if (m_passing.erase(contact) > 0) return;
    End(contact->GetFixtureA(), contact->GetFixtureB(), contact);
}

void ContactTracker::Begin(const b2Fixture* a, const b2Fixture* b, b2Contact* contact) {
    const uint32_t first = WorldState::ColliderOf(a);
    const uint32_t second = WorldState::ColliderOf(b);
    uint32_t id = FindPair(first, second);
    // Whether the pair is a trigger is settled here, by the fixtures that touch first, and holds
    // until the pair is freed.
    if (id == none) id = NewPair(first, second, a->IsSensor() || b->IsSensor());
    Pair& pair = m_pairs[id];
    // Counts touching fixtures, not colliders: if two pieces of one collider land on a floor the
    // count is 2, and lifting one leaves 1, so no exit follows.
    ++pair.touching;
    // Contacts beyond the array's four still count as touching; they merely add no points to the
    // stay hooks.
    if (contact && pair.contactCount < pair.contacts.size()) pair.contacts[pair.contactCount++] = contact;
    // A pair that has already entered keeps its state through a brief gap, so only a fresh touch
    // is measured.
    if (pair.touching == 1 && !pair.entered[0] && !pair.entered[1]) CaptureBegin(id, contact);
    MarkDirty(id);
}

void ContactTracker::End(const b2Fixture* a, const b2Fixture* b, b2Contact* contact) {
    const uint32_t id = FindPair(WorldState::ColliderOf(a), WorldState::ColliderOf(b));
    // EndPairsOf may have freed the pair already; a late end then has nothing to change.
    if (id == none) return;
    Pair& pair = m_pairs[id];
    if (pair.touching > 0) --pair.touching;
    if (contact) {
        const auto end = pair.contacts.begin() + pair.contactCount;
        const auto found = std::find(pair.contacts.begin(), end, contact);
        // Order does not matter here, so the last contact fills the gap.
        if (found != end) *found = pair.contacts[--pair.contactCount];
    }
    MarkDirty(id);
}

void ContactTracker::CaptureBegin(uint32_t id, b2Contact* contact) {
    const Pair& pair = m_pairs[id];
    Capture& capture = m_captures[id];
    // Read while the contact begins, before the solver responds to it, so the enter hook sees the
    // speed of approach rather than the speed after the bounce.
    capture.velocities = {VelocityOf(pair.colliders[0]), VelocityOf(pair.colliders[1])};
    capture.pointCount = 0;
    // Overlaps found by the kinematic scan have no Box2D contact, and trigger hooks receive no
    // points; the velocities above are all that is recorded.
    if (!contact || pair.trigger) return;
    b2WorldManifold world;
    contact->GetWorldManifold(&world);
    const b2Manifold& manifold = *contact->GetManifold();
    // Box2D's normal points from fixture A to fixture B; side 0 wants it pointing at itself.
    const bool sideZeroIsA = WorldState::ColliderOf(contact->GetFixtureA()) == pair.colliders[0];
    const Vector2 normal = fromB2(world.normal) * (sideZeroIsA ? -1.0f : 1.0f);
    capture.pointCount = std::min(manifold.pointCount, 2);
    for (int i = 0; i < capture.pointCount; ++i)
        capture.points[static_cast<size_t>(i)] = {fromB2(world.points[i]), normal, world.separations[i], manifold.points[i].normalImpulse};
}

// Kinematic overlaps --------------------------------------------------------------------------

void ContactTracker::UpdateKinematicOverlaps() {
    // Known overlaps must still be ended after the last kinematic body has gone, so an empty body
    // list alone is not enough to leave.
    if (m_world.kinematicBodies.empty() && m_overlaps.empty()) return;
    // Mark and sweep: the scan marks what still overlaps, and the loop at the end drops whatever
    // stayed unmarked.
    for (Overlap& overlap : m_overlaps) overlap.seen = false;
    for (const uint32_t slot : m_world.kinematicBodies) {
        b2Body* body = m_world.body(slot).body;
        if (!body->IsEnabled()) continue;
        for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
            m_candidates.clear();
            FixtureQuery query(m_candidates);
            // This compares bounding boxes only, so it can return shapes that do not touch;
            // KinematicOverlap makes the exact test.
            m_world.world.QueryAABB(&query, fixture->GetAABB(0));
            for (b2Fixture* candidate : m_candidates)
                if (KinematicOverlap(*fixture, slot, *candidate)) Overlapping(fixture, candidate);
        }
    }
    for (size_t i = 0; i < m_overlaps.size();) {
        if (m_overlaps[i].seen) {
            ++i;
            continue;
        }
        const Overlap gone = m_overlaps[i];
        // The last entry moves into this place, so the index stays put and that entry is examined
        // next.
        m_overlaps[i] = m_overlaps.back();
        m_overlaps.pop_back();
        End(gone.fixtures[0], gone.fixtures[1], nullptr);
    }
}

bool ContactTracker::KinematicOverlap(b2Fixture& fixture, uint32_t bodySlot, b2Fixture& candidate) {
    const b2Body* body = fixture.GetBody();
    const b2Body* other = candidate.GetBody();
    // Contacts with a dynamic body come from Box2D itself; counting them here as well would raise
    // the touch count twice.
    if (other == body || other->GetType() == b2_dynamicBody) return false;
    // Two kinematic bodies: the one in the lower slot reports the pair.
    if (other->GetType() == b2_kinematicBody && WorldState::BodyOf(other) < bodySlot) return false;
    // Two solid shapes without a dynamic body between them produce no hooks.
    if (!fixture.IsSensor() && !candidate.IsSensor()) return false;
    if (!ShouldCollide(&fixture, &candidate)) return false;
    return b2TestOverlap(fixture.GetShape(), 0, candidate.GetShape(), 0, body->GetTransform(), other->GetTransform());
}

void ContactTracker::Overlapping(const b2Fixture* fixture, const b2Fixture* other) {
    for (Overlap& overlap : m_overlaps) {
        // Either order matches, since two fixtures of kinematic bodies can be met from either
        // body.
        if ((overlap.fixtures[0] == fixture && overlap.fixtures[1] == other) || (overlap.fixtures[0] == other && overlap.fixtures[1] == fixture)) {
            overlap.seen = true;
            return;
        }
    }
    m_overlaps.push_back({{fixture, other}, true});
    // Begin runs once per new overlap, not once per scan, so the single End on its removal brings
    // the count back.
    Begin(fixture, other, nullptr);
}

void ContactTracker::ForgetFixture(const b2Fixture* fixture) {
    // Overlaps hold raw fixture pointers, and End reads the collider from them, so both must be
    // dealt with while the fixture still exists.
    for (size_t i = 0; i < m_overlaps.size();) {
        if (m_overlaps[i].fixtures[0] != fixture && m_overlaps[i].fixtures[1] != fixture) {
            ++i;
            continue;
        }
        const Overlap gone = m_overlaps[i];
        m_overlaps[i] = m_overlaps.back();
        m_overlaps.pop_back();
        End(gone.fixtures[0], gone.fixtures[1], nullptr);
    }
}

// Pairs -----------------------------------------------------------------------------------------

uint32_t ContactTracker::FindPair(uint32_t a, uint32_t b) const {
    // A pair is listed with both of its colliders, so searching the shorter list is enough: a
    // crate with 2 pairs on a floor with 300 costs at most 2 steps.
    const auto& pairsOfA = m_world.collider(a).pairs;
    const auto& pairsOfB = m_world.collider(b).pairs;
    const bool searchA = pairsOfA.size() <= pairsOfB.size();
    const uint32_t other = searchA ? b : a;
    for (const uint32_t id : searchA ? pairsOfA : pairsOfB) {
        const Pair& pair = m_pairs[id];
        if (pair.colliders[0] == other || pair.colliders[1] == other) return id;
    }
    return none;
}

uint32_t ContactTracker::NewPair(uint32_t a, uint32_t b, bool trigger) {
    uint32_t id;
    if (!m_freePairs.empty()) {
        id = m_freePairs.back();
        m_freePairs.pop_back();
    } else {
        id = static_cast<uint32_t>(m_pairs.size());
        m_pairs.emplace_back();
        // Captures share the pair's index, so both vectors must grow together.
        m_captures.emplace_back();
    }
    Pair& pair = m_pairs[id];
    // The generation survives the reset; starting over at 0 could let an enter queued for an
    // earlier pair match this one.
    const uint32_t generation = pair.generation;
    pair = Pair{};
    pair.generation = generation;
    pair.colliders = {a, b};
    pair.alive = true;
    pair.trigger = trigger;
    m_world.collider(a).pairs.push_back(id);
    m_world.collider(b).pairs.push_back(id);
    return id;
}

void ContactTracker::FreePair(uint32_t id) {
    Pair& pair = m_pairs[id];
    for (const uint32_t collider : pair.colliders) {
        auto& list = m_world.collider(collider).pairs;
        const auto found = std::find(list.begin(), list.end(), id);
        if (found == list.end()) continue;
        *found = list.back();
        list.pop_back();
    }
    pair.alive = false;
    // The id may still be in the dirty list; with the flag cleared, Settle skips it unless a new
    // pair in this slot is marked again.
    pair.dirty = false;
    // An enter queued as {5, 2} no longer matches once slot 5 moves on to generation 3, even if
    // the slot is reused.
    ++pair.generation;
    m_freePairs.push_back(id);
}

void ContactTracker::MarkDirty(uint32_t id) {
    Pair& pair = m_pairs[id];
    if (pair.dirty) return;
    pair.dirty = true;
    m_dirty.push_back(id);
}

void ContactTracker::Settle() {
    for (const uint32_t id : m_dirty) {
        Pair& pair = m_pairs[id];
        // A slot freed and reused between settles can be listed twice; the first visit clears the
        // flag and the second stops here.
        if (!pair.alive || !pair.dirty) continue;
        pair.dirty = false;
        if (pair.touching == 0) {
            // Without an enter on either side, the pair vanishes silently. A count that went 1, 0,
            // 1 since the last settle reaches neither branch when the pair had entered.
            if (pair.entered[0] || pair.entered[1]) m_exits.push_back(MakeExit(pair));
            FreePair(id);
        } else if (!pair.entered[0] && !pair.entered[1] && !pair.enterQueued) {
            pair.enterQueued = true;
            m_enters.push_back({id, pair.generation});
        }
    }
    m_dirty.clear();
}

void ContactTracker::ListenersMoved(uint32_t collider) {
    // Resets the marker to its initial value, so the next round of stays looks for listeners
    // again.
    for (const uint32_t id : m_world.collider(collider).pairs) m_pairs[id].quietEpoch = UINT64_MAX;
}

void ContactTracker::EndPairsOf(uint32_t collider) {
    auto& pairs = m_world.collider(collider).pairs;
    while (!pairs.empty()) {
        // FreePair removes the id from this very list, so the loop takes from the back until the
        // list is empty instead of iterating over it.
        const uint32_t id = pairs.back();
        const Pair& pair = m_pairs[id];
        if (pair.entered[0] || pair.entered[1]) m_exits.push_back(MakeExit(pair));
        FreePair(id);
    }
}

// Gathers handles and listener lists while the collider slots can still be read, because delivery
// happens after the pair has been freed.
ContactTracker::Exit ContactTracker::MakeExit(const Pair& pair) {
    Exit exit;
    exit.trigger = pair.trigger;
    for (size_t side = 0; side < 2; ++side) {
        const ColliderSlot& slot = m_world.collider(pair.colliders[side]);
        // A side that never got its enter gets no exit either.
        exit.toSide[side] = pair.entered[side];
        exit.colliders[side] = slot.collider;
        if (slot.body != none) exit.rigidbodies[side] = m_world.body(slot.body).rigidbody;
        exit.listeners[side] = ListenersOf(pair.colliders[side]);
    }
    return exit;
}

Vector2 ContactTracker::VelocityOf(uint32_t collider) const {
    const uint32_t body = m_world.collider(collider).body;
    return body == none ? Vector2(0.0f) : fromB2(m_world.body(body).body->GetLinearVelocity());
}

std::array<std::shared_ptr<const ListenerCache::List>, 2> ContactTracker::ListenersOf(uint32_t collider) {
    ColliderSlot& slot = m_world.collider(collider);
    GameObject& object = *slot.object;
    std::array<std::shared_ptr<const ListenerCache::List>, 2> lists{slot.listeners.Get(object), nullptr};
    if (slot.body != none) {
        BodySlot& body = m_world.body(slot.body);
        // When body and collider share an object, a second list would run the same hooks twice.
        if (body.object != &object) lists[1] = body.listeners.Get(*body.object);
    }
    return lists;
}

// Delivery --------------------------------------------------------------------------------------

void ContactTracker::Deliver() {
    // Advanced before the enters, which stamp their pairs with it; DeliverStays uses the stamp to
    // leave those pairs out this round.
    ++m_round;
    FlushExits();
    // Hooks never start new pairs (only a step does), so the lists keep their size meanwhile.
    for (size_t i = 0; i < m_enters.size(); ++i) DeliverEnter(m_enters[i]);
    m_enters.clear();
    DeliverStays();
}

void ContactTracker::FlushExits() {
    // A hook that removes a collider can lead back here. Its exits are already appended, and the
    // outer loop, which checks the size on each turn, delivers them.
    if (m_flushing) return;
    m_flushing = true;
    for (size_t i = 0; i < m_exits.size(); ++i) {
        // Moved out first, because a hook may append exits and reallocate the vector.
        const Exit exit = std::move(m_exits[i]);
        DeliverExit(exit);
    }
    m_exits.clear();
    m_flushing = false;
}

void ContactTracker::DeliverEnter(const Enter& enter) {
    for (int side = 0; side < 2; ++side) {
        Pair& pair = m_pairs[enter.pair];
        // Checked before each side, since the hook of side 0 may have ended the pair; side 1 then
        // gets neither enter nor exit.
        if (!pair.alive || pair.generation != enter.generation) return;
        if (side == 0) {
            pair.enterQueued = false;
            // Stopped touching since the settle: the next settle drops it without hooks.
            if (pair.touching == 0) return;
            pair.enteredRound = m_round;
        }
        // Set before the hook runs, so that if the hook itself ends the pair, this side still gets
        // its exit.
        pair.entered[static_cast<size_t>(side)] = true;
        NotifySide(enter.pair, side, Phase::Enter);
    }
}

void ContactTracker::DeliverStays() {
    // Read once, before any hook: if a hook changes components, pairs marked with this older value
    // are examined again in the next round.
    const uint64_t epoch = GameObject::componentsEpoch();
    const size_t count = m_pairs.size();
    for (uint32_t id = 0; id < count; ++id) {
        const Pair& pair = m_pairs[id];
        if (!pair.alive || pair.touching == 0 || pair.enteredRound == m_round || pair.quietEpoch == epoch) continue;
        bool heard = false;
        for (int side = 0; side < 2; ++side) {
            const Pair& now = m_pairs[id];
            // Side 0 enters before side 1, so a side that has not entered means there is nothing
            // further to deliver.
            if (!now.alive || now.touching == 0 || !now.entered[static_cast<size_t>(side)]) break;
            // The call stands left of the || so that side 1 is notified even when side 0 was
            // heard.
            heard = NotifySide(id, side, Phase::Stay) || heard;
        }
        if (!heard && m_pairs[id].alive) m_pairs[id].quietEpoch = epoch;
    }
}

void ContactTracker::DeliverExit(const Exit& exit) {
    for (size_t side = 0; side < 2; ++side) {
        if (!exit.toSide[side]) continue;
        const Handle<Collider2D>& self = exit.colliders[side];
        const Handle<Collider2D>& other = exit.colliders[1 - side];
        // Hooks take references to live colliders, so the exit is dropped if either one has been
        // destroyed.
        if (!self || !other) continue;
        if (exit.trigger) {
            Notify(exit.listeners[side], true, Phase::Exit, self, other, nullptr);
            continue;
        }
        Rigidbody2D* mine = exit.rigidbodies[side].get();
        Rigidbody2D* theirs = exit.rigidbodies[1 - side].get();
        // Measured at delivery, with a missing body counting as still: theirs (3, 0) and mine (1,
        // 0) give (2, 0).
        const Vector2 relative = (theirs ? theirs->velocity() : Vector2(0.0f)) - (mine ? mine->velocity() : Vector2(0.0f));
        Collision2D collision(*other, *self, theirs, mine, relative, {});
        Notify(exit.listeners[side], false, Phase::Exit, self, other, &collision);
    }
}

void ContactTracker::MeasurePoints(const Pair& pair) {
    m_points.clear();
    for (size_t i = 0; i < pair.contactCount; ++i) {
        b2Contact* contact = pair.contacts[i];
        // A contact can remain stored though its shapes are apart, and its manifold then has no
        // points to offer.
        if (!contact->IsTouching()) continue;
        b2WorldManifold world;
        contact->GetWorldManifold(&world);
        const b2Manifold& manifold = *contact->GetManifold();
        const bool sideZeroIsA = WorldState::ColliderOf(contact->GetFixtureA()) == pair.colliders[0];
        const Vector2 normal = fromB2(world.normal) * (sideZeroIsA ? -1.0f : 1.0f);
        for (int p = 0; p < manifold.pointCount; ++p)
            m_points.push_back({fromB2(world.points[p]), normal, world.separations[p], manifold.points[p].normalImpulse});
    }
}

bool ContactTracker::NotifySide(uint32_t id, int side, Phase phase) {
    const Pair& pair = m_pairs[id];
    const uint32_t selfSlot = pair.colliders[static_cast<size_t>(side)];
    const uint32_t otherSlot = pair.colliders[static_cast<size_t>(1 - side)];
    ColliderSlot& self = m_world.collider(selfSlot);
    GameObject& object = *self.object;
    // Most pairs have nobody listening on either object: find that out without copying anything.
    const auto& own = self.listeners.Get(object);
    const std::shared_ptr<const ListenerCache::List>* ofBody = nullptr;
    if (self.body != none) {
        BodySlot& body = m_world.body(self.body);
        if (body.object != &object) ofBody = &body.listeners.Get(*body.object);
    }
    if (own->empty() && (!ofBody || (*ofBody)->empty())) return false;

    // These copies share ownership of the lists, so they stay valid if a hook causes a cache to
    // replace its own.
    const std::array<std::shared_ptr<const ListenerCache::List>, 2> listeners{own, ofBody ? *ofBody : nullptr};
    const ColliderSlot& other = m_world.collider(otherSlot);
    const Handle<Collider2D> selfHandle(self.collider);
    const Handle<Collider2D> otherHandle(other.collider);
    if (pair.trigger) {
        Notify(listeners, true, phase, selfHandle, otherHandle, nullptr);
        return true;
    }
    // Stored normals point at side 0. For side 1 they are turned round: (0, 1) becomes (0, -1).
    const float toSelf = side == 0 ? 1.0f : -1.0f;
    Vector2 relative;
    if (phase == Phase::Enter) {
        const Capture& capture = m_captures[id];
        // Copied because the normals are flipped in place below; side 1 must start from the
        // untouched capture.
        m_points.assign(capture.points.begin(), capture.points.begin() + capture.pointCount);
        relative = capture.velocities[static_cast<size_t>(1 - side)] - capture.velocities[static_cast<size_t>(side)];
    } else {
        MeasurePoints(pair);
        relative = VelocityOf(otherSlot) - VelocityOf(selfSlot);
    }
    for (ContactPoint2D& point : m_points) point.normal *= toSelf;
    Rigidbody2D* mine = self.body != none ? m_world.body(self.body).rigidbody : nullptr;
    Rigidbody2D* theirs = other.body != none ? m_world.body(other.body).rigidbody : nullptr;
    // The collision refers to the shared point buffer. Exits delivered from within a hook carry no
    // points, so they leave it intact.
    Collision2D collision(*other.collider, *self.collider, theirs, mine, relative, m_points);
    Notify(listeners, false, phase, selfHandle, otherHandle, &collision);
    return true;
}

void ContactTracker::Notify(const std::array<std::shared_ptr<const ListenerCache::List>, 2>& listeners, bool trigger, Phase phase,
                            const Handle<Collider2D>& self, const Handle<Collider2D>& other, Collision2D* collision) {
    for (const auto& list : listeners) {
        if (!list) continue;
        for (const Handle<Behaviour>& handle : *list) {
            Behaviour* behaviour = handle.get();
            // The list was fixed before the hooks ran, and an earlier hook may have destroyed or
            // disabled this listener.
            if (!behaviour || !behaviour->isActiveAndEnabled()) continue;
            // An earlier hook may have destroyed either collider.
            Collider2D* them = other.get();
            // Ends the whole notification, not just this listener, because the collision would
            // refer to a collider that is gone.
            if (!them || !self) return;
            if (trigger) {
                switch (phase) {
                    case Phase::Enter: behaviour->OnTriggerEnter2D(*them); break;
                    case Phase::Stay: behaviour->OnTriggerStay2D(*them); break;
                    case Phase::Exit: behaviour->OnTriggerExit2D(*them); break;
                }
            } else {
                switch (phase) {
                    case Phase::Enter: behaviour->OnCollisionEnter2D(*collision); break;
                    case Phase::Stay: behaviour->OnCollisionStay2D(*collision); break;
                    case Phase::Exit: behaviour->OnCollisionExit2D(*collision); break;
                }
            }
        }
    }
}

} // namespace platform::physics_detail
