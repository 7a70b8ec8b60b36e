#pragma once

#include "platform/core/handle.h"
#include "presentation/scrolling_background.h"

namespace platform {
class Renderer;
}

/// Scrolls the picture of the object's renderer (sprite or mesh) through its material's offset.
class ScrollTexture : public ScrollingBackground {
public:
    static void Reflect(platform::Reflection<ScrollTexture>& r);

    platform::Handle<platform::Renderer> image;

protected:
    bool FindPicture() override;
    platform::Vector2 offset() const override;
    void SetOffset(platform::Vector2 offset) override;
};
