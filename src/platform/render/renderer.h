#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/reflection.h"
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

    static void Reflect(Reflection<Renderer>& r);

    DrawKey drawKey() const override;
    void OnEnable() override { StartDrawing(); }
    void OnDisable() override { StopDrawing(); }
};

} // namespace platform
