#pragma once

#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/reflection.h"

namespace platform {
class Transform;
}
class PlayerPowers;

/// A zone, normally around the player, that pulls in the objects of the current player's
/// magnet tags while the magnet power is on, and destroys each one it has reached. Objects it
/// has started to pull keep coming after the power ends.
class ObjectMangnetPower : public platform::Behaviour {
public:
    /// The tags pulled: a copy of the current player's `tagsToAttract`, taken again whenever
    /// another player's powers are published.
    std::vector<std::string> tagsToAtract;
    /// Units per second; the player's `velocityToAttract`.
    float velocity = 0.0f;
    std::vector<platform::Handle<platform::Transform>> objsToAttract;

    void Start() override;
    void OnTriggerStay2D(platform::Collider2D& other) override;
    void Update() override;

private:
    /// Takes the tags and speed of the current player's powers when they are new to the zone.
    void FollowCurrentPowers();
    bool Attracts(const std::string& tag) const;
    bool Listed(const platform::Transform& object) const;

    platform::Handle<PlayerPowers> m_source;
};
