#include <gtest/gtest.h>

#include "enemies/ai_enemy_movement.h"
#include "enemies/enemy.h"
#include "platform/core/log.h"
#include "platform/core/scene_file.h"
#include "platform/core/transform.h"
#include "platform/physics/physics_world.h"
#include "support/engine_test.h"

namespace {

using TarnEnumerations::EnemyStatesEnum;

class WalkerUnderAGroupTest : public testing_support::EngineTest {
protected:
    WalkerUnderAGroupTest() { platform::PhysicsWorld::Install(*engine); }
};

// As in a map, where every object sits under its layer's object: the wall detector finds the
// walker's movement on its parent, not on the top object, and the walker turns at the wall.
TEST_F(WalkerUnderAGroupTest, AWalkerUnderAGroupTurnsAtTheWall) {
    std::string error;
    platform::Scene* scene = platform::SceneFile::Load("WalkerUnderAGroup", error);
    ASSERT_NE(scene, nullptr) << error;
    engine->SetActiveScene(*scene);
    platform::GameObject& beetle = *platform::GameObject::Find("Enemies/Beetle");
    float farthest = 0.0f;
    for (int frame = 0; frame < 240; ++frame) {
        RunFrames(1);
        farthest = std::max(farthest, beetle.transform().position().x);
    }
    EXPECT_LT(farthest, 3.6f) << "it stops short of the wall's face at 4";
    EXPECT_LT(beetle.transform().position().x, farthest - 2.0f) << "and walks back";
    EXPECT_TRUE(beetle.GetComponent<Enemy>()->GetStateValue(EnemyStatesEnum::EnemyDirectionIsLeft));
    EXPECT_EQ(platform::Log::CountOf(platform::LogLevel::Error), 0u);
}

} // namespace
