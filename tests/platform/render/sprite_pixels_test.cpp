/*
 * Draws known shapes in memory and checks the colour of pixels at computed positions. The
 * fixture's camera shows 10 units over 100 pixels, so the world's origin lies at (50, 50); world y
 * grows upwards while rows grow downwards. Its tests place sprites, change their fields and then
 * call Frame, which runs one engine frame and hands back the renderer's picture. The rasteriser
 * tests at the end need no engine or camera: they fill draw lists with corners in pixels and
 * rasterise them directly.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <span>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/render/camera.h"
#include "platform/render/frame_builder.h"
#include "platform/render/render_module.h"
#include "platform/render/software_rasterizer.h"
#include "platform/render/software_renderer.h"
#include "platform/render/sorting_layer.h"
#include "platform/render/sprite_renderer.h"
#include "opaque_pixels.h"
#include "support/engine_test.h"

namespace {

using namespace platform;
using namespace render_testing;

/// A sprite `pixels` wide and high at 10 pixels per unit, its left half `left`, its right half `right`.
SpriteRef halves(uint32_t left, uint32_t right, int pixels = 10) {
    // The default 10 texels make one unit at 10 pixels per unit, which the fixture's camera shows
    // as 10 pixels, so a texel lands on one pixel and the colours are not mixed.
    Bitmap bitmap(pixels, pixels);
    for (int y = 0; y < pixels; ++y)
        for (int x = 0; x < pixels; ++x) bitmap.at(x, y) = x < pixels / 2 ? left : right;
    auto texture = std::make_shared<const Texture>("halves", std::move(bitmap));
    // With the pivot in the middle, the object's position is the centre of the drawn square.
    return std::make_shared<const Sprite>("halves", texture, RectInt{0, 0, pixels, pixels}, Vector2(0.5f), 10.0f);
}

SpriteRef square(uint32_t color) { return halves(color, color); }

/// A 100x100 picture of the world from a camera at the origin showing 10 pixels per unit.
class SpritePixelsTest : public testing_support::EngineTest {
protected:
    SpritePixelsTest() {
        // The order of the names is the drawing order, so "Front" lies over "Default". The list is
        // set through a static call and outlives the engine, so the destructor puts a plain list
        // back.
        SortingLayers::Set({"Back", "Default", "Front"});
        auto backend = std::make_unique<SoftwareRenderer>(100, 100);
        // The renderer is about to be moved into the module, which then owns it. This plain
        // pointer keeps its picture within reach.
        software = backend.get();
        engine->AddModule(std::make_unique<RenderModule>(std::move(backend)));
        camera = &GameObject::Create("Camera").AddComponent<Camera>();
        camera->orthographicSize = 5.0f;
        camera->backgroundColor = {0.0f, 0.0f, 0.0f, 1.0f};
    }
    ~SpritePixelsTest() override { SortingLayers::Set({"Default"}); }

    // Returns the new component so that a test can still change it before Frame draws it.
    SpriteRenderer& Place(SpriteRef sprite, Vector2 at) {
        GameObject& object = GameObject::Create("Sprite");
        object.transform().setPosition({at, 0.0f});
        SpriteRenderer& renderer = object.AddComponent<SpriteRenderer>();
        renderer.sprite = std::move(sprite);
        return renderer;
    }

    // The result refers to the renderer's own picture and is no copy, so compare its pixels before
    // running another frame.
    const Bitmap& Frame() {
        RunFrames(1);
        return software->pixels();
    }

    SoftwareRenderer* software = nullptr;
    Camera* camera = nullptr;
};

TEST_F(SpritePixelsTest, SpriteAtAWorldPositionCoversTheExpectedPixels) {
    Place(square(red), {2.0f, 1.0f});
    const Bitmap& frame = Frame();
    // A one-unit square centred on (2, 1): columns 65..74 and rows (from the top) 35..44.
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) {
            // The centre column is 50 + 2 * 10 = 70 and the centre row is 50 - 1 * 10 = 40; the
            // square reaches 5 pixels to either side. The upper bounds are exclusive.
            const bool inside = x >= 65 && x < 75 && y >= 35 && y < 45;
            ASSERT_EQ(frame.at(x, y), inside ? red : black) << "pixel " << x << "," << y;
        }
    }
}

TEST_F(SpritePixelsTest, TheCameraPositionMovesTheWorld) {
    // The camera stands over the sprite, so the square must land in the middle of the picture,
    // columns and rows 45 to 54, as if both were at the origin.
    camera->transform().setPosition({-3.0f, 2.0f, -10.0f});
    Place(square(red), {-3.0f, 2.0f});
    const Bitmap& frame = Frame();
    EXPECT_EQ(frame.at(45, 45), red);
    EXPECT_EQ(frame.at(54, 54), red);
    EXPECT_EQ(frame.at(55, 50), black);
    EXPECT_EQ(frame.at(44, 50), black);
}

TEST_F(SpritePixelsTest, FlipsMirrorThePicture) {
    // At x = -2 the sprite covers columns 25 to 34 and changes colour at 30; at x = 2 it covers 65
    // to 74 and changes at 70. The points probed lie one column in from the outer edges.
    SpriteRenderer& plain = Place(halves(red, blue), {-2.0f, 0.0f});
    SpriteRenderer& flipped = Place(halves(red, blue), {2.0f, 0.0f});
    flipped.flipX = true;
    (void)plain;
    const Bitmap& frame = Frame();
    EXPECT_EQ(frame.at(26, 50), red);
    EXPECT_EQ(frame.at(33, 50), blue);
    EXPECT_EQ(frame.at(66, 50), blue);
    EXPECT_EQ(frame.at(73, 50), red);
}

TEST_F(SpritePixelsTest, LayersThenOrderThenDepthDecideWhatLiesOnTop) {
    struct Case {
        const char* name;
        const char* redLayer;
        int redOrder;
        float redDepth;
        const char* blueLayer;
        int blueOrder;
        float blueDepth;
        uint32_t expected;
    };
    // Red is placed before blue, so a tie goes to blue. In the first case order alone would favour
    // blue (5 against -5), so red on top shows that the layer is compared first. In the second,
    // red wins by order 1 against 0 although blue came later.
    const Case cases[] = {
        {"a later layer wins over order", "Front", -5, 0.0f, "Default", 5, 0.0f, red},
        {"a higher order wins in one layer", "Default", 1, 0.0f, "Default", 0, 0.0f, red},
        {"the nearer wins at equal order", "Default", 0, 1.0f, "Default", 0, -1.0f, blue},
        {"the later one wins a tie", "Default", 0, 0.0f, "Default", 0, 0.0f, blue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpriteRenderer& r = Place(square(red), {0.0f, 0.0f});
        SpriteRenderer& b = Place(square(blue), {0.0f, 0.0f});
        ASSERT_TRUE(r.sortingLayer.SetName(c.redLayer));
        ASSERT_TRUE(b.sortingLayer.SetName(c.blueLayer));
        r.sortingOrder = c.redOrder;
        b.sortingOrder = c.blueOrder;
        // The smaller z counts as the nearer one.
        r.transform().setPosition({0.0f, 0.0f, c.redDepth});
        b.transform().setPosition({0.0f, 0.0f, c.blueDepth});
        EXPECT_EQ(Frame().at(50, 50), c.expected);
        // Both squares go at once, or they would still be drawn under or over those of the next
        // case.
        DestroyImmediate(&r.gameObject());
        DestroyImmediate(&b.gameObject());
    }
}

TEST_F(SpritePixelsTest, ColourTintsAndHalfTransparencyBlends) {
    SpriteRenderer& renderer = Place(square(packPixel(255, 255, 255, 255)), {0.0f, 0.0f});
    renderer.color = {1.0f, 0.0f, 0.0f, 0.5f};
    const Rgba8 pixel = unpackPixel(Frame().at(50, 50));
    // White times the tint is pure red, and half of it over black is 255 * 0.5 = 127.5, so
    // rounding may give 127 or 128.
    EXPECT_NEAR(pixel.r, 128, 1);
    EXPECT_EQ(pixel.g, 0);
    EXPECT_EQ(pixel.b, 0);
}

TEST_F(SpritePixelsTest, TiledSpritesRepeatThePictureOverTheirSize) {
    SpriteRenderer& renderer = Place(halves(red, blue), {0.0f, 0.0f});
    renderer.drawMode = SpriteRenderer::DrawMode::Tiled;
    // In tiled mode the size is in units and does not stretch the picture: at one unit per
    // picture, 3 units hold three repeats.
    renderer.size = {3.0f, 1.0f};
    const Bitmap& frame = Frame();
    // Three pictures from x = 35 to 65, each red then blue.
    for (int tile = 0; tile < 3; ++tile) {
        // Repeat number `tile` starts at column 35 + 10 * tile and turns blue five columns later.
        // For tile 1 that is red from 45 and blue from 50, probed at 46 and 53.
        EXPECT_EQ(frame.at(36 + 10 * tile, 50), red) << tile;
        EXPECT_EQ(frame.at(43 + 10 * tile, 50), blue) << tile;
    }
    EXPECT_EQ(frame.at(34, 50), black);
    EXPECT_EQ(frame.at(65, 50), black);
}

// A tiled sprite far bigger than the view adds only the repeats that show, turned or not, and
// paints them as a small one would; a sprite outside the view adds nothing.
TEST_F(SpritePixelsTest, AHugeTiledSpriteAddsOnlyTheRepeatsInView) {
    SpriteRenderer& renderer = Place(halves(red, blue), {0.5f, 0.0f});
    renderer.drawMode = SpriteRenderer::DrawMode::Tiled;
    // Centred on 0.5, the strip runs from -500 to 501, so its repeats begin at whole units and
    // those in view at columns 0, 10 and so on up to 90.
    renderer.size = {1001.0f, 1.0f};
    const Bitmap& frame = Frame();
    EXPECT_EQ(frame.at(1, 50), red);
    EXPECT_EQ(frame.at(8, 50), blue);
    EXPECT_EQ(frame.at(91, 50), red);
    FrameBuilder builder;
    DrawList list;
    // A repeat is a quad of two triangles, hence the factor of 2 in the limits.
    builder.Build(list, {100, 100});
    // Ten repeats across a view ten units wide, with at most one more cut at either side.
    EXPECT_LE(list.triangleCount(), 2u * 12u);
    // Turned by 30 degrees, the strip crosses the view over about 10 / cos(30) = 11.5 units. The
    // limit leaves room for repeats near the border but is far below the 1001 of the whole strip.
    renderer.transform().setRotation(fromZ(30.0f));
    builder.Build(list, {100, 100});
    EXPECT_LE(list.triangleCount(), 2u * 30u);
    renderer.transform().setRotation(fromZ(0.0f));
    // The left end is now at 2000 - 500.5 = 1499.5, far beyond the view's right edge at 5. The
    // count of 0 also shows that Build starts the reused list afresh.
    renderer.transform().setPosition({2000.0f, 0.0f, 0.0f});
    builder.Build(list, {100, 100});
    EXPECT_EQ(list.triangleCount(), 0u);
}

TEST_F(SpritePixelsTest, ATurnedSpriteCoversItsTurnedSquare) {
    SpriteRenderer& renderer = Place(square(red), {0.0f, 0.0f});
    renderer.transform().setRotation(fromZ(30.0f));
    const Bitmap& frame = Frame();
    // Pixel centres well inside the turned square are red, those well outside are not.
    const float c = std::cos(glm::radians(30.0f)), s = std::sin(glm::radians(30.0f));
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) {
            // The pixel's centre as seen from the middle of the picture, with y turned to point
            // upwards.
            const float dx = x + 0.5f - 50.0f, dy = 50.0f - (y + 0.5f);
            // Turns the point back by 30 degrees into the square's own axes. The larger of the two
            // distances is below 5, half the side in pixels, exactly when the point lies inside.
            // Pixel (50, 50) gives dx = 0.5, dy = -0.5 and a reach of about 0.68, so it must be
            // red.
            const float reach = std::max(std::abs(c * dx + s * dy), std::abs(-s * dx + c * dy));
            if (reach < 4.6f) {
                ASSERT_EQ(frame.at(x, y), red) << x << "," << y;
            } else if (reach > 5.4f) {
                ASSERT_EQ(frame.at(x, y), black) << x << "," << y;
            }
        }
    }
}

TEST_F(SpritePixelsTest, WithoutACameraTheWorldIsNotDrawnAndOneWarningSaysSo) {
    camera->setEnabled(false);
    Place(square(red), {0.0f, 0.0f});
    EXPECT_EQ(Frame().at(50, 50), black);
    // Four frames without a camera in all, to show that the warning is not repeated frame by
    // frame.
    RunFrames(3);
    EXPECT_EQ(Log::CountOf(LogLevel::Warning), 1u);
    EXPECT_TRUE(Log::Contains("no enabled Camera"));
}

/// The rasteriser alone: shapes given in pixels.
DrawList quadAsTwoTriangles(bool sharedCorners, Rgba8 color, Vector2 low, Vector2 high) {
    DrawList list;
    list.Reset({0.0f, 0.0f, 0.0f, 1.0f});
    // The corners go round the rectangle, so 0 and 2 lie opposite each other and the two triangles
    // below split it along that diagonal.
    const Vertex corners[4] = {{low, color, {}}, {{high.x, low.y}, color, {}}, {high, color, {}}, {{low.x, high.y}, color, {}}};
    if (sharedCorners) {
        list.AddQuad(nullptr, corners);
    } else {
        static constexpr int32_t triangle[] = {0, 1, 2};
        Vertex* first = list.AddTriangles(nullptr, 3, triangle);
        // The indices count from the start of a call's own block of corners, which is why both
        // calls pass 0, 1, 2. The first block is filled before the second is asked for, so nothing
        // relies on `first` once the list has grown.
        first[0] = corners[0], first[1] = corners[1], first[2] = corners[2];
        Vertex* second = list.AddTriangles(nullptr, 3, triangle);
        second[0] = corners[2], second[1] = corners[3], second[2] = corners[0];
    }
    return list;
}

TEST(SoftwareRasterizerTest, RectanglesAndTrianglesCoverTheSamePixelsOnce) {
    // Half transparency makes double painting visible: one layer over black gives 128, a second
    // would give about 192.
    const Rgba8 halfRed{255, 0, 0, 128};
    // The rectangles have edges between pixels, reach past the 80x80 picture on the right and
    // bottom, and start left of it. The last is half a pixel high, but 30.25 to 30.75 takes in the
    // centre of row 30 at 30.5, so that row is painted.
    for (const auto& [low, high] : {std::pair{Vector2(10.3f, 20.5f), Vector2(60.7f, 41.5f)}, std::pair{Vector2(0.5f), Vector2(99.5f)},
                                    std::pair{Vector2(-20.0f, 30.25f), Vector2(12.6f, 30.75f)}}) {
        Bitmap fast(80, 80), exact(80, 80);
        Rasterize(quadAsTwoTriangles(true, halfRed, low, high), fast);
        Rasterize(quadAsTwoTriangles(false, halfRed, low, high), exact);
        ASSERT_EQ(fast.pixels, exact.pixels) << low.x << "," << low.y;
        // No pixel along the shared diagonal is blended twice: every covered pixel is alike.
        for (uint32_t pixel : exact.pixels) ASSERT_TRUE(pixel == black || pixel == packPixel(128, 0, 0, 255));
    }
}

/// Triangles drawn from `vertices` by `indices`, all in one run.
Bitmap rasterizeTriangles(std::span<const Vertex> vertices, std::span<const int32_t> indices) {
    DrawList list;
    list.Reset({0.0f, 0.0f, 0.0f, 1.0f});
    // Room is made for the whole vertex list, used by the indices or not, and filled in order, so
    // index 3 means vertices[3].
    Vertex* added = list.AddTriangles(nullptr, vertices.size(), indices);
    std::copy(vertices.begin(), vertices.end(), added);
    Bitmap picture(40, 40);
    Rasterize(list, picture);
    return picture;
}

TEST(SoftwareRasterizerTest, TwoTrianglesThatAreNotASplitRectangleAreDrawnOneByOne) {
    const Rgba8 opaque{255, 0, 0, 255};
    // Corners 0 to 2 and 3 to 5 form two separate triangles, both well inside the 40x40 picture.
    const std::vector<Vertex> vertices = {{{2, 2}, opaque, {}},   {{18, 2}, opaque, {}},  {{18, 18}, opaque, {}},
                                          {{22, 22}, opaque, {}}, {{38, 22}, opaque, {}}, {{38, 38}, opaque, {}}};
    struct Case {
        const char* what;
        std::array<int32_t, 6> indices;
    };
    // Six indices are also what a split rectangle has, but these do not share a diagonal. A
    // triangle with a repeated corner, such as {0, 0, 1}, has no area.
    const Case cases[] = {
        {"no shared corner", {0, 1, 2, 3, 4, 5}},
        {"one shared corner", {0, 1, 2, 2, 3, 4}},
        {"a repeated corner in the first", {0, 0, 1, 0, 2, 3}},
        {"a repeated corner in the second", {0, 1, 2, 3, 3, 4}},
    };
    for (const Case& c : cases) {
        const std::span<const int32_t> all(c.indices);
        const Bitmap together = rasterizeTriangles(vertices, all);
        // The expected picture is the union of the two triangles drawn alone. The colour is
        // opaque, so an overlap would look no different.
        const Bitmap first = rasterizeTriangles(vertices, all.first(3));
        const Bitmap second = rasterizeTriangles(vertices, all.last(3));
        for (size_t i = 0; i < together.pixels.size(); ++i) {
            const bool covered = first.pixels[i] != black || second.pixels[i] != black;
            ASSERT_EQ(together.pixels[i], covered ? red : black) << c.what << ", pixel " << i;
        }
    }
}

} // namespace
