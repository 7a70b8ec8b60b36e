#include "platform/render/material.h"

#include "platform/core/registry.h"

namespace platform {

void Material::Reflect(Reflection<Material>& r) {
    PLATFORM_FIELD(r, mainTexture);
    PLATFORM_FIELD(r, color);
    PLATFORM_FIELD(r, mainTextureOffset);
    PLATFORM_FIELD(r, mainTextureScale);
}

} // namespace platform
