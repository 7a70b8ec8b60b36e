/*
 * Writes pictures and JSON sidecars into a temporary data folder, then asks the sprite library for
 * sprites by name and checks what it made of them. A name is either a whole picture ("hero") or
 * one slice of it ("hero:right"). The library is one shared instance that outlives a test, so the
 * fixture empties it on both sides of a test. Failures come back as a placeholder sprite plus an
 * error in the log, which is why the tests read both.
 */
#include <filesystem>
#include <fstream>
#include <memory>

#include <unistd.h>

#include "platform/core/data_folder.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/scene_file.h"
#include "platform/render/camera.h"
#include "platform/render/render_module.h"
#include "platform/render/software_renderer.h"
#include "platform/render/sprite_library.h"
#include "platform/render/sprite_renderer.h"
#include "opaque_pixels.h"
#include "support/engine_test.h"

namespace {

using namespace platform;
using namespace render_testing;
namespace fs = std::filesystem;

/// A data folder of its own, with sprites written by the test.
class SpriteLibraryTest : public testing_support::EngineTest {
protected:
    // The process id in the path keeps test programs running side by side out of each other's
    // folder. Tests within one process share the path, so the destructor has to remove it.
    SpriteLibraryTest() : folder(fs::temp_directory_path() / ("sprite_library_test_" + std::to_string(::getpid()))) {
        fs::create_directories(folder / "sprites");
        fs::create_directories(folder / "scenes");
        DataFolder::SetRoot(folder);
        SpriteLibrary::instance().Clear();
    }
    ~SpriteLibraryTest() override {
        // Another test may write a different picture under the same name, and a sprite left in the
        // library would then hide it.
        SpriteLibrary::instance().Clear();
        fs::remove_all(folder);
    }

    /// A picture whose left half is red and right half green.
    void WriteSheet(const std::string& name, int width, int height) {
        Bitmap bitmap(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) bitmap.at(x, y) = x < width / 2 ? red : green;
        std::string error;
        // ASSERT_TRUE leaves just this helper: after a failed write the test is marked as failed,
        // but its body goes on.
        ASSERT_TRUE(SavePng(bitmap, folder / "sprites" / (name + ".png"), error)) << error;
    }
    // The temporary stream closes at the end of the statement, so the text is in the file before
    // the library reads it.
    void WriteFile(const fs::path& relative, const std::string& text) { std::ofstream(folder / relative) << text; }

    fs::path folder;
};

TEST_F(SpriteLibraryTest, APictureIsOneSpriteAndItsSidecarSlicesIt) {
    WriteSheet("hero", 32, 16);
    WriteFile("sprites/hero.json", R"({"pixelsPerUnit": 16, "pivot": [0.5, 0],
        "sprites": [{"name": "left", "rect": [0, 0, 16, 16]}, {"name": "right", "rect": [16, 0, 16, 16], "pivot": [0, 1]}]})");

    const SpriteRef whole = SpriteLibrary::instance().Get("hero");
    EXPECT_EQ(whole->rect(), (RectInt{0, 0, 32, 16}));
    // 32x16 pixels at 16 pixels per unit make 2x1 units.
    EXPECT_EQ(whole->size(), Vector2(2.0f, 1.0f));
    EXPECT_EQ(whole->pivot(), Vector2(0.5f, 0.0f));

    // This slice has a pivot of its own, which wins over the sidecar's [0.5, 0], but takes its
    // pixels per unit from the sidecar.
    const SpriteRef right = SpriteLibrary::instance().Get("hero:right");
    EXPECT_EQ(right->name(), "hero:right");
    EXPECT_EQ(right->rect(), (RectInt{16, 0, 16, 16}));
    EXPECT_EQ(right->pivot(), Vector2(0.0f, 1.0f));
    EXPECT_FLOAT_EQ(right->pixelsPerUnit(), 16.0f);
    // The slice starts at pixel 16 of 32, so u runs from 16 / 32 = 0.5 to 32 / 32 = 1.
    EXPECT_FLOAT_EQ(right->uv().u0, 0.5f);
    EXPECT_FLOAT_EQ(right->uv().u1, 1.0f);
    EXPECT_EQ(SpriteLibrary::instance().Get("hero:left")->texture(), right->texture()) << "one texture for the sheet";
    EXPECT_EQ(Log::count(), 0u);
}

