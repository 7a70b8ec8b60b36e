#include <memory>

#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/render/render_module.h"
#include "platform/render/software_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "support/engine_test.h"

namespace {

using namespace platform;

constexpr uint32_t red = packPixel(255, 0, 0, 255);
constexpr uint32_t blue = packPixel(0, 0, 255, 255);

/// A 100x100 picture of the world with a camera at the origin showing 10 pixels per unit.
class SpritePixelsTest : public testing_support::EngineTest {
protected:
    SpritePixelsTest() {
        auto backend = std::make_unique<SoftwareRenderer>(100, 100);
        software = backend.get();
        render = &engine->AddModule(std::make_unique<RenderModule>(std::move(backend)));
        Camera& camera = GameObject::Create("Camera").AddComponent<Camera>();
        camera.orthographicSize = 5.0f;
        camera.backgroundColor = {0.0f, 0.0f, 0.0f, 1.0f};
    }

    /// A sprite of one colour, `pixels` wide and high at 10 pixels per unit.
    static SpriteRef Square(uint32_t color, int pixels = 10) {
        auto texture = std::make_shared<const Texture>("square", Bitmap(pixels, pixels, color));
        return std::make_shared<const Sprite>("square", texture, RectInt{0, 0, pixels, pixels}, Vector2(0.5f), 10.0f);
    }

    const Bitmap& Frame() {
        RunFrames(1);
        return software->pixels();
    }

    SoftwareRenderer* software = nullptr;
    RenderModule* render = nullptr;
};

TEST_F(SpritePixelsTest, SpriteAtAWorldPositionCoversTheExpectedPixels) {
    GameObject& object = GameObject::Create("Square");
    object.transform().setPosition({2.0f, 1.0f, 0.0f});
    object.AddComponent<SpriteRenderer>().sprite = Square(red);

    const Bitmap& frame = Frame();
    // One unit square centred on (2, 1): columns 65..74, rows (from the top) 35..44.
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) {
            const bool inside = x >= 65 && x < 75 && y >= 35 && y < 45;
            ASSERT_EQ(frame.at(x, y), inside ? red : packPixel(0, 0, 0, 255)) << "pixel " << x << "," << y;
        }
    }
}

} // namespace
