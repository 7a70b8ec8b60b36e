#pragma once

#include "platform/core/behaviour.h"

/// A piece of a water surface: a body falling into it splashes the water it belongs to.
class WaterDetector : public platform::Behaviour {
public:
    void OnTriggerEnter2D(platform::Collider2D& other) override;
};
