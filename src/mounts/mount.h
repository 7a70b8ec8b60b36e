#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/math.h"

/// Reports the ridden mount's motion into the player state table, in place of the player's own.
class Mount : public platform::Behaviour {
public:
    /// Movement and vertical-speed flags from the mount's velocity, while this mount is ridden.
    void ReportMotion(platform::Vector2 velocity) const;
};
