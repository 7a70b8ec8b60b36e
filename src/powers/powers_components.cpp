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

void RegisterPowersComponents() {
    auto& registry = platform::ComponentRegistry::instance();
    registry.Register<PlayerPowers, platform::Behaviour>("PlayerPowers");
    registry.Register<JetpackPower, platform::Behaviour>("JetpackPower");
    registry.Register<PowerByDefault, platform::Behaviour>("PowerByDefault");
    registry.Register<CallerOfPowers, platform::Behaviour>("CallerOfPowers");
    registry.Register<AleatoryPower, platform::Behaviour>("AleatoryPower");
    registry.Register<ButtonActivatorOfPower, platform::Behaviour>("ButtonActivatorOfPower");
    registry.Register<ObjectMangnetPower, platform::Behaviour>("ObjectMangnetPower");
    registry.Register<PowerNumberText, platform::Behaviour>("PowerNumberText");
    registry.Register<ShowMaxTimeOfPower, PowerNumberText>("ShowMaxTimeOfPower");
    registry.Register<ShowQuantityOfPower, PowerNumberText>("ShowQuantityOfPower");
}

} // namespace powers
