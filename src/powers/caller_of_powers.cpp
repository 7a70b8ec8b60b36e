#include "powers/caller_of_powers.h"

#include "core/tags.h"
#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/physics/collider2d.h"
#include "powers/power_grant.h"

void CallerOfPowers::Reflect(platform::Reflection<CallerOfPowers>& r) {
    PLATFORM_FIELD(r, power);
    PLATFORM_FIELD(r, activatePower);
    PLATFORM_FIELD(r, useTimerToDisable);
    PLATFORM_FIELD(r, amountToUpdate);
    PLATFORM_FIELD(r, destroyWhenItsObtained);
    PLATFORM_FIELD(r, delayToDestroy);
}

void CallerOfPowers::OnTriggerEnter2D(platform::Collider2D& other) { Touched(other.tag()); }

void CallerOfPowers::Touched(std::string_view otherTag) {
    // Unlike `AleatoryPower`, a mount is accepted whether or not it is being ridden.
    if (m_obtained || (otherTag != tags::player && otherTag != tags::mount)) return;
    powers::GrantPower(name(), power, activatePower, useTimerToDisable, amountToUpdate);
    if (!destroyWhenItsObtained) return;
    // Destruction may be delayed, and this flag refuses touches in the meantime. A pickup that
    // stays has returned above, so it grants on each touch.
    m_obtained = true;
    platform::Engine::current().Destroy(gameObject(), delayToDestroy);
}
