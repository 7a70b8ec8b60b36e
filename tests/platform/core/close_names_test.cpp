#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/close_names.h"

namespace {

TEST(CloseNamesTest, ASlipOfAFewLettersFindsTheNameAndAnythingFurtherFindsNone) {
    const std::vector<std::string> names{"PlayerJump", "PlayerJumpCounter", "jumpForce", "Bat", "Box", "Ground", "World1-Level1"};
    const struct {
        const char* typed;
        const char* meant;
    } cases[] = {
        {"PlayerJmup", "PlayerJump"},      // two letters swapped
        {"playerjump", "PlayerJump"},      // case aside
        {"jumpFroce", "jumpForce"},        // a swap counts once
        {"Gruond", "Ground"},
        {"World1-Levl1", "World1-Level1"}, // a letter left out
        {"Bax", "Bat"},                    // one slip in a short name: the first of two as close
        {"Bxo", "Box"},                    // a swap
        {"Zoo", ""},                       // two slips in a short name are too many
        {"PlayerJump", ""},                // a name of the list is no slip
        {"Enemy", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(platform::ClosestName(c.typed, names), c.meant);
    }
    EXPECT_EQ(platform::DidYouMean("Gruond", names), "; did you mean 'Ground'?");
    EXPECT_EQ(platform::DidYouMean("Lava", names), "");
}

} // namespace
