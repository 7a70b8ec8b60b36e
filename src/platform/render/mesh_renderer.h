#pragma once

#include <string>

#include "platform/render/renderer.h"

namespace platform {

/// Draws the mesh of the object's `MeshFilter` with its material: the material's picture is
/// laid on by the mesh's texture coordinates, moved by the material's offset and scale.
/// A mesh with bad indices is an error line (once) and is not drawn.
class MeshRenderer final : public Renderer {
public:
    void Draw(FrameContext& frame) override;

private:
    std::string m_reportedProblem;
};

} // namespace platform
