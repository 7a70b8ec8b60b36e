#include <algorithm>
#include <memory>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "core/player_states.h"
#include "mounts/mount_life_manager.h"
#include "persistence/player_stats.h"
#include "platform/core/game_object.h"
#include "platform/input/input_module.h"
#include "platform/input/input_timeline.h"
#include "platform/input/timeline_input_source.h"
#include "platform/scenes/scene_manager.h"
#include "support/scratch_data_folder.h"
#include "support/shipped_level_test.h"

namespace {

using platform::GameObject;
using TarnEnumerations::PlayerStatesEnum;
using TarnSavedData::Player::PlayerStats;

/// What the slime and its rider went through on the first level's demo ride.
struct Ride {
    int slimeHits = 0;
    float riderLowestHealth = 0.0f;
    bool won = false;
};

class SlimeOnTheSpikeBedTest : public testing_support::ShippedLevelTest {
protected:
    /// Plays the first level's demo, with or without the shield orb on the way.
    Ride PlayTheDemo(bool withShieldOrb) {
        platform::InputTimeline demo;
        std::string error;
        const auto path = testing_support::ShippedDataFolder() / "demo" / "World1-Level1.json";
        EXPECT_TRUE(platform::InputTimeline::Load(path, demo, error)) << error;
        engine->AddModule(std::make_unique<platform::InputModule>()).AddSource(std::make_unique<platform::TimelineInputSource>(std::move(demo)));
        EXPECT_TRUE(platform::SceneManager::LoadScene("World1-Level1"));
        if (!withShieldOrb) GameObject::Find("Shield Orb")->SetActive(false);

        Ride ride;
        float slimeHealth = -1.0f;
        for (int frame = 0; frame < 1000 && !ride.won; ++frame) {
            RunFrames(1);
            const bool riding = PlayerStates::IsRaised(PlayerStatesEnum::PlayerIsRidingAMount);
            const GameObject* slime = GameObject::Find("Slime Mount");
            const float health = slime ? slime->GetComponent<MountLifeManager>()->health : 0.0f;
            if (riding) {
                if (slimeHealth >= 0.0f && health < slimeHealth) ++ride.slimeHits;
                ride.riderLowestHealth = slimeHealth < 0.0f ? PlayerStats::GetHealth() : std::min(ride.riderLowestHealth, PlayerStats::GetHealth());
                slimeHealth = health;
            }
            ride.won = PlayerStates::IsRaised(PlayerStatesEnum::PlayerWinLevel);
        }
        return ride;
    }
};

struct SpikeBedCase {
    const char* name;
    bool withShieldOrb;
    int slimeHits;
};

void PrintTo(const SpikeBedCase& c, std::ostream* os) { *os << c.name; }

class SlimeOnTheSpikeBedCases : public SlimeOnTheSpikeBedTest, public testing::WithParamInterface<SpikeBedCase> {};

// The spike bed hurts the slime, never its rider: twice on the way across (once per immunity),
// and not at all under the shield orb's bubble.
TEST_P(SlimeOnTheSpikeBedCases, TheSpikesHurtTheSlimeOncePerImmunityAndNotUnderTheShield) {
    const SpikeBedCase& c = GetParam();
    const Ride ride = PlayTheDemo(c.withShieldOrb);
    EXPECT_TRUE(ride.won);
    EXPECT_EQ(ride.slimeHits, c.slimeHits);
    EXPECT_FLOAT_EQ(ride.riderLowestHealth, 3.0f) << "the rider is not hurt";
}

INSTANTIATE_TEST_SUITE_P(Shield, SlimeOnTheSpikeBedCases,
                         testing::Values(SpikeBedCase{"WithTheShieldOrb", true, 0}, SpikeBedCase{"WithoutIt", false, 2}),
                         [](const testing::TestParamInfo<SpikeBedCase>& info) { return std::string(info.param.name); });

} // namespace
