#include "presentation/scroll_texture.h"

#include "core/sibling_component.h"
#include "platform/core/registry.h"
#include "platform/render/renderer.h"

void ScrollTexture::Reflect(platform::Reflection<ScrollTexture>& r) {
    ReflectFields(r);
}

bool ScrollTexture::FindPicture() {
    image = RequireSibling<platform::Renderer>(*this, "Renderer", "nothing scrolls");
    return static_cast<bool>(image);
}

platform::Vector2 ScrollTexture::offset() const { return image ? image->material.mainTextureOffset : platform::Vector2{0.0f}; }

void ScrollTexture::SetOffset(platform::Vector2 offset) {
    if (image) image->material.mainTextureOffset = offset;
}
