#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/detail/poses.h"
#include "platform/physics/detail/world_state.h"
#include "platform/physics/rigidbody2d.h"

namespace platform::physics_detail {

void WorldState::SyncTransformsToBodies() {
    m_synced.clear();
    for (BodySlot& slot : bodies)
        if (slot.alive && slot.transform->hasChanged) SyncBody(slot);
    for (uint32_t id = 0; id < colliders.size(); ++id)
        if (colliders[id].alive && colliders[id].body != none) SyncCollider(id);
    // Cleared only after both loops, because a body and its colliders can share one transform:
    // clearing the flag in `SyncBody` would hide the move from `SyncCollider`.
    for (Transform* transform : m_synced) transform->hasChanged = false;
}

void WorldState::SyncBody(BodySlot& slot) {
    Transform& transform = *slot.transform;
    m_synced.push_back(&transform);
    const int depth = DepthOf(transform);
    // `m_movingBodies` is ordered by depth, so a re-parented object forces the list to be rebuilt.
    if (depth != slot.depth) {
        slot.depth = depth;
        MarkBodyListsDirty();
    }
    const Pose pose = PoseOf(transform);
    b2Body& body = *slot.body;
    const Pose current{body.GetPosition(), body.GetAngle()};
    // Also keeps a sleeping body asleep when its transform was touched but ended up in the same
    // place.
    if (NearlyEqual(pose, current)) return;
    if (!Usable(pose)) {
        Log::Error(UnusablePose(*slot.object) + "; its body stays where it was");
        return;
    }
    // A teleport: the body keeps its velocity, and whatever rested on it must notice.
    body.SetTransform(pose.position, ClosestAngle(current.angle, pose.angle));
    // Read back from the body, so that the exact comparison in `WriteBack` finds nothing to write
    // until the body moves again.
    slot.written = {body.GetPosition(), body.GetAngle()};
    if (body.GetType() == b2_staticBody) WakeTouching(body);
    else body.SetAwake(true);
}

void WorldState::SyncCollider(uint32_t id) {
    ColliderSlot& slot = colliders[id];
    // Tested before the `hasChanged` check, so a change of layer alone is enough to refilter.
    if (slot.object->layer != slot.layer) {
        slot.layer = slot.object->layer;
        Refilter(id);
    }
    Transform& transform = *slot.transform;
    if (!transform.hasChanged) return;
    m_synced.push_back(&transform);
    // A collider on its own object's body stays there; any other may have been re-parented.
    const BodySlot& home = bodies[slot.body];
    if (!home.rigidbody || home.object != slot.object) {
        const uint32_t wanted = HomeOf(*slot.collider);
        if (wanted != colliders[id].body) {
            Detach(id);
            Attach(id, wanted);
            return;
        }
    }
    // Shapes are kept in the body's space, so a collider that moved relative to its body needs new
    // fixtures.
    Rebuild(id);
}

// Relies on parents coming first in the list: writing a parent moves its children, which are then
// put back at their own bodies' poses.
void WorldState::SyncBodiesToTransforms() {
    for (const uint32_t id : m_movingBodies) WriteBack(bodies[id]);
}

void WorldState::WriteBack(BodySlot& slot) {
    b2Body& body = *slot.body;
    if (!body.IsEnabled()) return;
    Transform& transform = *slot.transform;
    // Set now only when an ancestor's body was just written back: this body did not move with it.
    const bool movedByParent = transform.hasChanged;
    const bool awake = body.IsAwake();
    if (!awake && !slot.wasAwake && !movedByParent) return;
    slot.wasAwake = awake;
    const b2Transform& pose = body.GetTransform();
    const float angle = body.GetAngle();
    if (!Usable({pose.p, angle})) {
        Halt(slot);
        return;
    }
    const bool turned = movedByParent || angle != slot.written.angle;
    if (!turned && pose.p == slot.written.position) return;
    SetPose(transform, pose.p, turned ? &pose.q : nullptr);
    slot.written = {pose.p, angle};
    transform.hasChanged = false;
    for (const uint32_t collider : slot.colliders) colliders[collider].transform->hasChanged = false;
}

void WorldState::Halt(BodySlot& slot) {
    Log::ErrorOnce(UnusablePose(*slot.object) + " after a physics step; its body stops where it last stood");
    b2Body& body = *slot.body;
    body.SetLinearVelocity(b2Vec2_zero);
    body.SetAngularVelocity(0.0f);
    body.SetTransform(slot.written.position, slot.written.angle);
}

// Has to run before the step; afterwards `previous` would equal the current pose and nothing would
// be left to interpolate.
void WorldState::RememberPoses() {
    for (const uint32_t id : m_movingBodies) {
        BodySlot& slot = bodies[id];
        slot.previous = {slot.body->GetPosition(), slot.body->GetAngle()};
    }
}

void WorldState::PlaceDrawnPoses(float stepFraction) {
    UpdateBodyLists();
    for (const uint32_t id : m_movingBodies) {
        BodySlot& slot = bodies[id];
        Transform& transform = *slot.transform;
        // Clearing matters when interpolation is switched off or the body disabled: the last
        // correction would otherwise stay on the drawing.
        if (slot.rigidbody->interpolation() == Rigidbody2D::Interpolation::None || !slot.body->IsEnabled()) {
            transform.ClearDrawnCorrection();
            continue;
        }
        const b2Vec2 now = slot.body->GetPosition();
        // An offset back from the current pose. With x going from 2 to 6 and a `stepFraction` of
        // 0.25, it is -0.75 * 4 = -3, so the object is drawn at 3; at a fraction of 1 the offset
        // is zero.
        const b2Vec2 back = (stepFraction - 1.0f) * (now - slot.previous.position);
        const float turn = (stepFraction - 1.0f) * (slot.body->GetAngle() - slot.previous.angle);
        transform.SetDrawnCorrection(fromB2(back), toDegrees(turn), fromB2(now));
    }
}

} // namespace platform::physics_detail
