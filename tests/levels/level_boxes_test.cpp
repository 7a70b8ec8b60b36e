/*
 * Checks what a level selection screen shows for a given set of cleared levels: the state object
 * of each level, world or bonus box, the marker or panel that moves to the current box, and the
 * count of cleared levels. The fixture writes a catalogue of two worlds and opens the selection
 * scene. The tests then mark levels as cleared in the saved data, create the components, and in
 * most cases run one frame before reading the result. Progress is set before a component is
 * created, so the tests cover what a newly opened screen shows.
 */
#include <gtest/gtest.h>

#include "levels/bonus_level_box.h"
#include "levels/level_box.h"
#include "levels/move_object_to_current_level_box.h"
#include "levels/show_number_of_levels_cleared.h"
#include "levels/world_box.h"
#include "persistence/saved_levels.h"
#include "platform/core/game_object.h"
#include "platform/ui/text.h"
#include "support/saved_data_test.h"

namespace {

using platform::GameObject;
using TarnSavedData::Levels;

/// Two worlds: World 1 with levels 1 and 2 (list numbers 1 and 2), World 2 with one level (3);
/// a level selection with a box per level, each box a row at x = 100 × its list number.
class LevelBoxesTest : public testing_support::SavedDataTest {
protected:
    LevelBoxesTest() {
        WriteData("Data/LevelsManager.json", R"({"world": [{"level": [{"sceneName": "Level1"}, {"sceneName": "Level2"}]},
                                                          {"level": [{"sceneName": "Level3"}]}]})");
        OpenScene("Levels");
    }

    struct Box {
        GameObject* locked;
        GameObject* open;
        GameObject* cleared;

        /// Which one state object shows: "locked", "open" or "cleared".
        std::string Shown() const {
            // The names are joined, so two visible objects give a text such as "lockedopen" and
            // none gives an empty one. Comparing with a single word thus also checks that the
            // other two are hidden.
            std::string shown;
            if (locked->activeSelf()) shown += "locked";
            if (open->activeSelf()) shown += "open";
            if (cleared->activeSelf()) shown += "cleared";
            return shown;
        }
    };

    // Builds the box on an inactive object and activates it once it is fully set up. configure
    // runs after the three state objects are assigned, so it may replace them. T cannot be deduced
    // from a lambda passed as std::function, so callers name it.
    template <class T>
    Box AddBox(const std::string& name, const std::function<void(T&)>& configure, float x = 0.0f) {
        GameObject& object = GameObject::Create(name);
        object.SetActive(false);
        object.transform().setLocalPosition({x, 20.0f, 0.0f});
        Box box{&GameObject::Create(name + " Locked"), &GameObject::Create(name + " Open"), &GameObject::Create(name + " Cleared")};
        auto& component = object.AddComponent<T>();
        component.objectToActivateIfLevelLocked = box.locked;
        component.objectToActivateIfLevelUnlocked = box.open;
        component.objectToAcivateIfLevelCleared = box.cleared;
        configure(component);
        object.SetActive(true);
        return box;
    }

    Box AddLevelBox(int listNumber) {
        // The position encodes the list number, so a marker test can tell from x = 200 that box 2
        // was chosen.
        return AddBox<LevelBox>("Box " + std::to_string(listNumber), [&](LevelBox& b) { b.level.Index = listNumber; }, 100.0f * listNumber);
    }

    // The saved data is keyed by a level's identification, so the list number is translated first.
    static void Clear(int listNumber) { Levels::SetLevelCleared(Levels::GetLevelIdentificationOfNumberOfList(listNumber), true); }
};

