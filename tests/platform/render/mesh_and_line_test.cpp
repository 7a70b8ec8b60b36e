/*
 * Draws meshes and lines with the software renderer and checks single pixels of the result. The
 * fixture installs a render module and a camera, a test builds or changes an object, and Frame
 * runs one engine frame and hands back the pixels. With 10 pixels per unit and the origin at the
 * middle of the picture, world x lands at column 50 + 10x, and world y at row 50 - 10y, as rows
 * count from the top.
 */
#include <array>
#include <memory>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_module.h"
#include "platform/render/software_renderer.h"
#include "opaque_pixels.h"
#include "support/engine_test.h"

namespace {

using namespace platform;
using namespace render_testing;

/// A picture whose left half is red and right half blue.
SpriteRef halves() {
    Bitmap bitmap(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) bitmap.at(x, y) = x < 4 ? red : blue;
    auto texture = std::make_shared<const Texture>("halves", std::move(bitmap));
    return std::make_shared<const Sprite>("halves", texture, RectInt{0, 0, 8, 8}, Vector2(0.5f), 8.0f);
}

/// A camera at the origin showing 10 pixels per unit on a 100x100 picture.
class MeshAndLineTest : public testing_support::EngineTest {
protected:
    MeshAndLineTest() {
        auto backend = std::make_unique<SoftwareRenderer>(100, 100);
        // Taken before the backend is moved into the module, which owns it from then on. The
        // fixture keeps this plain pointer just to read the pixels.
        software = backend.get();
        engine->AddModule(std::make_unique<RenderModule>(std::move(backend)));
        Camera& camera = GameObject::Create("Camera").AddComponent<Camera>();
        // Half the visible height: 10 units over 100 pixels.
        camera.orthographicSize = 5.0f;
        camera.backgroundColor = {0.0f, 0.0f, 0.0f, 1.0f};
    }

    /// A quad from (-2, -1) to (2, 1) with texture coordinates 0..1.
    MeshRenderer& Quad() {
        GameObject& object = GameObject::Create("Quad");
        // Four shared corners and two triangles that meet along the diagonal from corner 0 to
        // corner 2.
        object.AddComponent<MeshFilter>().mesh = {{{-2, -1, 0}, {2, -1, 0}, {2, 1, 0}, {-2, 1, 0}}, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {0, 1, 2, 2, 3, 0}};
        MeshRenderer& renderer = object.AddComponent<MeshRenderer>();
        renderer.material.mainTexture = halves();
        return renderer;
    }

    const Bitmap& Frame() {
        RunFrames(1);
        return software->pixels();
    }

    SoftwareRenderer* software = nullptr;
};

TEST_F(MeshAndLineTest, TheMaterialOffsetAndScaleMoveAndRepeatTheMeshPicture) {
    struct Case {
        const char* name;
        Vector2 offset;
        Vector2 scale;
        std::array<uint32_t, 4> eighths;  // at 1/8, 3/8, 5/8 and 7/8 of the quad's width
    };
    // The picture coordinate is u · scale + offset, wrapped into 0..1. At 1/8 with offset 0.5 it
    // is 0.625, the blue half; at 5/8 it is 1.125, which wraps to 0.125, red. Offset -0.5 gives
    // -0.375 at 1/8, which wraps to 0.625 as well. With scale 2, 3/8 becomes 0.75, blue, and 5/8
    // becomes 1.25, red again.
    const Case cases[] = {
        {"as laid", {0.0f, 0.0f}, {1.0f, 1.0f}, {red, red, blue, blue}},
        {"moved by half a picture", {0.5f, 0.0f}, {1.0f, 1.0f}, {blue, blue, red, red}},
        {"moved backwards", {-0.5f, 0.0f}, {1.0f, 1.0f}, {blue, blue, red, red}},
        {"repeated twice", {0.0f, 0.0f}, {2.0f, 1.0f}, {red, blue, red, blue}},
    };
    MeshRenderer& quad = Quad();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        quad.material.mainTextureOffset = c.offset;
        quad.material.mainTextureScale = c.scale;
        const Bitmap& frame = Frame();
        // The quad spans columns 30..69.
        for (int i = 0; i < 4; ++i) EXPECT_EQ(frame.at(35 + 10 * i, 50), c.eighths[static_cast<size_t>(i)]) << i;
        // Just outside the quad on either side: moving or repeating the picture must not change
        // the area the mesh covers.
        EXPECT_EQ(frame.at(28, 50), black);
        EXPECT_EQ(frame.at(71, 50), black);
    }
}

TEST_F(MeshAndLineTest, ABadMeshIsReportedOnceAndNotDrawn) {
    MeshRenderer& quad = Quad();
    // Index 7 points past the 4 vertices. The whole mesh is left out, and the error count stays at
    // one over the six frames that follow.
    quad.GetComponent<MeshFilter>()->mesh.triangles = {0, 1, 7};
    EXPECT_EQ(Frame().at(50, 50), black);
    RunFrames(5);
    EXPECT_EQ(Log::CountOf(LogLevel::Error), 1u);
    EXPECT_TRUE(Log::Contains("MeshRenderer on 'Quad': the mesh is not drawn: triangles[2] is 7 but there are 4 vertices"));
}

TEST_F(MeshAndLineTest, ALineIsAStripOfItsWidthThroughItsPoints) {
    LineRenderer& line = GameObject::Create("Line").AddComponent<LineRenderer>();
    // Two segments with a right angle at the origin: columns 20 to 50 along row 50, then up column
    // 50 to row 20.
    line.SetPositions({{-3, 0, 0}, {0, 0, 0}, {0, 3, 0}});
    line.startWidth = line.endWidth = 0.4f;
    line.startColor = line.endColor = {1.0f, 0.0f, 0.0f, 1.0f};
    const Bitmap& frame = Frame();
    EXPECT_EQ(frame.at(25, 50), red);  // on the first segment
    EXPECT_EQ(frame.at(25, 47), black);  // beyond its half width of 2 pixels
    EXPECT_EQ(frame.at(50, 25), red);  // on the second segment
    EXPECT_EQ(frame.at(49, 50), red);  // at the corner
    // Half a unit past the corner, well beyond the half width of 0.2, so the joint must not stick
    // out that far.
    EXPECT_EQ(frame.at(55, 50), black);

    // An index past the end is reported and does not make the line longer.
    line.SetPosition(5, {1, 1, 1});
    EXPECT_TRUE(Log::Contains("LineRenderer on 'Line': there is no point 5 (it has 3)"));
    // Shrinking cuts points off the end. Moving point 1 afterwards leaves one straight segment
    // from -3 to 3, which reaches column 75 and no longer touches row 25.
    line.setPositionCount(2);
    line.SetPosition(1, {3, 0, 0});
    EXPECT_EQ(line.GetPosition(1), Vector3(3, 0, 0));
    EXPECT_EQ(Frame().at(50, 25), black) << "the second segment is gone";
    EXPECT_EQ(Frame().at(75, 50), red);
}

} // namespace
