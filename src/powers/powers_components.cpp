/*
 * Makes the component classes of the powers known to the platform's registry, each together with
 * its base class.
 */
#include "powers/powers_components.h"

#include "platform/core/registry.h"
#include "powers/aleatory_power.h"
#include "powers/button_activator_of_power.h"
#include "powers/caller_of_powers.h"
#include "powers/jetpack_power.h"
#include "powers/object_mangnet_power.h"
#include "powers/player_powers.h"
#include "powers/power_by_default.h"
#include "powers/show_max_time_of_power.h"
#include "powers/show_quantity_of_power.h"

namespace powers {

// A new power component must be added here as well as included above. The second argument must
// match the class's real base.
void RegisterPowersComponents() {
    PLATFORM_REGISTER_COMPONENT(PlayerPowers, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(JetpackPower, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(PowerByDefault, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(CallerOfPowers, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(AleatoryPower, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(ButtonActivatorOfPower, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(ObjectMangnetPower, platform::Behaviour);
    // Listed although it is abstract, because the two displays below name it as their base.
    PLATFORM_REGISTER_COMPONENT(PowerNumberText, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(ShowMaxTimeOfPower, PowerNumberText);
    PLATFORM_REGISTER_COMPONENT(ShowQuantityOfPower, PowerNumberText);
}

} // namespace powers
