#pragma once

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/reflection.h"

namespace platform {

/// Stacks the shown children of its UI object one under the other, `spacing` apart, the block
/// centred in the object's rectangle from top to bottom: a hidden child leaves no gap. Each child
/// keeps its own height and its horizontal place; children are read as anchored at the middle of
/// the height. It lays them out when it becomes active and whenever a child is shown or hidden.
class VerticalLayout : public Behaviour {
public:
    /// Canvas units between two children.
    float spacing = 20.0f;

    static void Reflect(Reflection<VerticalLayout>& r);

    void OnEnable() override;
    void LateUpdate() override;

private:
    /// The children shown now, in their order.
    std::vector<const GameObject*> ShownChildren() const;
    void Arrange();

    std::vector<const GameObject*> m_arranged;
};

} // namespace platform
