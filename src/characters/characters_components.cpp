/*
 * Makes `PlayerActivator` known to the component registry, registered with `platform::Behaviour`.
 */
#include "characters/characters_components.h"

#include "characters/player_activator.h"
#include "platform/core/registry.h"

namespace characters {

void RegisterCharactersComponents() { PLATFORM_REGISTER_COMPONENT(PlayerActivator, platform::Behaviour); }

} // namespace characters
