/*
 * Checks the upward push that JetpackPower gives a character's body while its control is held, and
 * that sideways speed stays untouched.
 */
#include <gtest/gtest.h>

#include "core/player_test_support.h"
#include "powers/jetpack_power.h"

namespace {

using namespace player_testing;

class JetpackPowerTest : public PlayerTest {};

TEST_F(JetpackPowerTest, HoldingTheControlPushesUpOnlyWhileRisingSlowerThanTheMaximum) {
    JetpackPower* thrust = nullptr;
    GameObject& player = Character([&](GameObject& character) {
        thrust = &character.AddComponent<JetpackPower>();
        thrust->inputControlJetpack.Index = Jump;
        thrust->maxVelocityOfJetpack = 5.0f;
        thrust->velocity = 0.75f;
    });
    auto& body = *player.GetComponent<Rigidbody2D>();
    RunFrames(1);
    const float frame = 1.0f / 60.0f;
    // A speed above the maximum of 5 is left alone. One at or below it gains 0.75 * (1/60) * 100 =
    // 1.25, so 4 becomes 5.25 and 5 becomes 6.25: a single push may overshoot the maximum.
    const std::pair<float, float> cases[] = {{6.0f, 6.0f}, {4.0f, 4.0f + 0.75f * frame * 100.0f}, {5.0f, 5.0f + 0.75f * frame * 100.0f}};
    Press(Jump);
    for (auto [rising, after] : cases) {
        SCOPED_TRACE(rising);
        body.setVelocity({1.0f, rising});
        RunFrames(1, frame);
        EXPECT_NEAR(body.velocity().y, after, 1e-3f);
        EXPECT_FLOAT_EQ(body.velocity().x, 1.0f);
    }
    Release(Jump);
    body.setVelocity({0.0f, 0.0f});
    RunFrames(2, frame);
    EXPECT_FLOAT_EQ(body.velocity().y, 0.0f) << "no thrust without the control";
}

} // namespace
