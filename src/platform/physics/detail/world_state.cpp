/*
 * Runs one physics step from start to end and hands out the slots that bodies and colliders live
 * in. Slot indices are reused through free lists, so an index means nothing once its slot is
 * freed. The list of moving bodies is rebuilt only when a change has marked it dirty.
 */
#include "platform/physics/detail/world_state.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/physics/rigidbody2d.h"

namespace platform::physics_detail {

WorldState::WorldState(const PhysicsSettings& physicsSettings)
    : settings(physicsSettings), world(toB2(physicsSettings.gravity)), contacts(*this) {
    world.SetContactListener(&contacts);
    world.SetContactFilter(&contacts);
    world.SetContinuousPhysics(settings.continuousCollision);
}

WorldState::~WorldState() = default;

// Transforms go in before the world steps and come out after it, and contacts are delivered last,
// when the transforms already show the result. StartMoves and FinishMoves must enclose the world's
// step, or the borrowed velocities would outlive it.
void WorldState::Step(float seconds) {
    SyncTransformsToBodies();
    UpdateBodyLists();
    StartMoves(seconds);
    RememberPoses();
    world.Step(seconds, settings.velocityIterations, settings.positionIterations);
    FinishMoves();
    SyncBodiesToTransforms();
    contacts.UpdateKinematicOverlaps();
    contacts.Settle();
    contacts.Deliver();
}

uint32_t WorldState::NewBodySlot() {
    uint32_t id;
    if (!m_freeBodies.empty()) {
        id = m_freeBodies.back();
        m_freeBodies.pop_back();
    } else {
        id = static_cast<uint32_t>(bodies.size());
        bodies.emplace_back();
    }
    bodies[id] = BodySlot{};
    bodies[id].alive = true;
    return id;
}

void WorldState::FreeBody(uint32_t id) {
    BodySlot& slot = bodies[id];
    if (slot.rigidbody) slot.transform->ClearDrawnCorrection();
    world.DestroyBody(slot.body);
    if (slot.rigidbody) m_bodyOfRigidbody.erase(slot.rigidbody);
    // A pending move left behind would refer to whichever body takes this slot next.
    if (slot.moving) std::erase(m_pendingMoves, id);
    slot = BodySlot{};
    m_freeBodies.push_back(id);
    MarkBodyListsDirty();
}

uint32_t WorldState::NewColliderSlot() {
    uint32_t id;
    if (!m_freeColliders.empty()) {
        id = m_freeColliders.back();
        m_freeColliders.pop_back();
    } else {
        id = static_cast<uint32_t>(colliders.size());
        colliders.emplace_back();
    }
    colliders[id] = ColliderSlot{};
    colliders[id].alive = true;
    return id;
}

void WorldState::FreeCollider(uint32_t id) {
    colliders[id] = ColliderSlot{};
    m_freeColliders.push_back(id);
}

void WorldState::UpdateBodyLists() {
    if (!m_bodyListsDirty) return;
    m_bodyListsDirty = false;
    m_movingBodies.clear();
    kinematicBodies.clear();
    for (uint32_t id = 0; id < bodies.size(); ++id) {
        const BodySlot& slot = bodies[id];
        // Static bodies are left out, whether they belong to a rigidbody or only carry colliders.
        if (!slot.alive || !slot.rigidbody || slot.body->GetType() == b2_staticBody) continue;
        m_movingBodies.push_back(id);
        if (slot.body->GetType() == b2_kinematicBody) kinematicBodies.push_back(id);
    }
    // Shallower objects come first, so a pass in this order reaches a parent before the bodies
    // below it.
    std::stable_sort(m_movingBodies.begin(), m_movingBodies.end(), [this](uint32_t a, uint32_t b) { return bodies[a].depth < bodies[b].depth; });
}

} // namespace platform::physics_detail
