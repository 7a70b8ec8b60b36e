#include <memory>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/render/camera.h"
#include "platform/render/render_module.h"
#include "platform/render/screen.h"
#include "platform/render/software_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "support/engine_test.h"

namespace {

using namespace platform;

constexpr uint32_t black = packPixel(0, 0, 0, 255);
constexpr uint32_t white = packPixel(255, 255, 255, 255);
constexpr uint32_t red = packPixel(255, 0, 0, 255);
constexpr uint32_t blue = packPixel(0, 0, 255, 255);

/// An overlay canvas over a 200x100 picture drawn in memory.
class UiLayoutTest : public testing_support::EngineTest {
protected:
    UiLayoutTest() {
        auto backend = std::make_unique<SoftwareRenderer>(200, 100);
        // The raw pointer is taken before the move, because the render module then owns the
        // backend and the tests still need to read its pixels.
        software = backend.get();
        engine->AddModule(std::make_unique<RenderModule>(std::move(backend)));
        canvasObject = &GameObject::Create("Canvas");
        canvas = &canvasObject->AddComponent<Canvas>();
        // Twice the picture's size, so the canvas scale starts at 0.5; tests that think in pixels
        // turn the scaling off first.
        canvas->referenceResolution = {400.0f, 200.0f};
    }
    ~UiLayoutTest() override { Screen::SetSize(Screen::defaultWidth, Screen::defaultHeight); }

    // Leaves the anchors and size at their defaults, which the drawing tests rely on to fill the
    // whole parent.
    RectTransform& Element(const char* name, Transform* parent = nullptr) {
        GameObject& object = GameObject::Create(name, parent ? parent : &canvasObject->transform());
        return object.AddComponent<RectTransform>();
    }

    // Component changes appear in the picture after another frame has run, so call this again
    // after each change.
    const Bitmap& Frame() {
        RunFrames(1);
        return software->pixels();
    }

    SoftwareRenderer* software = nullptr;
    GameObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
};

TEST_F(UiLayoutTest, AnchorsPivotAndSizePlaceARectangleInItsParent) {
    // The canvas is 400x200 units on a 200x100 screen: half a pixel per unit.
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
    RectTransform& panel = Element("Panel");
    panel.setAnchorMin({0.5f, 0.0f});
    panel.setAnchorMax({1.0f, 1.0f});
    panel.setSizeDelta({-20.0f, -40.0f});
    panel.setPivot({1.0f, 0.0f});
    panel.setAnchoredPosition({-10.0f, 20.0f});
    EXPECT_EQ(panel.rect(), (Rect{-180.0f, 0.0f, 180.0f, 160.0f}));

    RectTransform& corner = Element("Corner", &panel.transform());
    corner.setAnchors({0.0f, 1.0f});
    corner.setPivot({0.0f, 1.0f});
    corner.setSizeDelta({40.0f, 20.0f});
    // The canvas's origin is the screen's centre; the panel's top-left corner lies at canvas
    // (10, 80), screen (105, 90) from the lower left.
    Vector2 local;
    ASSERT_TRUE(ScreenPointToLocalPointInRectangle(corner, {115.0f, 85.0f}, local));
    EXPECT_NEAR(local.x, 20.0f, 1e-4f);
    EXPECT_NEAR(local.y, -10.0f, 1e-4f);
    EXPECT_TRUE(RectangleContainsScreenPoint(corner, {115.0f, 85.0f}));
    EXPECT_FALSE(RectangleContainsScreenPoint(corner, {130.0f, 85.0f}));
}

TEST_F(UiLayoutTest, TheCanvasScaleFollowsTheScreenAgainstItsReferenceResolution) {
    struct Case {
        int width, height;
        float match, scale;
    };
    // Match 0 takes the width ratio and 1 the height ratio. Between them the ratios blend by
    // powers: 800x800 against 400x200 gives 2 and 4, and halfway is the square root of 8, about
    // 2.828, not the plain average 3.
    const Case cases[] = {{400, 200, 0.5f, 1.0f}, {800, 200, 0.0f, 2.0f}, {800, 200, 1.0f, 1.0f}, {800, 800, 0.5f, 2.828427f}};
    for (const Case& c : cases) {
        Screen::SetSize(c.width, c.height);
        canvas->matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f) << c.width << "x" << c.height << " matching " << c.match;
    }
    // The last case left the screen at 800x800, so a scale of 1 can come only from switching the
    // scaling off.
    canvas->scaleWithScreenSize = false;
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.0f);
}

TEST_F(UiLayoutTest, ScreenToLocalFailsWhereTheRectangleCannotBeSeen) {
    RectTransform& outside = GameObject::Create("Outside").AddComponent<RectTransform>();
    Vector2 local;
    EXPECT_FALSE(ScreenPointToLocalPointInRectangle(outside, {1, 1}, local)) << "in no canvas";

    RectTransform& flat = Element("Flat");
    // A zero scale maps a whole line of local points to one screen point, so there is no way back
    // to a single local point.
    flat.transform().setLocalScale({0.0f, 1.0f, 1.0f});
    EXPECT_FALSE(ScreenPointToLocalPointInRectangle(flat, {1, 1}, local)) << "squashed flat";

    canvas->renderMode = Canvas::RenderMode::WorldSpace;
    RectTransform& inWorld = Element("In the world");
    EXPECT_FALSE(ScreenPointToLocalPointInRectangle(inWorld, {1, 1}, local)) << "a world canvas without a camera";
    // The camera is the one thing that changes between the two queries, so it alone turns the
    // failure into a success.
    GameObject::Create("Camera").AddComponent<Camera>();
    EXPECT_TRUE(ScreenPointToLocalPointInRectangle(inWorld, {1, 1}, local));
}

