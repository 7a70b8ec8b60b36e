/*
 * Checks how PlayerActivator picks one character variant from the children of a player object,
 * keeps it and removes the rest. The roster is a JSON file giving the names and the default
 * number; the choice comes from a configured number, the saved selection or a random draw.
 * AddPlayers builds the whole object while it is inactive and then activates it, which sets off
 * the choice, and the tests look at what is left in the scene a frame later. The last test covers
 * a player object that also hands its shared components to the variant.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "characters/player_activator.h"
#include "core/player.h"
#include "core/player_jump.h"
#include "persistence/player_selection.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/render/sprite_renderer.h"
#include "support/saved_data_test.h"

namespace {

using platform::GameObject;
using platform::Log;
using WhatActivate = PlayerActivator::WhatActivate;

/// A roster of three characters, the second the default, and a level's player object with one
/// inactive variant per character given, named after its number.
class PlayerActivatorTest : public testing_support::SavedDataTest {
protected:
    PlayerActivatorTest() { OpenScene("Level"); }

    void UseRoster(const char* names = R"(["Ruby", "Moss", "Flint"])") {
        // The default is number 1 whatever names are given, so an empty roster still points at
        // character 1.
        WriteData("Data/PlayersManager.json", std::string(R"({"defaultPlayer": 1, "playerNames": )") + names + "}");
    }

    PlayerActivator& AddPlayers(WhatActivate what, int configured, std::vector<int> variants = {0, 1, 2}) {
        GameObject& parent = GameObject::Create("Players");
        // The parent stays inactive until the variants and both settings are in place, because the
        // activator makes its choice when it wakes.
        parent.SetActive(false);
        parent.transform().setPosition({3.0f, 1.0f, 0.0f});
        for (int character : variants) {
            GameObject& variant = GameObject::Create("Player " + std::to_string(character));
            variant.tag = "Player";
            // With false the variant keeps its local position of zero, so it stands where the
            // parent does, at (3, 1).
            variant.transform().SetParent(&parent.transform(), false);
            variant.AddComponent<Player>().playerIdentification = character;
            variant.SetActive(false);
        }
        auto& activator = parent.AddComponent<PlayerActivator>();
        activator.whatActivate = what;
        activator.playerToActivate = configured;
        parent.SetActive(true);
        RunFrames(1);
        return activator;
    }

    /// Error lines of the activator on "Players" (the bare hubs of the variants report their own).
    static size_t ActivatorErrors() {
        return static_cast<size_t>(std::count_if(Log::lines().begin(), Log::lines().end(), [](const platform::LogLine& line) {
            // The quoted name with its closing quote matches "Players" but not variants such as
            // "Player 1".
            return line.level == platform::LogLevel::Error && line.text.starts_with("'Players'");
        }));
    }

    /// The characters whose variants are left in the scene.
    static std::vector<int> Kept() {
        std::vector<int> kept;
        // Looks for numbers 0 to 3 only; a variant with a higher number would go unnoticed.
        for (int character = 0; character < 4; ++character)
            if (GameObject::Find("Player " + std::to_string(character))) kept.push_back(character);
        return kept;
    }
};

TEST_F(PlayerActivatorTest, TheChosenVariantIsKeptAsARootAtItsPlaceAndPublished) {
    UseRoster();
    AddPlayers(WhatActivate::SpecificPlayer, 2);
    EXPECT_EQ(Kept(), std::vector<int>{2});
    GameObject* kept = GameObject::Find("Player 2");
    ASSERT_TRUE(kept);
    EXPECT_TRUE(kept->activeSelf());
    EXPECT_EQ(kept->transform().parent(), nullptr);
    // The variant has lost its parent, so an x of 3 means its world position was carried over when
    // it was detached.
    EXPECT_FLOAT_EQ(kept->transform().position().x, 3.0f);
    EXPECT_EQ(Player::instance(), kept);
}

TEST_F(PlayerActivatorTest, TheSavedChoiceOrTheRostersDefault) {
    UseRoster();
    // The configured 0 differs from the roster's default of 1, so getting 1 shows that it is
    // ignored in this mode.
    AddPlayers(WhatActivate::SavedPlayer, 0);
    EXPECT_EQ(Kept(), std::vector<int>{1}) << "nothing saved: the default";
}

TEST_F(PlayerActivatorTest, TheSavedChoiceOnceMade) {
    UseRoster();
    TarnSavedData::Player::PlayerSelection::SetPlayerSelected(0);
    // Saved 0, default 1 and configured 2 all differ, so the variant that stays tells which source
    // was used.
    AddPlayers(WhatActivate::SavedPlayer, 2);
    EXPECT_EQ(Kept(), std::vector<int>{0});
}

TEST_F(PlayerActivatorTest, ARandomChoiceStaysInTheRoster) {
    UseRoster();
    // A fixed seed makes the twenty draws the same on every run of the test.
    platform::Random::Seed(7);
    for (int run = 0; run < 20; ++run) {
        const int chosen = AddPlayers(WhatActivate::AleatoryPlayer, 0).playerToActivate;
        EXPECT_GE(chosen, 0);
        EXPECT_LT(chosen, 3);
        // The kept variant is a root object and outlives its run. Removing it stops the next round
        // from finding an old object under the same name.
        for (GameObject* object : {GameObject::Find("Player 0"), GameObject::Find("Player 1"), GameObject::Find("Player 2")})
            if (object) engine->DestroyImmediate(*object);
    }
}

TEST_F(PlayerActivatorTest, WithoutAMatchingVariantTheDefaultOrTheFirstPlaysAfterOneError) {
    // Number 5 has no variant. In the first case the default 1 takes over; in the second 1 is
    // missing too, so the first child, 2, is kept although 0 is lower. In the third nothing can be
    // drawn from an empty roster and the default 1 is used.
    const struct {
        const char* what;
        const char* roster;
        WhatActivate how;
        int configured;
        std::vector<int> variants;
        int expected;
    } cases[] = {
        {"a saved number past the variants", R"(["Ruby", "Moss", "Flint"])", WhatActivate::SpecificPlayer, 5, {0, 1, 2}, 1},
        {"no variant of the default either", R"(["Ruby", "Moss", "Flint"])", WhatActivate::SpecificPlayer, 5, {2, 0}, 2},
        {"a random choice from no names", "[]", WhatActivate::AleatoryPlayer, 0, {0, 1}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StartNextRun();
        UseRoster(c.roster);
        // Errors are counted as a difference, so lines logged by earlier cases do not matter.
        const size_t errors = ActivatorErrors();
        AddPlayers(c.how, c.configured, c.variants);
        EXPECT_EQ(Kept(), std::vector<int>{c.expected});
        EXPECT_EQ(ActivatorErrors() - errors, 1u);
        if (GameObject* kept = GameObject::Find("Player " + std::to_string(c.expected))) engine->DestroyImmediate(*kept);
    }
}

TEST_F(PlayerActivatorTest, TheKeptVariantReceivesWhatThePlayerObjectSharesAndKeepsItsOwnLook) {
    UseRoster();
    // Here the player object carries shared components itself and has the same name as its
    // variants, so Find("Player") below is clear only once the others are gone.
    GameObject& holder = GameObject::Create("Player");
    holder.SetActive(false);
    holder.transform().setPosition({3.0f, 1.0f, 0.0f});
    auto& activator = holder.AddComponent<PlayerActivator>();
    activator.playerToActivate = 2;
    holder.AddComponent<platform::SpriteRenderer>().color = {1.0f, 1.0f, 1.0f, 1.0f};
    holder.AddComponent<Player>();
    auto& jump = holder.AddComponent<PlayerJump>();
    jump.jumpForce = 9.0f;
    GameObject& feet = GameObject::Create("Feet", &holder.transform());
    feet.transform().setLocalPosition({0.0f, -0.5f, 0.0f});
    // The jump refers to a child of the player object. Copying the component alone would leave it
    // pointing at an object that is about to be removed, so the child has to move along.
    jump.groundChecker = &feet.transform();
    for (int character : {0, 2}) {
        GameObject& variant = GameObject::Create("Player", &holder.transform());
        variant.SetActive(false);
        variant.AddComponent<Player>().playerIdentification = character;
        variant.AddComponent<platform::SpriteRenderer>().color = {0.5f, 0.5f * character, 0.5f, 1.0f};
    }
    holder.SetActive(true);
    RunFrames(1);

    GameObject* kept = GameObject::Find("Player");
    ASSERT_TRUE(kept);
    EXPECT_EQ(Player::instance(), kept);
    EXPECT_EQ(kept->GetComponent<Player>()->playerIdentification, 2);
    EXPECT_EQ(kept->GetComponents<Player>().size(), 1u) << "the variant's own hub stays, the shared one is not copied";
    EXPECT_FLOAT_EQ(kept->GetComponent<platform::SpriteRenderer>()->color.g, 1.0f) << "the variant's own look";
    const PlayerJump* keptJump = kept->GetComponent<PlayerJump>();
    ASSERT_TRUE(keptJump);
    EXPECT_FLOAT_EQ(keptJump->jumpForce, 9.0f);
    ASSERT_TRUE(keptJump->groundChecker.get());
    EXPECT_EQ(keptJump->groundChecker->parent(), &kept->transform()) << "the shared feet went with the shared jump";
    // The player object's height of 1.0 plus the local -0.5 of the feet gives 0.5.
    EXPECT_FLOAT_EQ(keptJump->groundChecker->position().y, 0.5f);
    EXPECT_FLOAT_EQ(kept->transform().position().x, 3.0f);
    // The true argument counts inactive objects too, so a leftover variant that is merely switched
    // off would be noticed.
    EXPECT_EQ(platform::FindObjectsOfType<Player>(true).size(), 1u) << "the emptied player object and the other variant are gone";
    EXPECT_EQ(ActivatorErrors(), 0u);
}

} // namespace
