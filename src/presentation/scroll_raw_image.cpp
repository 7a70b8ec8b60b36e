#include "presentation/scroll_raw_image.h"

#include "core/sibling_component.h"
#include "platform/core/registry.h"
#include "platform/ui/raw_image.h"

void ScrollRawImage::Reflect(platform::Reflection<ScrollRawImage>& r) {
    ReflectFields(r);
}

bool ScrollRawImage::FindPicture() {
    image = RequireSibling<platform::RawImage>(*this, "RawImage", "nothing scrolls");
    return static_cast<bool>(image);
}

platform::Vector2 ScrollRawImage::offset() const { return image ? platform::Vector2{image->uvRect.x, image->uvRect.y} : platform::Vector2{0.0f}; }

void ScrollRawImage::SetOffset(platform::Vector2 offset) {
    if (!image) return;
    // The rectangle's width and height stay as they are.
    image->uvRect.x = offset.x;
    image->uvRect.y = offset.y;
}