TEST_F(UiLayoutTest, FilledImagesShowTheirFillAmount) {
    canvas->scaleWithScreenSize = false;
    RectTransform& rect = Element("Bar");
    rect.setAnchors(Vector2(0.0f));
    rect.setPivot(Vector2(0.0f));
    rect.setAnchoredPosition({20.0f, 20.0f});
    rect.setSizeDelta({60.0f, 60.0f});  // rows 20..79 from the top, columns 20..79
    Image& image = rect.gameObject().AddComponent<Image>();
    image.imageType = Image::Type::Filled;
    struct Probe {
        int x, y;
        bool filled;
    };
    struct Case {
        const char* name;
        Image::FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        std::vector<Probe> probes;
    };
    const Case cases[] = {
        {"left half", Image::FillMethod::Horizontal, 0, true, 0.5f, {{25, 50, true}, {48, 50, true}, {52, 50, false}}},
        {"right quarter", Image::FillMethod::Horizontal, 1, true, 0.25f, {{70, 50, true}, {60, 50, false}}},
        {"bottom third", Image::FillMethod::Vertical, 0, true, 1.0f / 3.0f, {{50, 75, true}, {50, 55, false}}},
        {"a quarter clockwise from the top", Image::FillMethod::Radial360, 2, true, 0.25f, {{70, 30, true}, {30, 30, false}, {70, 70, false}}},
        {"a quarter the other way", Image::FillMethod::Radial360, 2, false, 0.25f, {{30, 30, true}, {70, 30, false}}},
        {"three quarters from the left", Image::FillMethod::Radial360, 3, true, 0.75f, {{30, 30, true}, {70, 70, true}, {30, 70, false}}},
        {"nothing", Image::FillMethod::Horizontal, 0, true, 0.0f, {{25, 50, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        image.fillMethod = c.method;
        image.fillOrigin = c.origin;
        image.fillClockwise = c.clockwise;
        image.SetFillAmount(c.amount);
        const Bitmap& frame = Frame();
        for (const Probe& probe : c.probes) EXPECT_EQ(frame.at(probe.x, probe.y), probe.filled ? white : black) << probe.x << "," << probe.y;
    }
}

TEST_F(UiLayoutTest, ARawImageShowsItsTextureRectangle) {
    canvas->scaleWithScreenSize = false;
    Bitmap bitmap(2, 1);
    bitmap.at(0, 0) = red;
    bitmap.at(1, 0) = blue;
    auto texture = std::make_shared<const Texture>("two", std::move(bitmap));
    RawImage& image = Element("Strip").gameObject().AddComponent<RawImage>();
    image.texture = std::make_shared<const Sprite>("two", texture, RectInt{0, 0, 2, 1}, Vector2(0.5f), 1.0f);
    // The two texels stretch over 200 columns, 100 each, so column 40 is in the first and 160 in
    // the second.
    EXPECT_EQ(Frame().at(40, 50), red);
    EXPECT_EQ(Frame().at(160, 50), blue);
    image.uvRect = {0.5f, 0.0f, 1.0f, 1.0f};  // moved by half: the picture repeats
    // Column 40 now reads at 0.2 + 0.5 = 0.7, the blue texel; column 160 reads at 0.8 + 0.5 = 1.3,
    // which wraps to 0.3, the red one.
    EXPECT_EQ(Frame().at(40, 50), blue);
    EXPECT_EQ(Frame().at(160, 50), red);
}

TEST_F(UiLayoutTest, LaterSiblingsAreDrawnOverEarlierOnes) {
    canvas->scaleWithScreenSize = false;
    Element("Back").gameObject().AddComponent<Image>().color = {1.0f, 0.0f, 0.0f, 1.0f};
    RectTransform& front = Element("Front");
    front.setAnchorMax({0.5f, 1.0f});
    front.gameObject().AddComponent<Image>().color = {0.0f, 0.0f, 1.0f, 1.0f};
    EXPECT_EQ(Frame().at(50, 50), blue);
    EXPECT_EQ(Frame().at(150, 50), red);
    front.transform().SetAsFirstSibling();
    EXPECT_EQ(Frame().at(50, 50), red);
}

TEST_F(UiLayoutTest, TextIsDrawnAndAMissingFontIsReportedOnce) {
    canvas->scaleWithScreenSize = false;
    Text& text = Element("Label").gameObject().AddComponent<Text>();
    text.text = "Hello";
    text.fontSize = 40;
    text.alignment = Text::Alignment::MiddleCenter;
    const Bitmap& frame = Frame();
    int lit = 0, litLeft = 0;
    // A pixel counts as lit when its red channel passes the middle of the range, which ignores the
    // faint edges of letters. Columns below 50 are the left quarter of the 200.
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x)
            if (unpackPixel(frame.at(x, y)).r > 128) ++lit, litLeft += x < 50;
    EXPECT_GT(lit, 100) << "the letters light pixels";
    EXPECT_EQ(litLeft, 0) << "centred, five letters stay clear of the left quarter";

    text.font = "NoSuchFont";
    // Several frames are needed here: an error logged on each draw would be counted three times.
    RunFrames(3);
    EXPECT_EQ(Log::CountOf(LogLevel::Error), 1u);
    EXPECT_TRUE(Log::Contains("font 'NoSuchFont' not found"));
}

} // namespace
