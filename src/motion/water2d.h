#pragma once

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/reflection.h"
#include "platform/render/material.h"

namespace platform {
class GameObject;
class LineRenderer;
class MeshFilter;
}

/// A body of water whose surface is a row of nodes joined by springs: bodies falling in make
/// waves that travel along it and die out. The surface is drawn as a line and the body as one
/// quad per segment (copies of `watermesh`); each segment has a small trigger on the surface
/// (a `WaterDetector`) that turns an entering body's fall into a splash. Five segments per
/// unit of width, and at least one.
class Water2D : public platform::Behaviour {
public:
    static constexpr float springconstant = 0.02f;
    static constexpr float damping = 0.04f;
    static constexpr float spread = 0.05f;

    platform::Material materialOfTheTop;
    /// One segment of the body, with a `MeshFilter` that receives the segment's quad.
    platform::Handle<platform::GameObject> watermesh;
    /// In the water object's own frame, which sits at the top of the scene.
    float leftX = 0.0f;
    float widthX = 5.0f;
    float topY = 3.0f;
    float bottomY = 0.0f;

    platform::Handle<platform::LineRenderer> Body;
    std::vector<float> xpositions;
    std::vector<float> ypositions;
    std::vector<float> velocities;
    std::vector<float> accelerations;
    std::vector<platform::Handle<platform::MeshFilter>> meshes;
    std::vector<platform::Handle<platform::GameObject>> colliders;
    float baseheight = 0.0f;
    float bottom = 0.0f;

    static void Reflect(platform::Reflection<Water2D>& r);

    /// Builds the surface, the segments and their triggers.
    void SpawnWater(float left, float width, float top, float bottomOfWater);
    /// Pushes the surface node nearest to `xpos` (water-local) by `velocity`; nothing outside it.
    void Splash(float xpos, float velocity);

    void Start() override;
    void FixedUpdate() override;

private:
    void UpdateLineAndMeshes();
    void SpreadWaves();
};
