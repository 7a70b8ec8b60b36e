#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "motion/water2d.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/scenes/scene_manager.h"
#include "support/shipped_level_test.h"

namespace world2_pool {

class World2PoolTest : public testing_support::ShippedLevelTest {};

// The pool at the start of World 2's third level: its surface's detectors turn the player's
// fall into a splash, a wave that moves the surface where the player went in.
TEST_F(World2PoolTest, ThePlayerDroppingIntoThePoolMakesItsSurfaceWave) {
    ASSERT_TRUE(platform::SceneManager::LoadScene("World2-Level3"));
    RunFrames(10);
    const auto* pool = platform::FindObjectOfType<Water2D>();
    ASSERT_NE(pool, nullptr);
    ASSERT_FALSE(pool->velocities.empty());
    const auto stillest = [&] {
        float most = 0.0f;
        for (float speed : pool->velocities) most = std::max(most, std::abs(speed));
        return most;
    };
    EXPECT_LT(stillest(), 1e-4f) << "calm before";
    platform::GameObject::Find("Player")->transform().setPosition({15.0f, 8.0f, 0.0f});
    RunFrames(60);
    EXPECT_GT(stillest(), 0.01f) << "the fall made a wave";
}

} // namespace world2_pool
