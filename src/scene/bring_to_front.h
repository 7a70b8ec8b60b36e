#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/reflection.h"
#include "platform/core/transform.h"

/// Moves its UI element in front of its siblings whenever it becomes active.
class BringToFront : public platform::Behaviour {
public:
    static void Reflect(platform::Reflection<BringToFront>&) {}

    void OnEnable() override { transform().SetAsLastSibling(); }
};
