#pragma once

#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/reflection.h"

namespace platform {
class Transform;
}

/// Moves whatever enters it with a listed tag to another point, optionally keeping its own x
/// or y.
class Portal : public platform::Behaviour {
public:
    platform::Handle<platform::Transform> positionToReapear;
    std::vector<std::string> tagsThatUsePortal;
    bool keepPositionX = false;
    bool keepPositionY = false;

    static void Reflect(platform::Reflection<Portal>& r);

    void OnTriggerEnter2D(platform::Collider2D& other) override;
};
