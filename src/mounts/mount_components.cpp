#include "mounts/mount_components.h"

#include "mounts/dismount_of_player.h"
#include "mounts/mount.h"
#include "mounts/mount_life_manager.h"
#include "mounts/ride_the_mount.h"
#include "platform/core/registry.h"

namespace mounts {

void RegisterMountComponents() {
    auto& registry = platform::ComponentRegistry::instance();
    registry.Register<DismountOfPlayer, platform::Behaviour>("DismountOfPlayer");
    registry.Register<RideTheMount, platform::Behaviour>("RideTheMount");
    registry.Register<Mount, platform::Behaviour>("Mount");
    registry.Register<MountLifeManager, platform::Behaviour>("MountLifeManager");
}

} // namespace mounts
