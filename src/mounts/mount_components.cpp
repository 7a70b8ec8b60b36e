/*
 * Enters the four riding behaviours in the component registry, each with platform::Behaviour as
 * its base, so that a single call makes them all known to it.
 */
#include "mounts/mount_components.h"

#include "mounts/dismount_of_player.h"
#include "mounts/mount.h"
#include "mounts/mount_life_manager.h"
#include "mounts/ride_the_mount.h"
#include "platform/core/registry.h"

namespace mounts {

void RegisterMountComponents() {
    PLATFORM_REGISTER_COMPONENT(DismountOfPlayer, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(RideTheMount, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(Mount, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(MountLifeManager, platform::Behaviour);
}

} // namespace mounts
