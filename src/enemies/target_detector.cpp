#include "enemies/target_detector.h"

#include <algorithm>

#include "core/player.h"
#include "core/player_states.h"
#include "core/tags.h"
#include "mounts/dismount_of_player.h"
#include "platform/core/game_object.h"
#include "platform/core/registry.h"
#include "platform/core/transform.h"
#include "platform/physics/collider2d.h"

using TarnEnumerations::PlayerStatesEnum;

namespace {

// Depth is left out: an offset of (3, 4, 10) counts as 5.
float DistanceInThePlane(const platform::Transform& a, const platform::Transform& b) {
    const platform::Vector3 offset = a.position() - b.position();
    return glm::length(platform::Vector2(offset.x, offset.y));
}

} // namespace

void TargetDetector::Reflect(platform::Reflection<TargetDetector>& r) {
    PLATFORM_FIELD(r, tagsOfTargets);
}

void TargetDetector::Awake() { wantToDetectPlayer = IsTargetTag(tags::player); }

bool TargetDetector::IsTargetTag(std::string_view tag) const {
    return std::find(tagsOfTargets.begin(), tagsOfTargets.end(), tag) != tagsOfTargets.end();
}

void TargetDetector::OnTriggerEnter2D(platform::Collider2D& other) {
    platform::GameObject& object = other.gameObject();
    if (IsTargetTag(other.tag())) {
        Add(object);
        // Inside on its own now: it stays when a mount it rode leaves.
        std::erase_if(m_ridersThroughMounts, [&](const RiderThroughMount& entry) { return entry.rider == &object; });
    }
    // The mount must be the one being ridden now, so a riderless mount that enters brings nobody
    // in. This test is separate from the one above: a mount whose own tag is listed is added as a
    // target too.
    if (wantToDetectPlayer && other.CompareTag(tags::mount) && PlayerStates::IsRaised(PlayerStatesEnum::PlayerIsRidingAMount) &&
        DismountOfPlayer::currentMount == &object)
        AddRiderOf(object);
}

void TargetDetector::OnTriggerExit2D(platform::Collider2D& other) {
    const platform::GameObject& object = other.gameObject();
    if (IsTargetTag(other.tag())) Remove(object);
    if (other.CompareTag(tags::mount)) RemoveRiderOf(object);
}

void TargetDetector::Add(platform::GameObject& object) {
    // An object with several colliders can enter more than once, yet it is listed once.
    if (std::find(objectsInTrigger.begin(), objectsInTrigger.end(), &object) == objectsInTrigger.end()) objectsInTrigger.emplace_back(&object);
}

void TargetDetector::Remove(const platform::GameObject& object) {
    std::erase_if(objectsInTrigger, [&](const auto& entry) { return entry == &object; });
}

void TargetDetector::AddRiderOf(platform::GameObject& mount) {
    const Player* rider = mount.GetComponentInChildren<Player>(true);
    if (!rider) return;
    platform::GameObject& riderObject = rider->gameObject();
    const bool alreadyInside = std::find(objectsInTrigger.begin(), objectsInTrigger.end(), &riderObject) != objectsInTrigger.end();
    // No record is made for a player who is already inside, so the mount's exit will not remove
    // someone who entered independently.
    if (alreadyInside) return;
    objectsInTrigger.emplace_back(&riderObject);
    m_ridersThroughMounts.push_back({&riderObject, &mount});
}

void TargetDetector::RemoveRiderOf(const platform::GameObject& mount) {
    std::erase_if(m_ridersThroughMounts, [&](const RiderThroughMount& entry) {
        // Entries for another existing mount are kept; those whose mount is gone are cleared here
        // too, whichever mount is leaving.
        if (entry.mount.get() && entry.mount != &mount) return false;
        if (const platform::GameObject* rider = entry.rider.get()) Remove(*rider);
        return true;
    });
}

void TargetDetector::DropRidersWhoLeftTheirMount() {
    std::erase_if(m_ridersThroughMounts, [&](const RiderThroughMount& entry) {
        // All three must hold, so a rider who changes to another mount is dropped even though the
        // riding state is still raised.
        const bool stillRiding = entry.mount && DismountOfPlayer::currentMount == entry.mount &&
                                 PlayerStates::IsRaised(PlayerStatesEnum::PlayerIsRidingAMount);
        if (stillRiding) return false;
        // Remove edits objectsInTrigger and not the list being filtered, so the erase in progress
        // is not disturbed.
        if (const platform::GameObject* rider = entry.rider.get()) Remove(*rider);
        return true;
    });
}

void TargetDetector::DropDestroyed() {
    std::erase_if(objectsInTrigger, [](const auto& entry) { return !entry; });
}

void TargetDetector::LateUpdate() {
    DropRidersWhoLeftTheirMount();
    DropDestroyed();
    ChooseNearest();
}

void TargetDetector::ChooseNearest() {
    // Cleared first, so an empty zone ends with no target.
    locatedTarget.reset();
    float nearest = 0.0f;
    for (const auto& entry : objectsInTrigger) {
        const float distance = DistanceInThePlane(entry->transform(), transform());
        // The first entry is accepted through the empty handle, since no distance is below the
        // initial 0. Ties keep the earlier entry: distances 5, 3, 3 choose the second.
        if (!locatedTarget || distance < nearest) {
            locatedTarget = entry;
            nearest = distance;
        }
    }
}
