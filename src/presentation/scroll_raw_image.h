#pragma once

#include "platform/core/handle.h"
#include "presentation/scrolling_background.h"

namespace platform {
class RawImage;
}

/// Scrolls the picture of the object's UI raw image through the corner of its texture rectangle.
class ScrollRawImage : public ScrollingBackground {
public:
    static void Reflect(platform::Reflection<ScrollRawImage>& r);

    platform::Handle<platform::RawImage> image;

protected:
    bool FindPicture() override;
    platform::Vector2 offset() const override;
    void SetOffset(platform::Vector2 offset) override;
};
