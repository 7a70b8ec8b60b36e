#include <gtest/gtest.h>

#include "platform/scenes/scene_manager.h"
#include "platform/ui/reading_style.h"
#include "support/shipped_level_test.h"

namespace {

using platform::ReadingStyle;

/// The options screen's reading toggle boxes, on a 1280x720 screen, y from the bottom.
constexpr platform::Vector2 largeTextToggle{506.0f, 150.0f};
constexpr platform::Vector2 highContrastToggle{506.0f, 105.0f};

class ReadingOptionsTest : public testing_support::ShippedLevelTest {
protected:
    void Open(const char* scene) {
        ASSERT_TRUE(platform::SceneManager::LoadScene(scene));
        RunFrames(3);
    }
};

// Each reading choice is made on the options screen, applied at once, kept through the scenes
// and applied again from the title screen at the next start; the two are independent.
TEST_F(ReadingOptionsTest, EachChoiceIsAppliedAtOnceAndAfterARestart) {
    Open("Title");
    EXPECT_EQ(ReadingStyle::textScale, 1.0f) << "normal text until chosen";
    EXPECT_FALSE(ReadingStyle::highContrast);
    Open("Options");
    Tap(largeTextToggle);
    EXPECT_GT(ReadingStyle::textScale, 1.0f);
    EXPECT_FALSE(ReadingStyle::highContrast);
    Tap(highContrastToggle);
    EXPECT_TRUE(ReadingStyle::highContrast);

    StartNextRun();
    ASSERT_EQ(ReadingStyle::textScale, 1.0f);
    Open("Title");
    EXPECT_GT(ReadingStyle::textScale, 1.0f) << "applied again after a restart";
    EXPECT_TRUE(ReadingStyle::highContrast);
    Open("World1-Level1");
    EXPECT_GT(ReadingStyle::textScale, 1.0f) << "and kept through the scenes";
    EXPECT_TRUE(ReadingStyle::highContrast);

    Open("Options");
    Tap(largeTextToggle);
    EXPECT_EQ(ReadingStyle::textScale, 1.0f);
    EXPECT_TRUE(ReadingStyle::highContrast);
    StartNextRun();
    Open("Title");
    EXPECT_EQ(ReadingStyle::textScale, 1.0f);
    EXPECT_TRUE(ReadingStyle::highContrast);
}

// High contrast draws a text in pure white or black, whichever its colour is nearer, with an
// outline in the other, over opaque dark backdrops; without it the designed colours stay.
TEST_F(ReadingOptionsTest, HighContrastTakesTheNearerOfWhiteAndBlack) {
    const struct {
        platform::Color designed, shown, outline;
    } cases[] = {
        {{1.0f, 0.88f, 0.5f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}, {0.0f, 0.0f, 0.0f, 1.0f}},
        {{0.125f, 0.125f, 0.19f, 0.5f}, {0.0f, 0.0f, 0.0f, 0.5f}, {1.0f, 1.0f, 1.0f, 0.5f}},
    };
    for (const auto& c : cases) {
        ReadingStyle::highContrast = false;
        EXPECT_EQ(ReadingStyle::TextColor(c.designed), c.designed);
        ReadingStyle::highContrast = true;
        EXPECT_EQ(ReadingStyle::TextColor(c.designed), c.shown);
        EXPECT_EQ(ReadingStyle::OutlineColor(c.shown), c.outline);
    }
    const platform::Color dimmer{0.0f, 0.0f, 0.0f, 0.6f}, glass{1.0f, 1.0f, 1.0f, 0.1f}, hitArea{0.0f, 0.0f, 0.0f, 0.0f};
    EXPECT_EQ(ReadingStyle::BackdropColor(dimmer).a, 1.0f) << "a dark backdrop is opaque";
    EXPECT_EQ(ReadingStyle::BackdropColor(glass), glass) << "a light one would hide light text";
    EXPECT_EQ(ReadingStyle::BackdropColor(hitArea), hitArea) << "an invisible one stays so";
}

} // namespace
