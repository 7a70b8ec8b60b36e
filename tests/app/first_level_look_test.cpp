/*
 * Draws shipped levels into memory with the software renderer and checks what ends up on the
 * screen. The labels are judged by their computed placement, the player's feet by the pixels of
 * the finished frame. The fixture adds the renderer to the engine before any scene is loaded; each
 * test then loads the level named by its parameter and runs frames before it measures. Screen
 * coordinates grow upwards from the bottom left corner.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/render/camera.h"
#include "platform/render/render_module.h"
#include "platform/render/rgba8.h"
#include "platform/render/software_renderer.h"
#include "platform/scenes/scene_manager.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_placement.h"
#include "support/shipped_level_test.h"

namespace {

using platform::GameObject;
using platform::Vector2;

/// A shipped level drawn by the software renderer.
class LevelLookTest : public testing_support::ShippedLevelTest, public ::testing::WithParamInterface<const char*> {
protected:
    LevelLookTest() {
        auto backend = std::make_unique<platform::SoftwareRenderer>(screenWidth, screenHeight);
        // The plain pointer has to be taken before the move, which leaves backend empty. It does
        // not own the renderer and is good only while the engine keeps the module.
        software = backend.get();
        engine->AddModule(std::make_unique<platform::RenderModule>(std::move(backend)));
    }

    // Walks the tree depth first, starting with the parent itself, and does not look at whether an
    // object is active. The caller has to skip the inactive ones.
    static void Collect(platform::Transform& parent, std::vector<platform::Text*>& texts) {
        if (auto* text = parent.gameObject().GetComponent<platform::Text>()) texts.push_back(text);
        for (int i = 0; i < parent.childCount(); ++i) Collect(*parent.GetChild(i), texts);
    }

    platform::SoftwareRenderer* software = nullptr;
};

TEST_P(LevelLookTest, EveryLabelOfTheCanvasIsOnTheScreen) {
    ASSERT_TRUE(platform::SceneManager::LoadScene(GetParam()));
    RunFrames(1);
    platform::Transform& canvas = GameObject::Find("Canvas")->transform();
    // Switches on everything directly under the canvas, so labels of panels that start hidden are
    // measured too. Deeper objects keep their own state, which is why inactive texts are still
    // skipped below.
    for (int i = 0; i < canvas.childCount(); ++i) canvas.GetChild(i)->gameObject().SetActive(true);
    RunFrames(1);
    std::vector<platform::Text*> texts;
    Collect(canvas, texts);
    // Without this a canvas with no texts would pass, since the loop below would check nothing.
    ASSERT_GT(texts.size(), 5u);
    for (const platform::Text* text : texts) {
        if (!text->gameObject().activeInHierarchy()) continue;
        platform::UiPlacement placement;
        ASSERT_TRUE(platform::PlacementOf(text->gameObject(), placement)) << text->text;
        // The rectangle is in the element's own space and has to be mapped to the screen. Two
        // opposite corners are enough as long as the mapping does not rotate the label.
        const Vector2 low = placement.toScreen.Apply(placement.rect.min());
        const Vector2 high = placement.toScreen.Apply(placement.rect.max());
        EXPECT_GE(low.x, 0.0f) << '"' << text->text << "\" starts left of the screen";
        EXPECT_GE(low.y, 0.0f) << '"' << text->text << "\" reaches below the screen";
        EXPECT_LE(high.x, screenWidth) << '"' << text->text << "\" reaches right of the screen";
        EXPECT_LE(high.y, screenHeight) << '"' << text->text << "\" reaches above the screen";
    }
}

TEST_P(LevelLookTest, ThePlayersFeetTouchTheGround) {
    ASSERT_TRUE(platform::SceneManager::LoadScene(GetParam()));
    RunFrames(30);
    const auto* camera = GameObject::Find("Camera Rig/Main Camera")->GetComponent<platform::Camera>();
    const platform::Vector3 player = GameObject::Find("Player")->transform().position();
    // The ground is taken to lie at world height 0, straight below the player.
    const platform::Vector3 ground = camera->WorldToScreenPoint({player.x, 0.0f, 0.0f});
    const int column = static_cast<int>(ground.x);
    const int groundRow = screenHeight - static_cast<int>(ground.y);  // rows of the picture count from the top
    // Packed into the same form as the frame's pixels, so that the two compare as plain integers.
    const uint32_t sky = platform::packPixel(platform::toRgba8(camera->backgroundColor));
    const platform::Bitmap& frame = software->pixels();
    // Subtracting moves up the picture: with groundRow at 620 the rows read are 619, 618 and 617.
    // Background colour in one of them means a gap under the feet.
    for (int above = 1; above <= 3; ++above)
        EXPECT_NE(frame.at(column, groundRow - above), sky) << above << " pixels above the ground, below the player's feet";
}

// GoogleTest allows no hyphen in a test name, so the character at index 6 is dropped:
// World1-Level1 becomes World1Level1. A scene name with its hyphen elsewhere would need another
// rule.
INSTANTIATE_TEST_SUITE_P(ShippedLevels, LevelLookTest, ::testing::Values("World1-Level1", "World1-Level2", "World1-Bonus"),
                         [](const auto& info) { return std::string(info.param).erase(6, 1); });

} // namespace
