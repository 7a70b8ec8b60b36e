/*
 * Changes four pieces of game-wide state, checks that the changes hold, then calls
 * GameState::Reset and expects the starting values back. Reset is given no object, so it has to
 * reach the pieces in `state` by itself.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/game_object.h"
#include "platform/core/game_state.h"
#include "platform/core/handle.h"
#include "support/engine_test.h"

namespace {

using namespace platform;

class GameStateTest : public testing_support::EngineTest {};

/// Game state of every shape a game keeps, each starting from a value of its own.
struct Statics {
    GameWide<int> lives{3};
    GameWide<bool> paused{false};
    GameWide<Handle<GameObject>> mount;
    GameWide<std::vector<std::string>> names{std::vector<std::string>{"Ruby"}};
};

TEST_F(GameStateTest, ResetGivesEveryPieceItsStartBackAndChangesNothingUntilThen) {
    static Statics state;
    GameObject& horse = GameObject::Create("Horse");
    state.lives = 1;
    state.paused = true;
    state.mount = &horse;
    // Changes the list in place, without an assignment; Reset still has to bring back the list of
    // one name.
    state.names.push_back("Moss");
    EXPECT_EQ(state.lives, 1);
    EXPECT_TRUE(state.paused);
    EXPECT_EQ(state.mount.get(), &horse);

    GameState::Reset();
    EXPECT_EQ(state.lives, 3);
    EXPECT_FALSE(state.paused);
    EXPECT_EQ(state.mount.get(), nullptr);
    EXPECT_EQ(state.names, std::vector<std::string>{"Ruby"});
}

} // namespace
