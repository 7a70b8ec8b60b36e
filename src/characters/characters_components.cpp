#include "characters/characters_components.h"

#include "characters/player_activator.h"
#include "platform/core/registry.h"

namespace characters {

void RegisterCharactersComponents() { platform::ComponentRegistry::instance().Register<PlayerActivator, platform::Behaviour>("PlayerActivator"); }

} // namespace characters
