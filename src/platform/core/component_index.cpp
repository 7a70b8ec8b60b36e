#include "platform/core/component_index.h"

#include <algorithm>
#include <numeric>

#include "platform/core/game_object.h"
#include "platform/core/registry.h"
#include "platform/core/scene.h"

namespace platform {

namespace {

constexpr uint32_t notIndexed = Component::notIndexed;

/// Found by a search: neither it nor any object above it destroyed, and active unless the
/// search includes inactive objects.
bool Answers(const Component& component, bool includeInactive) {
    if (component.isDestroyed()) return false;
    for (const Transform* at = &component.transform(); at; at = at->parent()) {
        const GameObject& object = at->gameObject();
        if (object.isDestroyed() || (!includeInactive && !object.activeSelf())) return false;
    }
    return true;
}

/// Appends the component's place in scene order, a key that compares lexicographically: its
/// scene's load order, one plus the sibling index of each object from the root down to its own,
/// 0, and its index on the object. The 0 puts an object's components before its children's.
void AppendPlace(const Component& component, std::vector<uint32_t>& key) {
    const GameObject& object = component.gameObject();
    const size_t start = key.size();
    const auto& components = object.components();
    const auto on = std::find_if(components.begin(), components.end(), [&](const auto& c) { return c.get() == &component; });
    key.push_back(static_cast<uint32_t>(on - components.begin()));
    key.push_back(0);
    for (const Transform* at = &object.transform(); at; at = at->parent()) key.push_back(static_cast<uint32_t>(at->GetSiblingIndex()) + 1);
    key.push_back(object.scene()->loadOrder());
    std::reverse(key.begin() + static_cast<std::ptrdiff_t>(start), key.end());
}

/// Puts `components` in scene order.
void SortBySceneOrder(std::vector<Component*>& components) {
    std::vector<uint32_t> keys;
    std::vector<size_t> starts;
    starts.reserve(components.size() + 1);
    for (const Component* component : components) {
        starts.push_back(keys.size());
        AppendPlace(*component, keys);
    }
    starts.push_back(keys.size());
    std::vector<size_t> order(components.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return std::lexicographical_compare(keys.begin() + static_cast<std::ptrdiff_t>(starts[a]), keys.begin() + static_cast<std::ptrdiff_t>(starts[a + 1]),
                                            keys.begin() + static_cast<std::ptrdiff_t>(starts[b]), keys.begin() + static_cast<std::ptrdiff_t>(starts[b + 1]));
    });
    std::vector<Component*> sorted;
    sorted.reserve(components.size());
    for (size_t at : order) sorted.push_back(components[at]);
    components.swap(sorted);
}

} // namespace

Component* ComponentIndex::Bucket::first() const {
    const auto found = std::find_if(members.begin(), members.end(), [](const Component* member) { return member != nullptr; });
    return found == members.end() ? nullptr : *found;
}

void ComponentIndex::Place(GameObject& object) {
    const bool inScene = object.scene() && !object.isDestroyed();
    for (const auto& owned : object.components()) {
        Component& component = *owned;
        const bool belongs = inScene && !component.isDestroyed();
        if (component.m_indexSlot == notIndexed) {
            if (belongs) Add(component);
        } else if (!belongs) {
            Remove(component);
        } else {
            Bucket& bucket = m_buckets[component.typeInfo().id()];
            bucket.ordered = std::min<size_t>(bucket.ordered, component.m_indexSlot);
        }
    }
}

void ComponentIndex::Add(Component& component) {
    if (component.m_indexSlot != notIndexed) return;
    const size_t id = component.typeInfo().id();
    if (id >= m_buckets.size()) m_buckets.resize(id + 1);
    Bucket& bucket = m_buckets[id];
    CompactWhenMostlyGaps(bucket);
    component.m_indexSlot = static_cast<uint32_t>(bucket.members.size());
    bucket.members.push_back(&component);
}

