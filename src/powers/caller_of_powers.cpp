#include "powers/caller_of_powers.h"

#include "core/tags.h"
#include "platform/core/engine.h"
#include "platform/physics/collider2d.h"
#include "powers/power_grant.h"

void CallerOfPowers::Reflect(platform::Reflection<CallerOfPowers>& r) {
    r.Field("power", &CallerOfPowers::power)
        .Field("activatePower", &CallerOfPowers::activatePower)
        .Field("useTimerToDisable", &CallerOfPowers::useTimerToDisable)
        .Field("amountToUpdate", &CallerOfPowers::amountToUpdate)
        .Field("destroyWhenItsObtained", &CallerOfPowers::destroyWhenItsObtained)
        .Field("delayToDestroy", &CallerOfPowers::delayToDestroy);
}

void CallerOfPowers::OnTriggerEnter2D(platform::Collider2D& other) { Touched(other.tag()); }

void CallerOfPowers::Touched(std::string_view otherTag) {
    if (m_obtained || (otherTag != tags::player && otherTag != tags::mount)) return;
    powers::GrantPower(name(), power, activatePower, useTimerToDisable, amountToUpdate);
    if (!destroyWhenItsObtained) return;
    m_obtained = true;
    platform::Engine::current().Destroy(gameObject(), delayToDestroy);
}
