#include "motion/water2d.h"

#include <algorithm>
#include <cmath>

#include "motion/water_detector.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/registry.h"
#include "platform/core/transform.h"
#include "platform/physics/box_collider2d.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_filter.h"

namespace {

constexpr int edgesPerUnit = 5;
constexpr int spreadPasses = 8;

// Vertices run top left, top right, bottom left, bottom right, and both triangles are wound
// clockwise with y up.
platform::Mesh Quad(float x0, float y0, float x1, float y1, float bottom, float z) {
    platform::Mesh quad;
    quad.vertices = {{x0, y0, z}, {x1, y1, z}, {x0, bottom, z}, {x1, bottom, z}};
    quad.uv = {{0, 1}, {1, 1}, {0, 0}, {1, 0}};
    quad.triangles = {0, 1, 3, 3, 2, 0};
    return quad;
}

} // namespace

void Water2D::Reflect(platform::Reflection<Water2D>& r) {
    PLATFORM_FIELD(r, materialOfTheTop);
    PLATFORM_FIELD(r, watermesh);
    PLATFORM_FIELD(r, leftX);
    PLATFORM_FIELD(r, widthX);
    PLATFORM_FIELD(r, topY);
    PLATFORM_FIELD(r, bottomY);
}

void Water2D::Start() { SpawnWater(leftX, widthX, topY, bottomY); }

// A surface narrower than one edge still has one.
void Water2D::SpawnWater(float left, float width, float top, float bottomOfWater) {
    // A width of 5 gives 25 edges and 26 nodes, while 0.3 rounds to 0 and is raised to one edge.
    const int edges = std::max(1, static_cast<int>(std::nearbyint(width)) * edgesPerUnit);
    const int nodes = edges + 1;
    baseheight = top;
    bottom = bottomOfWater;
    xpositions.assign(nodes, 0.0f);
    ypositions.assign(nodes, top);
    velocities.assign(nodes, 0.0f);
    accelerations.assign(nodes, 0.0f);
    for (int i = 0; i < nodes; ++i) xpositions[i] = left + width * static_cast<float>(i) / static_cast<float>(edges);

    auto* line = GetComponent<platform::LineRenderer>();
    if (!line) line = &gameObject().AddComponent<platform::LineRenderer>();
    line->material = materialOfTheTop;
    line->startWidth = line->endWidth = 0.1f;
    line->useWorldSpace = true;
    Body = line;

    const platform::Vector3 origin = transform().localPosition();
    const float depth = transform().position().z;
    for (int i = 0; i < edges; ++i) {
        if (const platform::GameObject* segmentTemplate = watermesh.get()) {
            platform::GameObject* segment = platform::Instantiate(segmentTemplate, {origin.x, origin.y, 0.0f}, {1, 0, 0, 0});
            segment->transform().SetParent(&transform());
            // An entry is added for each copy, with or without a `MeshFilter`, so that index i
            // stays segment i.
            meshes.emplace_back(segment->GetComponent<platform::MeshFilter>());
        }
        // The trigger has to be a child of the water: its `WaterDetector` finds the `Water2D`
        // through the parent and passes its own local x to `Splash`.
        platform::GameObject& trigger = platform::GameObject::Create("Trigger", &transform());
        trigger.transform().setPosition({left + origin.x + (static_cast<float>(i) + 0.5f) * width / static_cast<float>(edges), top + origin.y - 0.5f, depth});
        trigger.transform().SetLocalScaleFromWorld({width / static_cast<float>(edges), 1.0f, 1.0f});
        trigger.AddComponent<platform::BoxCollider2D>().setIsTrigger(true);
        trigger.AddComponent<WaterDetector>();
        colliders.emplace_back(&trigger);
    }
    UpdateLineAndMeshes();
}

// One fixed step per physics step, whatever the step's length.
void Water2D::FixedUpdate() {
    for (size_t i = 0; i < ypositions.size(); ++i) {
        // The spring pulls towards `baseheight` and damping opposes the motion. A node at rest 1
        // unit too high gets -0.02, which moves it from the next step on, since the height is
        // changed before the velocity.
        accelerations[i] = -(springconstant * (ypositions[i] - baseheight) + damping * velocities[i]);
        ypositions[i] += velocities[i];
        velocities[i] += accelerations[i];
    }
    SpreadWaves();
    UpdateLineAndMeshes();
}

void Water2D::SpreadWaves() {
    const size_t nodes = ypositions.size();
    std::vector<float> leftDeltas(nodes, 0.0f);
    std::vector<float> rightDeltas(nodes, 0.0f);
    // In one pass, a node 1 unit above both neighbours raises each by 0.05 and is itself lowered
    // by 0.05 from each side, to 0.9.
    for (int pass = 0; pass < spreadPasses; ++pass) {
        for (size_t i = 0; i < nodes; ++i) {
            if (i > 0) {
                leftDeltas[i] = spread * (ypositions[i] - ypositions[i - 1]);
                velocities[i - 1] += leftDeltas[i];
            }
            if (i + 1 < nodes) {
                rightDeltas[i] = spread * (ypositions[i] - ypositions[i + 1]);
                velocities[i + 1] += rightDeltas[i];
            }
        }
        // Heights change in a second loop so that the differences above all come from the same
        // heights, whatever the node order.
        for (size_t i = 0; i < nodes; ++i) {
            if (i > 0) ypositions[i - 1] += leftDeltas[i];
            if (i + 1 < nodes) ypositions[i + 1] += rightDeltas[i];
        }
    }
}

void Water2D::UpdateLineAndMeshes() {
    const platform::Vector3 origin = transform().localPosition();
    const float depth = transform().position().z;
    if (platform::LineRenderer* line = Body.get()) {
        line->positions.resize(xpositions.size());
        for (size_t i = 0; i < xpositions.size(); ++i) line->positions[i] = {origin.x + xpositions[i], origin.y + ypositions[i], depth};
    }
    // Quads leave out the origin, which the segment objects already carry, while the world-space
    // line has to add it.
    for (size_t i = 0; i < meshes.size(); ++i)
        if (platform::MeshFilter* filter = meshes[i].get())
            filter->mesh = Quad(xpositions[i], ypositions[i], xpositions[i + 1], ypositions[i + 1], bottom, depth);
}

void Water2D::Splash(float xpos, float velocity) {
    if (xpositions.empty() || xpos < xpositions.front() || xpos > xpositions.back()) return;
    const float span = xpositions.back() - xpositions.front();
    const auto last = static_cast<float>(xpositions.size() - 1);
    // With 26 nodes from 0 to 5, an `xpos` of 1.13 gives 5.65 and so node 6. A zero span would
    // divide by zero, so it takes node 0.
    const int index = span > 0.0f ? static_cast<int>(std::nearbyint((xpos - xpositions.front()) / span * last)) : 0;
    velocities[index] += velocity;
}
