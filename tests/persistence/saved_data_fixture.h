/*
 * Writes a full set of small JSON catalogues in the constructor, before a test body can load them.
 * The catalogue singletons read their file at the first instance() call, so a test may replace a
 * file only before that call. The numbers are chosen to differ, so a value taken from the wrong
 * entry shows up.
 */
#pragma once

#include <string>

#include "support/saved_data_test.h"

/// The saved-data classes over catalogues written for the test: three characters, two score
/// types, three weapons, two clothing categories, distinct power defaults and a small level list.
class SavedDataCatalogueTest : public testing_support::SavedDataTest {
protected:
    SavedDataCatalogueTest() {
        // The default is character 1, so a fallback to it cannot be mistaken for a plain zero.
        WriteData("Data/PlayersManager.json", R"({"defaultPlayer": 1, "playerNames": ["Ruby", "Moss", "Flint"]})");
        WriteData("Data/ScoreTypesManager.json", R"({"ScoresData": [{"scoreName": "Coins", "accumulative": true, "defaultValue": 25},
                                                                    {"scoreName": "Time"}]})");
        WriteData("Data/WeaponFactory.json", R"({"bulletData": [{"bulletGameObject": "Pellet"}], "bulletNames": ["Pellet"],
            "weaponsData": [
                {"weaponGameObject": "Slingshot", "defaultBulletQuantity": 12, "startInWeaponInventory": true},
                {"weaponGameObject": "Stick", "weaponType": "MeleeWeapon", "infiniteBullets": true},
                {"weaponGameObject": "Blaster", "defaultBulletQuantity": 5, "startInWeaponInventory": true}],
            "weaponNames": ["Slingshot", "Stick", "Blaster"]})");
        for (const char* name : {"Pellet", "Slingshot", "Stick", "Blaster"})
            WriteData(std::string("templates/") + name + ".json", std::string(R"({"objects": [{"name": ")") + name + "\"}]}");
        // The only item of category 0 comes last, so item numbers and category numbers do not run
        // in step: putting on item 2 fills category 0.
        WriteData("Data/ClothingFactory.json", R"({"itemCategories": ["Head", "Body"], "items": [
            {"category": 1, "name": "Scarf"}, {"category": 1, "name": "Cape"}, {"category": 0, "name": "Hat"}]})");
        // No two powers share a duration or a stock. The jetpack starts with a stock of 0, the
        // case where taking one away goes below zero.
        WriteData("Data/OptionsOfPowers.json", R"({
            "defaultTimeForPower": {"coinMagnet": 1, "protectorShield": 2, "coinsDuplicator": 3, "powerToFly": 4,
                                    "trapsConverter": 5, "killerShield": 6, "jetpack": 10},
            "defaultQuantityForPower": {"coinMagnet": 11, "protectorShield": 12, "coinsDuplicator": 13, "powerToFly": 14,
                                        "trapsConverter": 15, "killerShield": 16, "jetpack": 0}})");
        WriteData("Data/LevelsManager.json", R"({"world": [{"level": [{"sceneName": "Level1"}, {"sceneName": "Level2"}]},
                                                          {"level": [{"sceneName": "Level3"}]}]})");
    }
};
