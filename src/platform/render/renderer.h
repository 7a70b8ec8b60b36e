#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/registry.h"
#include "platform/render/drawable.h"
#include "platform/render/material.h"
#include "platform/render/sorting_layer.h"

namespace platform {

/// A behaviour that draws its object in the world while enabled: sprites, lines and meshes.
class Renderer : public Behaviour, public Drawable {
public:
    SortingLayer sortingLayer;
    int sortingOrder = 0;
    Material material;

    static void Reflect(Reflection<Renderer>& r) {
        PLATFORM_FIELD(r, sortingLayer);
        PLATFORM_FIELD(r, sortingOrder);
        PLATFORM_FIELD(r, material);
    }

    DrawKey drawKey() const override;
    void OnEnable() override { StartDrawing(); }
    void OnDisable() override { StopDrawing(); }
};

} // namespace platform
