#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"

namespace platform::physics_detail {

/// The behaviours of one object that may get contact hooks, looked up again only when the
/// object's components change.
class ListenerCache {
public:
    using List = std::vector<Handle<Behaviour>>;

    /// The object's behaviours other than colliders (which have no use for their own contacts).
    /// The list is shared: a hook that changes the object's components leaves it intact.
    const std::shared_ptr<const List>& Get(const GameObject& object);

private:
    /// While no object's components change, the list needs no checking at all.
    uint64_t m_epoch = UINT64_MAX;
    uint32_t m_version = UINT32_MAX;
    std::shared_ptr<const List> m_list;
};

} // namespace platform::physics_detail