void ComponentIndex::Remove(Component& component) {
    if (component.m_indexSlot == notIndexed) return;
    Bucket& bucket = m_buckets[component.typeInfo().id()];
    bucket.members[component.m_indexSlot] = nullptr;
    component.m_indexSlot = notIndexed;
    ++bucket.removed;
}

// Not when components leave: a scene unloading would then move its survivors again and again.
// Compacting once half are gaps keeps the list at most twice its live size, and costs each
// component that joins or is found a constant on average.
void ComponentIndex::CompactWhenMostlyGaps(Bucket& bucket) {
    if (bucket.removed * 2 > bucket.members.size()) Compact(bucket);
}

void ComponentIndex::Compact(Bucket& bucket) {
    size_t kept = 0;
    size_t keptInOrder = 0;
    for (size_t at = 0; at < bucket.members.size(); ++at) {
        Component* member = bucket.members[at];
        if (!member) continue;
        if (at < bucket.ordered) ++keptInOrder;
        member->m_indexSlot = static_cast<uint32_t>(kept);
        bucket.members[kept++] = member;
    }
    bucket.members.resize(kept);
    bucket.removed = 0;
    bucket.ordered = keptInOrder;
}

void ComponentIndex::PutInOrder(Bucket& bucket) {
    const size_t count = bucket.members.size();
    if (bucket.ordered >= count) return;
    std::vector<uint32_t> previous;
    std::vector<uint32_t> current;
    for (size_t at = bucket.ordered; at-- > 0;) {
        if (!bucket.members[at]) continue;
        AppendPlace(*bucket.members[at], previous);
        break;
    }
    for (size_t at = bucket.ordered; at < count; ++at) {
        const Component* member = bucket.members[at];
        if (!member) continue;
        current.clear();
        AppendPlace(*member, current);
        if (!previous.empty() && !std::lexicographical_compare(previous.begin(), previous.end(), current.begin(), current.end())) {
            Sort(bucket);
            return;
        }
        previous.swap(current);
    }
    bucket.ordered = count;
}

void ComponentIndex::Sort(Bucket& bucket) {
    Compact(bucket);
    SortBySceneOrder(bucket.members);
    for (size_t at = 0; at < bucket.members.size(); ++at) bucket.members[at]->m_indexSlot = static_cast<uint32_t>(at);
    bucket.ordered = bucket.members.size();
}

template <class Chooses>
std::vector<Component*> ComponentIndex::Gather(Chooses chooses, bool includeInactive, bool firstOnly) {
    std::vector<Component*> found;
    size_t typesFound = 0;
    for (Bucket& bucket : m_buckets) {
        if (bucket.live() == 0 || !chooses(bucket)) continue;
        CompactWhenMostlyGaps(bucket);
        PutInOrder(bucket);
        const size_t before = found.size();
        for (Component* member : bucket.members) {
            if (!member || !Answers(*member, includeInactive)) continue;
            found.push_back(member);
            if (firstOnly) break;
        }
        if (found.size() > before) ++typesFound;
    }
    // Each type's components are in order; those of several types are merged.
    if (typesFound > 1) SortBySceneOrder(found);
    if (firstOnly && found.size() > 1) found.resize(1);
    return found;
}

std::vector<Component*> ComponentIndex::Find(std::type_index query, Matcher matches, bool includeInactive, bool firstOnly) {
    std::vector<Answer>& answers = m_answers[query];
    answers.resize(m_buckets.size(), Answer::Unknown);
    return Gather(
        [&](const Bucket& bucket) {
            Component& sample = *bucket.first();
            Answer& answer = answers[sample.typeInfo().id()];
            if (answer == Answer::Unknown) answer = matches(sample) ? Answer::Yes : Answer::No;
            return answer == Answer::Yes;
        },
        includeInactive, firstOnly);
}

std::vector<Component*> ComponentIndex::Find(std::string_view typeName, bool includeInactive) {
    return Gather([&](const Bucket& bucket) { return bucket.first()->typeInfo().isA(typeName); }, includeInactive, false);
}

} // namespace platform
