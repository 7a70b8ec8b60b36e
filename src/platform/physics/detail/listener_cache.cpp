/*
 * An object's behaviour list is fetched through two gates, first the global component epoch, then
 * the object's own version, and is rebuilt only when both have moved on. A rebuild swaps in a new
 * shared list and never edits the old one.
 */
#include "platform/physics/detail/listener_cache.h"

#include "platform/physics/collider2d.h"

namespace platform::physics_detail {

// The reference is to the member itself, so a caller that must outlast a rebuild has to copy the
// pointer.
const std::shared_ptr<const ListenerCache::List>& ListenerCache::Get(const GameObject& object) {
    const uint64_t epoch = GameObject::componentsEpoch();
    if (m_epoch == epoch) return m_list;
    m_epoch = epoch;
    if (m_list && m_version == object.componentsVersion()) return m_list;
    m_version = object.componentsVersion();
    List list;
    for (const auto& component : object.components()) {
        if (component->isDestroyed() || !component->isBehaviour() || dynamic_cast<const Collider2D*>(component.get())) continue;
        list.emplace_back(static_cast<Behaviour*>(component.get()));
    }
    static const std::shared_ptr<const List> none = std::make_shared<const List>();
    m_list = list.empty() ? none : std::make_shared<const List>(std::move(list));
    return m_list;
}

} // namespace platform::physics_detail