TEST_F(LevelBoxesTest, EachBoxShowsItsLevelLockedOpenOrCleared) {
    const struct {
        const char* what;
        std::vector<int> cleared;
        const char* expected[4];  // boxes of list numbers 0 to 3
    } cases[] = {
        {"a fresh game", {}, {"locked", "open", "locked", "locked"}},
        {"the first level cleared", {1}, {"locked", "cleared", "open", "locked"}},
        {"world 1 cleared", {1, 2}, {"locked", "cleared", "cleared", "open"}},
        {"every level cleared", {1, 2, 3}, {"locked", "cleared", "cleared", "cleared"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one fixture and its saved data, so the progress of the previous case has
        // to be removed first.
        Levels::DisableAllLevelsCleared();
        for (int level : c.cleared) Clear(level);
        for (int listNumber = 0; listNumber <= 3; ++listNumber) {
            const Box box = AddLevelBox(listNumber);
            RunFrames(1);
            EXPECT_EQ(box.Shown(), c.expected[listNumber]) << "box " << listNumber;
        }
    }
}

TEST_F(LevelBoxesTest, EachWorldBoxShowsItsWorldLockedOpenOrCleared) {
    const struct {
        const char* what;
        std::vector<int> cleared;
        const char* expected[4];  // boxes of worlds 0 to 3: 0 and 3 are not in the catalogue
    } cases[] = {
        {"a fresh game", {}, {"locked", "open", "locked", "locked"}},
        {"the first level cleared", {1}, {"locked", "open", "locked", "locked"}},
        {"world 1 cleared", {1, 2}, {"locked", "cleared", "open", "locked"}},
        {"only world 2 cleared", {3}, {"locked", "open", "cleared", "locked"}},
        {"every level cleared", {1, 2, 3}, {"locked", "cleared", "cleared", "locked"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Levels::DisableAllLevelsCleared();
        for (int level : c.cleared) Clear(level);
        for (int world = 0; world <= 3; ++world) {
            const Box box = AddBox<WorldBox>("World " + std::to_string(world), [&](WorldBox& b) { b.world.Index = world; });
            RunFrames(1);
            EXPECT_EQ(box.Shown(), c.expected[world]) << "world " << world;
        }
    }
}

TEST_F(LevelBoxesTest, AStateObjectSharedWithAnotherStateStaysShown) {
    GameObject& shared = GameObject::Create("Shared");
    AddBox<LevelBox>("Box", [&](LevelBox& b) {
        // Level 1 is open in a fresh game, so the shared object must be hidden as "locked" and
        // shown as "open". A box that hides the other states after showing its own would leave it
        // hidden.
        b.level.Index = 1;
        b.objectToActivateIfLevelLocked = &shared;
        b.objectToActivateIfLevelUnlocked = &shared;
    });
    RunFrames(1);
    EXPECT_TRUE(shared.activeSelf());
}

TEST_F(LevelBoxesTest, ABonusBoxOpensWhenItsRequiredLevelIsCleared) {
    const auto bonus = [](BonusLevelBox& b) {
        b.bonusLevel.Index = 3;
        b.requiredLevelToUnlockIt.Index = 2;
    };
    Box box = AddBox<BonusLevelBox>("Bonus", bonus);
    RunFrames(1);
    EXPECT_EQ(box.Shown(), "locked");
    Clear(2);
    // A new box is made after each change of progress, so nothing is said here about a box that is
    // already on screen.
    box = AddBox<BonusLevelBox>("Bonus", bonus);
    RunFrames(1);
    EXPECT_EQ(box.Shown(), "open") << "the first level is not cleared: a bonus opens by its own rule";
    Clear(3);
    box = AddBox<BonusLevelBox>("Bonus", bonus);
    RunFrames(1);
    EXPECT_EQ(box.Shown(), "cleared");
}

class LevelMarkerTest : public LevelBoxesTest {
protected:
    /// The boxes of list numbers 0 (left at "Select a level") to 3, and a marker at (5, 5, 7).
    MoveObjectToCurrentLevelBox& AddMarker(MoveObjectToCurrentLevelBox::WhatToLookFor what, bool exact) {
        // The boxes exist before the mover becomes active, so it has something to find. Number 0
        // names no level and must not be taken for the current one.
        for (int listNumber = 0; listNumber <= 3; ++listNumber) AddLevelBox(listNumber);
        marker = &GameObject::Create("Marker").transform();
        // The z of 7 differs from the boxes' 0, which shows whether a move leaves the marker's
        // depth alone.
        marker->setLocalPosition({5.0f, 5.0f, 7.0f});
        GameObject& mover = GameObject::Create("Mover");
        mover.SetActive(false);
        auto& move = mover.AddComponent<MoveObjectToCurrentLevelBox>();
        move.whatToLookFor = what;
        move.objectToMove = marker;
        move.moveToExactPosition = exact;
        mover.SetActive(true);
        RunFrames(1);
        return move;
    }

    platform::Transform* marker = nullptr;
};

TEST_F(LevelMarkerTest, TheMarkerMovesOntoTheNextLevelsBox) {
    Clear(1);
    AddMarker(MoveObjectToCurrentLevelBox::WhatToLookFor::FindCurrentLevel, true);
    // With level 1 cleared the current level is 2, whose box is at (200, 20). An exact move takes
    // its x and y and keeps the marker's z.
    EXPECT_EQ(marker->localPosition(), platform::Vector3(200.0f, 20.0f, 7.0f));
}

TEST_F(LevelMarkerTest, APanelMovesSoThatTheCurrentWorldsFirstBoxComesToTheOrigin) {
    Clear(1);
    Clear(2);
    AddMarker(MoveObjectToCurrentLevelBox::WhatToLookFor::FindCurrentWorld, false);
    // With World 1 cleared the current world is 2, and its first level, number 3, has its box at
    // (300, 20). A move that is not exact takes the negated position, which shifts a panel so that
    // this box lands on the origin.
    EXPECT_EQ(marker->localPosition(), platform::Vector3(-300.0f, -20.0f, 7.0f));
}

TEST_F(LevelMarkerTest, WithEveryLevelClearedNoBoxMatchesAndTheMarkerStays) {
    for (int level = 1; level <= 3; ++level) Clear(level);
    for (auto what : {MoveObjectToCurrentLevelBox::WhatToLookFor::FindCurrentLevel, MoveObjectToCurrentLevelBox::WhatToLookFor::FindCurrentWorld}) {
        // Each pass adds another set of boxes and a new marker at (5, 5, 7), so the second check
        // does not depend on the first.
        AddMarker(what, true);
        EXPECT_EQ(marker->localPosition(), platform::Vector3(5.0f, 5.0f, 7.0f));
    }
}

TEST_F(LevelBoxesTest, TheCountOfClearedLevelsOfAWorldOrOfAll) {
    Clear(1);
    Clear(2);
    Clear(3);
    const struct {
        bool total;
        int world;
        const char* format;
        const char* expected;
    } cases[] = {{true, 0, "0", "3"}, {false, 1, "0", "2"}, {false, 2, "00", "01"}, {false, 5, "0", "0"}};
    for (const auto& c : cases) {
        GameObject& object = GameObject::Create("Cleared");
        object.SetActive(false);
        auto& text = object.AddComponent<platform::Text>();
        auto& count = object.AddComponent<ShowNumberOfLevelsCleared>();
        count.showTotalOfLevelsCleared = c.total;
        count.worldNumber.Index = c.world;
        count.textFormat = c.format;
        // The count is written into the Text of the same object during activation; no frame runs
        // before it is read.
        object.SetActive(true);
        EXPECT_EQ(text.text, c.expected) << "world " << c.world;
    }
}

} // namespace
