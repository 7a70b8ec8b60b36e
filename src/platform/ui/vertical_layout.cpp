#include "platform/ui/vertical_layout.h"

#include "platform/core/game_object.h"
#include "platform/core/registry.h"
#include "platform/core/transform.h"
#include "platform/ui/rect_transform.h"

namespace platform {

void VerticalLayout::Reflect(Reflection<VerticalLayout>& r) { PLATFORM_FIELD(r, spacing); }

void VerticalLayout::OnEnable() { Arrange(); }

void VerticalLayout::LateUpdate() {
    if (ShownChildren() != m_arranged) Arrange();
}

std::vector<const GameObject*> VerticalLayout::ShownChildren() const {
    std::vector<const GameObject*> shown;
    const Transform& parent = transform();
    for (int i = 0; i < parent.childCount(); ++i) {
        const GameObject& child = parent.GetChild(i)->gameObject();
        if (child.activeSelf() && !child.isDestroyed() && child.GetComponent<RectTransform>()) shown.push_back(&child);
    }
    return shown;
}

void VerticalLayout::Arrange() {
    m_arranged = ShownChildren();
    float total = 0.0f;
    for (const GameObject* child : m_arranged) total += child->GetComponent<RectTransform>()->sizeDelta().y;
    if (!m_arranged.empty()) total += spacing * static_cast<float>(m_arranged.size() - 1);
    float top = total * 0.5f;
    for (const GameObject* child : m_arranged) {
        RectTransform& layout = *child->GetComponent<RectTransform>();
        const float height = layout.sizeDelta().y;
        layout.setAnchoredPosition({layout.anchoredPosition().x, top - height * 0.5f});
        top -= height + spacing;
    }
}

} // namespace platform
