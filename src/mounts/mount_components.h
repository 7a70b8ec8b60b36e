#pragma once

namespace mounts {

/// Registers the riding components and their designer fields.
void RegisterMountComponents();

} // namespace mounts
