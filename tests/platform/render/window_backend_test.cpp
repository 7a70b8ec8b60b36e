/*
 * Builds one frame of sprites and a line, draws it through the SDL window and through the software
 * renderer, and requires nearly all pixels to agree. SDL's dummy video driver stands in for a
 * display, so the test runs on machines without a screen.
 */
#include <algorithm>
#include <cstdlib>
#include <memory>

#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/render/frame_builder.h"
#include "platform/render/line_renderer.h"
#include "platform/render/screen.h"
#include "platform/render/sdl_window.h"
#include "platform/render/software_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/sdl/sdl_events.h"
#include "support/engine_test.h"

namespace {

using namespace platform;

/// A picture with four coloured quarters, one texel per pixel under the test's camera.
SpriteRef quarters() {
    Bitmap bitmap(40, 40);
    // The quarters are yellowish and green above, magenta and dark blue below. No two are alike,
    // so a mirrored or upside-down picture would not match.
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            bitmap.at(x, y) = packPixel(x < 20 ? 255 : 0, y < 20 ? 255 : 0, x < 20 && y >= 20 ? 255 : 60, 255);
    auto texture = std::make_shared<const Texture>("quarters", std::move(bitmap));
    // 40 texels at 20 per unit make 2 units. The test's camera shows 6 units over 120 rows, also
    // 20 pixels per unit.
    return std::make_shared<const Sprite>("quarters", texture, RectInt{0, 0, 40, 40}, Vector2(0.5f), 20.0f);
}

class WindowBackendTest : public testing_support::EngineTest {
protected:
    // SDL reads the variable when its video part starts, so it is set before the test opens a
    // window.
    WindowBackendTest() { setenv("SDL_VIDEODRIVER", "dummy", 1); }
    ~WindowBackendTest() override {
        unsetenv("SDL_VIDEODRIVER");
        Screen::SetSize(Screen::defaultWidth, Screen::defaultHeight);
    }
};

TEST_F(WindowBackendTest, TheWindowAndTheSoftwareRendererDrawTheSameFrame) {
    SdlEvents events;
    std::string error;
    std::unique_ptr<SdlWindow> window = SdlWindow::Open("test", 160, 120, events, error);
    ASSERT_TRUE(window) << error;
    Screen::SetSize(160, 120);

    Camera& camera = GameObject::Create("Camera").AddComponent<Camera>();
    camera.orthographicSize = 3.0f;
    for (int i = 0; i < 3; ++i) {
        GameObject& object = GameObject::Create("Sprite");
        // The sprites are 2 units wide and 2 apart, so they meet edge to edge. The middle one is
        // half transparent to bring blending into the comparison.
        object.transform().setPosition({-2.0f + 2.0f * i, 0.5f * i, 0.0f});
        SpriteRenderer& renderer = object.AddComponent<SpriteRenderer>();
        renderer.sprite = quarters();
        renderer.color = {1.0f, 1.0f, 1.0f, i == 1 ? 0.5f : 1.0f};
    }
    LineRenderer& line = GameObject::Create("Line").AddComponent<LineRenderer>();
    line.SetPositions({{-3, -2, 0}, {3, -2.5f, 0}});
    line.startWidth = line.endWidth = 0.3f;

    DrawList frame;
    // Both backends get this same list, so a difference can come only from the way they draw it.
    FrameBuilder().Build(frame, window->size());
    Bitmap fromWindow, fromMemory;
    ASSERT_TRUE(window->Capture(frame, fromWindow));
    SoftwareRenderer memory(160, 120);
    ASSERT_TRUE(memory.Capture(frame, fromMemory));

    ASSERT_EQ(fromWindow.width, fromMemory.width);
    ASSERT_EQ(fromWindow.height, fromMemory.height);
    // Each backend decides for itself on which side of an edge a pixel falls: a pixel agrees
    // when the other picture has its colour at it or next to it.
    auto close = [](uint32_t p, uint32_t q) {
        const Rgba8 a = unpackPixel(p), b = unpackPixel(q);
        // A difference of 2 per channel is allowed for rounding; alpha is not compared.
        return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2;
    };
    size_t alike = 0;
    for (int y = 0; y < fromMemory.height; ++y) {
        for (int x = 0; x < fromMemory.width; ++x) {
            bool found = false;
            for (int dy = -1; dy <= 1 && !found; ++dy)
                for (int dx = -1; dx <= 1 && !found; ++dx) {
                    const int nx = std::clamp(x + dx, 0, fromMemory.width - 1), ny = std::clamp(y + dy, 0, fromMemory.height - 1);
                    found = close(fromWindow.at(x, y), fromMemory.at(nx, ny));
                }
            alike += found;
        }
    }
    // Of 160 * 120 = 19200 pixels, at most 95 may find no match.
    EXPECT_GT(static_cast<double>(alike) / static_cast<double>(fromMemory.pixels.size()), 0.995);
}

} // namespace
