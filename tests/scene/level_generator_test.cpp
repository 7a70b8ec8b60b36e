#include <gtest/gtest.h>

#include "core/player.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "scene/level_generator.h"
#include "support/engine_test.h"

namespace {

using platform::GameObject;
using platform::Vector3;

/// A generator at x = 0 with its marker 5 ahead, three inactive pieces "Piece0".."Piece2", and a
/// player the test moves by hand.
class LevelGeneratorTest : public testing_support::EngineTest {
protected:
    LevelGeneratorTest() {
        runner = &GameObject::Create("Player");
        runner->tag = "Player";
        runner->SetActive(false);
        runner->AddComponent<Player>();
        runner->SetActive(true);
        GameObject& object = GameObject::Create("Generator");
        object.SetActive(false);
        generator = &object.AddComponent<LevelGenerator>();
        // As a child of the generator the marker keeps its 5 units relative to it, and so follows
        // wherever the generator goes.
        GameObject& marker = GameObject::Create("Limit", &object.transform());
        marker.transform().setLocalPosition({5, 0, 0});
        generator->limitToMove = &marker.transform();
        for (int i = 0; i < 3; ++i) {
            GameObject& piece = GameObject::Create("Piece" + std::to_string(i));
            piece.SetActive(false);
            generator->objectsToInstantiate.emplace_back(&piece);
        }
        generator->orderToInstantiate = LevelGenerator::Order::OrderOfList;
        // Equal bounds leave one possible spacing, which makes the positions in the tests
        // predictable.
        generator->minDistance = 4.0f;
        generator->maxDistance = 4.0f;
        generator->distanceToRemovePieces = 30.0f;
        object.SetActive(true);
        RunFrames(1);
    }

    /// Moves the player by steps up to `x`, one frame each, the last one at `x`.
    void RunTo(float x, float step = 0.1f) {
        // For an `x` at or behind the player the loop does not run, and the player jumps there in
        // a single frame.
        for (float at = runner->transform().position().x + step; at < x; at += step) {
            runner->transform().setPosition({at, 0, 0});
            RunFrames(1);
        }
        runner->transform().setPosition({x, 0, 0});
        RunFrames(1);
    }

    // Names of the active objects whose name begins with "Piece", templates included when they are
    // active, in the order the engine returns them.
    static std::vector<std::string> PieceNames() {
        std::vector<std::string> names;
        for (auto* t : platform::FindObjectsOfType<platform::Transform>(true))
            if (t->gameObject().name.rfind("Piece", 0) == 0 && t->gameObject().activeSelf()) names.push_back(t->gameObject().name);
        return names;
    }

    GameObject* runner = nullptr;
    LevelGenerator* generator = nullptr;
};

TEST_F(LevelGeneratorTest, PiecesComeInListOrderOnceThePlayerPassesTheMarkerAndNotForOneWhoStaysBehind) {
    RunTo(4.9f);
    EXPECT_EQ(generator->livePieces(), 0u) << "behind the marker nothing is placed";
    // With the templates active, PieceNames() lists them too, and the test below can skip exactly
    // three names to reach the copies.
    generator->objectsToInstantiate[0]->SetActive(true);
    generator->objectsToInstantiate[1]->SetActive(true);
    generator->objectsToInstantiate[2]->SetActive(true);
    RunTo(5.05f, 0.1f);
    EXPECT_EQ(generator->livePieces(), 1u) << "the first step past the marker places a piece";
    // Pieces fall due about every 4 units from 5, near 5, 9, 13 and 17, so 17.5 gives four and the
    // list starts over with "Piece0".
    RunTo(17.5f);
    const auto names = PieceNames();
    const std::vector<std::string> copies(names.begin() + 3, names.end());
    EXPECT_EQ(copies, (std::vector<std::string>{"Piece0", "Piece1", "Piece2", "Piece0"}));
    runner->transform().setPosition({0, 0, 0});
    RunFrames(5);
    EXPECT_EQ(generator->livePieces(), 4u) << "running back removes nothing";
}

TEST_F(LevelGeneratorTest, ALostLastPieceKeepsItsPlacementAndAnEmptyListIsOneError) {
    RunTo(5.1f);
    ASSERT_EQ(generator->livePieces(), 1u);
    engine->DestroyImmediate(*generator->lastInstantiatedObject);
    // The lost piece was placed with the player between 5 and 5.1, so the next is due at about 9
    // to 9.1: 8.9 is just short of it and 9.3 just past.
    RunTo(8.9f);
    EXPECT_EQ(generator->livePieces(), 0u) << "the spacing counts from where the lost piece was";
    RunTo(9.3f);
    EXPECT_EQ(generator->livePieces(), 1u);

    platform::Log::Clear();
    GameObject& empty = GameObject::Create("Empty");
    empty.SetActive(false);
    auto& idle = empty.AddComponent<LevelGenerator>();
    // The player is already beyond this marker, so the idle generator has cause to place something
    // from its first frame, yet the whole run to 20 may log one error only.
    idle.limitToMove = &empty.transform();
    empty.SetActive(true);
    RunTo(20.0f);
    EXPECT_EQ(platform::Log::CountOf(platform::LogLevel::Error), 1u);
}

TEST_F(LevelGeneratorTest, PiecesJoinExactlyWhateverTheRunnerOvershootsInAFrame) {
    generator->objectsToInstantiate[0]->SetActive(true);
    std::vector<float> placements;
    // Steps that never divide the spacing: each placement comes a different way past its mark.
    for (float at = 0.0f; placements.size() < 400; at += 0.37f) {
        runner->transform().setPosition({at, 0, 0});
        RunFrames(1);
        if (placements.empty() || generator->lastPlacement.x != placements.back()) placements.push_back(generator->lastPlacement.x);
    }
    EXPECT_EQ(placements.front(), 0.0f) << "the first piece goes where the generator starts";
    for (size_t i = 1; i < placements.size(); ++i) ASSERT_EQ(placements[i] - placements[i - 1], 4.0f) << "join " << i;
}

// Ten minutes of running at 8 units per second, 60 frames a second.
TEST_F(LevelGeneratorTest, TenMinutesOfAnEndlessRunKeepTheNumberOfObjectsBounded) {
    const size_t objectsAtStart = platform::FindObjectsOfType<platform::Transform>(true).size();
    size_t most = 0;
    for (int frame = 0; frame < 10 * 60 * 60; ++frame) {
        // Computed from the frame number, not summed up, so rounding does not build up over 36000
        // frames; the last x is about 4799.9.
        runner->transform().setPosition({static_cast<float>(frame) * 8.0f / 60.0f, 0, 0});
        RunFrames(1);
        most = std::max(most, platform::FindObjectsOfType<platform::Transform>(true).size());
    }
    EXPECT_GT(runner->transform().position().x, 4700.0f);
    // Integer division gives 7 pieces within the removal distance, and the margin makes it 9.
    // Without removal a run of 4800 units would leave about 1200.
    EXPECT_LE(generator->livePieces(), 30u / 4u + 2u);
    // The peak is sampled after each frame, so a brief excess shows up as well as a lasting one.
    EXPECT_LE(most, objectsAtStart + 30u / 4u + 3u);
}

} // namespace
