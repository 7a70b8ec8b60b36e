#pragma once

#include <array>
#include <cstdint>

#include "platform/core/registry.h"
#include "platform/core/layers.h"
#include "platform/core/math.h"

namespace platform {

/// World-wide physics settings of a project (`data/settings/physics.json`).
struct PhysicsSettings {
    Vector2 gravity{0.0f, -9.81f};
    int velocityIterations = 8;
    int positionIterations = 3;
    /// Queries report trigger colliders too.
    bool queriesHitTriggers = true;
    /// A ray or line cast that starts inside a collider hits it at distance 0.
    bool queriesStartInColliders = true;
    /// Fast dynamic bodies are swept against static ones (and bullets against moving ones) so
    /// they cannot pass through; off, every body moves in plain steps, which costs far less in
    /// crowded worlds.
    bool continuousCollision = true;
    /// Bit `b` of entry `a` is set when layer `a` collides with layer `b`; kept symmetric.
    std::array<uint32_t, Layers::count> collisionMatrix = allLayersCollide();

    static void Reflect(Reflection<PhysicsSettings>& r);

    /// Reads the settings file: layer names go to `Layers`, the rest into the result. A missing
    /// file gives the defaults; each bad entry is one error line and keeps its default.
    static PhysicsSettings Load();
    /// The same from an already parsed document; `label` names it in error lines.
    static PhysicsSettings FromJson(const Json& document, std::string_view label);

    bool LayersCollide(int a, int b) const { return (collisionMatrix[static_cast<size_t>(a)] >> b) & 1u; }
    void SetLayersCollide(int a, int b, bool collide);

private:
    static std::array<uint32_t, Layers::count> allLayersCollide();
};

} // namespace platform
