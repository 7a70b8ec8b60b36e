#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace platform {

class Component;
class GameObject;
class TypeInfo;

/// The components of the loaded scenes by type, so that a search by type costs in proportion to
/// the components of the types it asks for, not to the scene.
///
/// Each type keeps its components in a list that a search puts in scene order before reading it
/// (scenes in load order, the objects of a scene depth first in sibling order, the components of
/// an object in their order on it). Scene loads and new objects mostly append in that order
/// already, so a search checks only what joined or moved since the list was last in order, and
/// sorts only when that is out of place.
class ComponentIndex {
public:
    /// Whether components of the type of the one given answer a search; asked once per type.
    using Matcher = bool (*)(const Component&);

    /// Takes the object's components in while the object is in a scene and out when it leaves
    /// one, and notes that those already in may have changed their place in scene order.
    void Place(GameObject& object);
    /// Takes in a component added to an object that is in a scene.
    void Add(Component& component);
    /// Takes out a destroyed component; nothing for one that is not in.
    void Remove(Component& component);

    /// The components that answer a search by a C++ type, `query` naming the search and
    /// `matches` telling its types, in scene order; only the first one when `firstOnly`.
    std::vector<Component*> Find(std::type_index query, Matcher matches, bool includeInactive, bool firstOnly);
    /// The components whose registered type is `typeName` or derives from it, in scene order.
    std::vector<Component*> Find(std::string_view typeName, bool includeInactive);

private:
    /// The components of one type. A component that leaves leaves a null until the list is
    /// compacted, so that leaving is constant time and keeps the order of the others.
    struct Bucket {
        std::vector<Component*> members;
        size_t removed = 0;
        /// Members before this one are in scene order among themselves.
        size_t ordered = 0;

        size_t live() const { return members.size() - removed; }
        Component* first() const;
    };
    enum class Answer : int8_t { Unknown, No, Yes };

    template <class Chooses>
    std::vector<Component*> Gather(Chooses chooses, bool includeInactive, bool firstOnly);
    void PutInOrder(Bucket& bucket);
    void Sort(Bucket& bucket);
    void CompactWhenMostlyGaps(Bucket& bucket);
    void Compact(Bucket& bucket);

    /// By `TypeInfo::id`.
    std::vector<Bucket> m_buckets;
    /// For each C++ type searched for, whether each type's components answer it, by type id.
    std::unordered_map<std::type_index, std::vector<Answer>> m_answers;
};

} // namespace platform
