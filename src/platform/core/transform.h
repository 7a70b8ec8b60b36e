#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace platform {

/// Position, rotation and scale of an object, and its place in the hierarchy.
///
/// Every object has exactly one, its first component. Children are ordered; that order is the
/// sibling order used for drawing UI and for every search (scene order).
class Transform final : public Component {
public:
    Vector3 localPosition() const { return m_localPosition; }
    Quaternion localRotation() const { return m_localRotation; }
    Vector3 localScale() const { return m_localScale; }
    Vector3 localEulerAngles() const { return toEuler(m_localRotation); }
    void setLocalPosition(const Vector3& position);
    void setLocalRotation(const Quaternion& rotation);
    void setLocalScale(const Vector3& scale);
    void setLocalEulerAngles(const Vector3& degrees) { setLocalRotation(fromEuler(degrees)); }

    Vector3 position() const;
    Quaternion rotation() const;
    Vector3 eulerAngles() const { return toEuler(rotation()); }
    /// World scale, ignoring the skew that rotated non-uniform parents introduce.
    Vector3 lossyScale() const;
    void setPosition(const Vector3& position);
    void setRotation(const Quaternion& rotation);
    void setEulerAngles(const Vector3& degrees) { setRotation(fromEuler(degrees)); }
    void Translate(const Vector3& offset) { setPosition(position() + offset); }
    /// Sets the local scale that gives this world scale under the current parent.
    void SetLocalScaleFromWorld(const Vector3& worldScale);

    glm::mat4 localToWorldMatrix() const;

    /// Moves the drawing of this object and its children, and nothing else: a body drawn
    /// between its last two physics steps is drawn `offset` away from where it is, turned by
    /// `degrees` about `pivot` (its world position). Game logic keeps reading the real placement.
    void SetDrawnCorrection(Vector2 offset, float degrees, Vector2 pivot);
    void ClearDrawnCorrection() { m_hasDrawnCorrection = false; }
    /// Where the object is drawn: its placement moved by the correction of the nearest object
    /// at or above it that has one.
    glm::mat4 drawnLocalToWorldMatrix() const;
    Vector3 drawnPosition() const;
    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;

    /// Moves this object under `parent` (nullptr: to the scene's roots). With
    /// `worldPositionStays` the object keeps its world placement; otherwise its local values.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* parent() const;
    Transform& root();
    int childCount() const { return static_cast<int>(m_children.size()); }
    /// The child at `index`, or nullptr when out of range.
    Transform* GetChild(int index) const;
    /// The first direct child of that name; "a/b" descends by path.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& other) const;
    /// Takes ownership of a detached object (one built or cloned, in no scene) as last child.
    void AddChild(std::unique_ptr<GameObject> child);

    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    /// Set by any change of this transform or of an ancestor; the physics world clears it.
    bool hasChanged = false;

    /// Changes whenever this object or one below it is moved, turned or scaled, or reports a
    /// change of its placement (`MarkPlacementChanged`): while it stands still, a cache of where
    /// the objects of this subtree lie relative to it is current.
    uint64_t subtreeVersion() const { return m_subtreeVersion; }
    /// Counts as moving this object, for components besides the transform whose fields decide
    /// where the object lies or what it covers (a UI layout, a graphic that catches pointers).
    void MarkPlacementChanged();

private:
    friend class GameObject;
    friend class Engine;
    void MarkChanged();

    Vector3 m_localPosition{0.0f};
    Quaternion m_localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 m_localScale{1.0f};
    Transform* m_parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> m_children;
    glm::mat4 m_drawnCorrection{1.0f};
    bool m_hasDrawnCorrection = false;
    uint64_t m_subtreeVersion = 0;
    inline static uint64_t s_placementChanges = 0;
};

} // namespace platform
