#pragma once

#include "platform/render/bitmap.h"
#include "platform/render/draw_list.h"

namespace platform {

/// Fills `target` with a frame: the background, then every triangle in order, textures sampled
/// at pixel centres (nearest texel), blended over what is there by their alpha. A pixel belongs
/// to a triangle when its centre lies inside, or on a top or left edge, so triangles that share
/// an edge never paint a pixel twice.
void Rasterize(const DrawList& frame, Bitmap& target);

} // namespace platform
