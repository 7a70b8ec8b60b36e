#include <gtest/gtest.h>

#include "platform/render/drawable.h"

namespace {

using platform::DrawKey;
using platform::DrawsBefore;

// The packed key orders as the drawing order: world before screen; in the world by layer,
// then order, then the furthest first; on the screen by order alone; ties by sequence.
TEST(DrawKeyTest, ThePackedKeySortsInDrawingOrder) {
    constexpr auto world = DrawKey::Space::World;
    constexpr auto screen = DrawKey::Space::Screen;
    struct Case {
        const char* what;
        DrawKey under, over;
    };
    const Case cases[] = {
        {"world under screen", {world, 30, 500, -9.0f}, {screen, 0, -500, 0.0f}},
        {"lower layer", {world, 0, 900, 0.0f}, {world, 1, -900, 0.0f}},
        {"lower order", {world, 2, -3, -5.0f}, {world, 2, 4, 5.0f}},
        {"further away", {world, 2, 4, 10.0f}, {world, 2, 4, -0.5f}},
        {"further, both behind", {world, 0, 0, 0.25f}, {world, 0, 0, 0.0f}},
        {"screen order", {screen, 7, -1, -9.0f}, {screen, 0, 1, 9.0f}},
        {"order beyond 16 bits keeps its side", {world, 0, -100000, 0.0f}, {world, 0, 100000, 0.0f}},
    };
    for (const Case& c : cases) {
        EXPECT_LT(c.under.Packed(), c.over.Packed()) << c.what;
        EXPECT_TRUE(DrawsBefore(c.under, 9, c.over, 1)) << c.what;
        EXPECT_FALSE(DrawsBefore(c.over, 1, c.under, 9)) << c.what;
    }
    // Equal keys, also 0 and -0 deep, go by sequence.
    const DrawKey a{world, 1, 1, 0.0f};
    const DrawKey b{world, 1, 1, -0.0f};
    EXPECT_EQ(a.Packed(), b.Packed());
    EXPECT_TRUE(DrawsBefore(a, 1, b, 2));
    EXPECT_FALSE(DrawsBefore(b, 2, a, 1));
}

} // namespace
