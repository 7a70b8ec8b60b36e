#pragma once

#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/reflection.h"

/// Makes its object pass through the objects of chosen tags or layers that are in the scene
/// when it becomes active; objects made later still collide with it.
class IgnoreCollisions : public platform::Behaviour {
public:
    /// Triggers are passed through too; otherwise they keep their overlaps.
    bool ignoreTriggersToo = false;
    bool ignoreTag = false;
    std::vector<std::string> tagsToIgnore;
    bool ignoreLayer = false;
    /// Layer numbers.
    std::vector<int> layersToIgnore;

    static void Reflect(platform::Reflection<IgnoreCollisions>& r);

    void OnEnable() override;

private:
    bool Ignores(const platform::GameObject& object) const;
};
