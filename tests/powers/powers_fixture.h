#pragma once

#include "core/player_jump.h"
#include "core/player_states.h"
#include "persistence/power_stats.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody2d.h"
#include "powers/player_powers.h"
#include "support/level_test.h"

namespace powers_testing {

using TarnEnumerations::PlayerStatesEnum;
using TarnEnumerations::PowersEnum;
using TarnSavedData::Player::PowerStats;

/// A level with physics but no gravity and a player who jumps with force 8 (double jump on)
/// and has powers: flying (jump force 15) lasts 2 s, every other power 3 s; no charges in stock.
class PowersTest : public testing_support::LevelTest {
protected:
    PowersTest() {
        platform::PhysicsWorld::Install(*engine).setGravity({0.0f, 0.0f});
        WriteData("Data/OptionsOfPowers.json", R"({"defaultTimeForPower": {"coinMagnet": 3, "protectorShield": 3, "coinsDuplicator": 3,
            "powerToFly": 2, "trapsConverter": 3, "killerShield": 3, "jetpack": 3}})");
        AddPlayer([this](PlayerLifeManager&) {
            player->AddComponent<platform::BoxCollider2D>();
            jump = &player->AddComponent<PlayerJump>();
            jump->jumpForce = 8.0f;
            jump->activateDoubleJump = true;
            powers = &player->AddComponent<PlayerPowers>();
            powers->jumpForceToFly = 15.0f;
        });
    }

    /// Switches `power` on as a pickup does.
    void Grant(PowersEnum power, bool useTimer = true) { powers->CallPower(power, true, useTimer, false, 0); }
    static bool Using(PowersEnum power) { return powers::IsUsingPower(power); }

    PlayerJump* jump = nullptr;
    PlayerPowers* powers = nullptr;
};

} // namespace powers_testing