TEST_F(SpriteLibraryTest, AGridSlicesCellsInReadingOrder) {
    WriteSheet("coins", 24, 16);
    WriteFile("sprites/coins.json", R"({"grid": [8, 8]})");
    // A 24x16 picture holds three columns and two rows of 8x8 cells. Cell 4 is in column 4 % 3 = 1
    // and row 4 / 3 = 1, so its corner is (8, 8).
    for (int cell = 0; cell < 6; ++cell) {
        const SpriteRef sprite = SpriteLibrary::instance().Get("coins:" + std::to_string(cell));
        EXPECT_EQ(sprite->rect(), (RectInt{(cell % 3) * 8, (cell / 3) * 8, 8, 8})) << cell;
        EXPECT_FLOAT_EQ(sprite->pixelsPerUnit(), SpriteLibrary::defaultPixelsPerUnit);
    }
    EXPECT_TRUE(SpriteLibrary::instance().Get("coins:6")->isPlaceholder());
}

TEST_F(SpriteLibraryTest, AMissingSpriteIsDrawnAsAPlaceholderAndReportedOnce) {
    auto backend = std::make_unique<SoftwareRenderer>(100, 100);
    SoftwareRenderer* software = backend.get();
    engine->AddModule(std::make_unique<RenderModule>(std::move(backend)));
    GameObject::Create("Camera").AddComponent<Camera>().orthographicSize = 5.0f;
    WriteFile("scenes/Missing.json", R"({"objects": [
        {"name": "A", "components": [{"type": "SpriteRenderer", "sprite": "nowhere"}]},
        {"name": "B", "position": [3, 0], "components": [{"type": "SpriteRenderer", "sprite": "nowhere"}]}]})");
    std::string error;
    ASSERT_NE(SceneFile::Load("Missing", error), nullptr) << error;
    EXPECT_TRUE(SpriteLibrary::instance().Get("nowhere")->isPlaceholder());

    // Objects A and B and the Get above ask for the same missing name, yet one error is logged,
    // and it names A, the first to ask.
    ASSERT_EQ(Log::CountOf(LogLevel::Error), 1u);
    EXPECT_TRUE(Log::Contains("Missing.json: object 'A', component 'SpriteRenderer', field 'sprite': sprite 'nowhere' not found"));
    RunFrames(1);
    // The placeholder is a magenta and black checker one unit wide.
    const Bitmap& frame = software->pixels();
    // The camera shows 10 units over 100 pixels, so A's placeholder starts at column 45 and B's,
    // three units to the right, at column 75. Both points lie in the upper left of their checker.
    EXPECT_EQ(frame.at(46, 46), magenta);
    EXPECT_EQ(frame.at(77, 46), magenta);
    EXPECT_EQ(Log::CountOf(LogLevel::Error), 1u);
}

TEST_F(SpriteLibraryTest, ABadSidecarIsNamedInTheError) {
    struct Case {
        const char* sidecar;
        const char* expected;
    };
    const Case cases[] = {
        {R"({"pixelsPerUnit": 0})", "sheet.json, field 'pixelsPerUnit': must be above 0"},
        {R"({"sprites": [{"name": "a", "rect": [0, 0, 40, 8]}]})", "sheet.json, field 'sprites[0].rect': lies outside the 16x8 picture"},
        {R"({"sprites": [{"name": "a", "rect": [0, 0, 8]}]})", "field 'sprites[0].rect': expected [x, y, width, height]"},
        {R"({"scale": 2})", "sheet.json: unknown key 'scale'"},
    };
    WriteSheet("sheet", 16, 8);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sidecar);
        // The cases share one sheet name, so the sheet must be forgotten for the new sidecar to be
        // read. The log is emptied too, or an earlier message could satisfy the check.
        SpriteLibrary::instance().Clear();
        Log::Clear();
        WriteFile("sprites/sheet.json", c.sidecar);
        EXPECT_TRUE(SpriteLibrary::instance().Get("sheet:a")->isPlaceholder());
        EXPECT_TRUE(Log::Contains(c.expected)) << (Log::lines().empty() ? "" : Log::lines().back().text);
    }
}

} // namespace
