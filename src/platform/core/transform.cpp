#include "platform/core/transform.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"

namespace platform {

// Flags the whole subtree, because a change here also moves every descendant in the world.
void Transform::MarkChanged() {
    hasChanged = true;
    for (const auto& child : m_children) child->transform().MarkChanged();
}

void Transform::MarkPlacementChanged() {
    const uint64_t stamp = ++s_placementChanges;
    for (Transform* t = this; t; t = t->m_parent) t->m_subtreeVersion = stamp;
}

void Transform::setLocalPosition(const Vector3& position) {
    m_localPosition = position;
    MarkChanged();
    MarkPlacementChanged();
}

void Transform::setLocalRotation(const Quaternion& rotation) {
    m_localRotation = glm::normalize(rotation);
    MarkChanged();
    MarkPlacementChanged();
}

void Transform::setLocalScale(const Vector3& scale) {
    m_localScale = scale;
    MarkChanged();
    MarkPlacementChanged();
}

// A point is scaled, then turned, then moved, and after that goes through the parent's matrix.
// Under an unturned parent at x = 10 with scale 2, a child at local x = 1 lands at 10 + 2 * 1 =
// 12.
glm::mat4 Transform::localToWorldMatrix() const {
    glm::mat4 local = glm::translate(glm::mat4(1.0f), m_localPosition) * glm::mat4_cast(m_localRotation) * glm::scale(glm::mat4(1.0f), m_localScale);
    return m_parent ? m_parent->localToWorldMatrix() * local : local;
}

// Turns about the pivot, then shifts by the offset. With pivot (1, 0), 90 degrees and no offset,
// the point (2, 0) becomes (1, 0) relative to the pivot, turns to (0, 1) and ends at (1, 1).
void Transform::SetDrawnCorrection(Vector2 offset, float degrees, Vector2 pivot) {
    const glm::mat4 turn = glm::mat4_cast(glm::angleAxis(glm::radians(degrees), Vector3(0.0f, 0.0f, 1.0f)));
    m_drawnCorrection = glm::translate(glm::mat4(1.0f), Vector3(pivot + offset, 0.0f)) * turn * glm::translate(glm::mat4(1.0f), Vector3(-pivot, 0.0f));
    m_hasDrawnCorrection = true;
}

// Uses the nearest correction, starting with this transform, and does not combine it with those
// further up. It is multiplied on the left, so it acts in world space, and position() stays
// unaffected.
glm::mat4 Transform::drawnLocalToWorldMatrix() const {
    for (const Transform* t = this; t; t = t->m_parent)
        if (t->m_hasDrawnCorrection) return t->m_drawnCorrection * localToWorldMatrix();
    return localToWorldMatrix();
}

Vector3 Transform::drawnPosition() const { return Vector3(drawnLocalToWorldMatrix()[3]); }

Vector3 Transform::position() const {
    return m_parent ? m_parent->TransformPoint(m_localPosition) : m_localPosition;
}

Quaternion Transform::rotation() const { return m_parent ? m_parent->rotation() * m_localRotation : m_localRotation; }

// Multiplies the scales axis by axis and ignores rotations, so it is not exact below a turned
// parent with uneven scale.
Vector3 Transform::lossyScale() const { return m_parent ? m_parent->lossyScale() * m_localScale : m_localScale; }

void Transform::setPosition(const Vector3& position) {
    setLocalPosition(m_parent ? m_parent->InverseTransformPoint(position) : position);
}

void Transform::setRotation(const Quaternion& rotation) {
    // Solves parent rotation * local = world for the local rotation.
    setLocalRotation(m_parent ? glm::inverse(m_parent->rotation()) * rotation : rotation);
}

Vector3 Transform::TransformPoint(const Vector3& local) const { return Vector3(localToWorldMatrix() * glm::vec4(local, 1.0f)); }

// The matrix must be invertible, so no scale from here up to the root may be 0.
Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    return Vector3(glm::inverse(localToWorldMatrix()) * glm::vec4(world, 1.0f));
}

Transform* Transform::parent() const { return m_parent; }

