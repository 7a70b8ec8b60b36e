/*
 * Draws the sibling filter's mesh triangle by triangle, after checking it as a whole, so a bad
 * mesh adds nothing to the list.
 */
#include "platform/render/mesh_renderer.h"

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/render/mesh_filter.h"

namespace platform {

void MeshRenderer::Draw(FrameContext& frame) {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    if (!frame.camera || !filter) return;
    const Mesh& mesh = filter->mesh;
    if (const std::string problem = mesh.Problem(); !problem.empty()) {
        // Drawing runs for every frame, so a problem is logged only when its text differs from the
        // last one reported.
        if (problem != m_reportedProblem) Log::Error("MeshRenderer on '" + name() + "': the mesh is not drawn: " + problem);
        m_reportedProblem = problem;
        return;
    }
    // Forgetting the old problem lets the same fault be logged again if it returns after a good
    // frame.
    m_reportedProblem.clear();

    // The right-hand transform applies first: object to world, then world to pixels.
    const Affine2D toPixels = frame.worldToPixels * Affine2D::FromMatrix(transform().drawnLocalToWorldMatrix());
    const Rgba8 tint = toRgba8(material.color);
    const SpriteRef& picture = material.mainTexture;
    for (size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
        ShapePoint corners[3];
        for (int k = 0; k < 3; ++k) {
            const auto index = static_cast<size_t>(mesh.triangles[t + static_cast<size_t>(k)]);
            // The check above ensures that a list that is not empty has an entry for every vertex.
            const Vector2 uv = mesh.uv.empty() ? Vector2(0.0f) : mesh.uv[index];
            corners[k] = {toPixels.Apply(Vector2(mesh.vertices[index])), material.Place(uv), tint};
        }
        if (picture) {
            AddPaintedPolygon(frame.list, picture->texture(), picture->uv(), corners);
        } else {
            const Vertex plain[3] = {{corners[0].position, tint, {}}, {corners[1].position, tint, {}}, {corners[2].position, tint, {}}};
            frame.list.AddConvexPolygon(nullptr, plain);
        }
    }
}

} // namespace platform
