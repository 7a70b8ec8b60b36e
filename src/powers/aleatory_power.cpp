#include "powers/aleatory_power.h"

#include "core/player_states.h"
#include "core/tags.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/registry.h"
#include "platform/physics/collider2d.h"
#include "powers/power_grant.h"

using TarnEnumerations::PlayerStatesEnum;

void AleatoryPower::Reflect(platform::Reflection<AleatoryPower>& r) {
    PLATFORM_FIELD(r, powers);
    PLATFORM_FIELD(r, activatePower);
    PLATFORM_FIELD(r, useTimerToDisable);
    PLATFORM_FIELD(r, amountToUpdate);
    PLATFORM_FIELD(r, disableCollider);
    PLATFORM_FIELD(r, destroyThisObject);
    PLATFORM_FIELD(r, delayToDestroy);
}

void AleatoryPower::OnTriggerEnter2D(platform::Collider2D& other) { Touched(other.tag()); }

void AleatoryPower::Touched(std::string_view otherTag) {
    // A mount counts only while the riding state is raised, so a riderless one does not take the
    // pickup.
    const bool ridden = otherTag == tags::mount && PlayerStates::IsRaised(PlayerStatesEnum::PlayerIsRidingAMount);
    if (m_obtained || (otherTag != tags::player && !ridden)) return;
    if (powers.empty()) {
        platform::Log::ErrorOnce("AleatoryPower on '" + name() + "' has no powers to draw from: it gives nothing");
        return;
    }
    // The upper bound is the list's size, so this relies on `Range` leaving that bound out.
    const PowerToObtain& drawn = powers[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(powers.size())))];
    powers::GrantPower(name(), drawn.power, activatePower, useTimerToDisable, amountToUpdate);
    if (platform::GameObject* shown = drawn.gameObjectToActivate.get()) shown->SetActive(true);
    if (disableCollider)
        if (auto* collider = GetComponent<platform::Collider2D>()) collider->setEnabled(false);
    if (destroyThisObject) platform::Engine::current().Destroy(gameObject(), delayToDestroy);
    // Blocks further grants while a delayed destruction is pending. With both flags off it stays
    // false, and each new touch draws again.
    m_obtained = disableCollider || destroyThisObject;
}