Transform& Transform::root() {
    Transform* top = this;
    while (top->m_parent) top = top->m_parent;
    return *top;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return &m_children[static_cast<size_t>(index)]->transform();
}

// Goes down one path part per level and skips destroyed children. If one child matches but lacks
// the rest of the path, the next one of the same name is tried.
Transform* Transform::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (const auto& child : m_children) {
        if (child->isDestroyed() || child->name != head) continue;
        if (slash == std::string_view::npos) return &child->transform();
        if (Transform* found = child->transform().Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

// True for the transform itself too, which SetParent relies on to refuse an object as its own
// parent.
bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->m_parent)
        if (t == &other) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    const GameObject& self = gameObject();
    Scene* scene = self.scene();
    if (!m_parent && !scene) return 0;
    const auto& siblings = m_parent ? m_parent->m_children : scene->m_roots;
    auto counted = [&] { return self.m_siblingIndex < siblings.size() && siblings[self.m_siblingIndex].get() == &self; };
    // Counting them all at once keeps a search that asks every sibling linear.
    if (!counted())
        for (size_t i = 0; i < siblings.size(); ++i) siblings[i]->m_siblingIndex = static_cast<uint32_t>(i);
    return counted() ? static_cast<int>(self.m_siblingIndex) : 0;
}

void Transform::SetSiblingIndex(int index) {
    Scene* scene = gameObject().scene();
    if (!m_parent && !scene) return;
    auto& siblings = m_parent ? m_parent->m_children : scene->m_roots;
    const auto current = std::find_if(siblings.begin(), siblings.end(), [this](const auto& s) { return &s->transform() == this; });
    if (current == siblings.end()) return;
    std::unique_ptr<GameObject> self = std::move(*current);
    siblings.erase(current);
    const size_t target = static_cast<size_t>(std::clamp(index, 0, static_cast<int>(siblings.size())));
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(target), std::move(self));
    GameObject::StructureChanged();
    gameObject().SetSceneRecursive(scene);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

void Transform::AddChild(std::unique_ptr<GameObject> child) {
    Transform& childTransform = child->transform();
    childTransform.m_parent = this;
    child->SetSceneRecursive(gameObject().m_scene);
    m_children.push_back(std::move(child));
    childTransform.MarkChanged();
    GameObject::StructureChanged();
}

void Transform::SetLocalScaleFromWorld(const Vector3& worldScale) {
    const Vector3 parentScale = m_parent ? m_parent->lossyScale() : Vector3(1.0f);
    // Below a parent scale of 0 no local value can reach the wanted one, so the world value is
    // kept as it is.
    auto divide = [](float a, float b) { return b == 0.0f ? a : a / b; };
    setLocalScale({divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y), divide(worldScale.z, parentScale.z)});
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == m_parent) return;
    if (parent && parent->IsChildOf(*this)) return;  // would make a cycle
    GameObject& object = gameObject();
    const bool wasActive = object.activeInHierarchy();
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();

    std::unique_ptr<GameObject> self;
    if (m_parent) {
        auto& siblings = m_parent->m_children;
        const auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& s) { return &s->transform() == this; });
        self = std::move(*it);
        siblings.erase(it);
    } else if (Scene* scene = object.scene()) {
        auto& roots = scene->m_roots;
        const auto it = std::find_if(roots.begin(), roots.end(), [this](const auto& s) { return &s->transform() == this; });
        if (it == roots.end()) return;
        self = std::move(*it);
        roots.erase(it);
    } else {
        return;  // a detached object is placed with AddChild by whoever owns it
    }

    m_parent = parent;
    GameObject::StructureChanged();
    if (parent) {
        parent->m_children.push_back(std::move(self));
        object.SetSceneRecursive(parent->gameObject().m_scene);
    } else {
        Scene* scene = object.scene() ? object.scene() : &Engine::current().activeScene();
        scene->m_roots.push_back(std::move(self));
        object.SetSceneRecursive(scene);
    }

    if (worldPositionStays) {
        setPosition(worldPosition);
        setRotation(worldRotation);
        SetLocalScaleFromWorld(worldScale);
    }
    MarkChanged();
    if (Engine::exists()) Engine::current().OnParentChanged(object, wasActive);
}

} // namespace platform
