#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/core/data_folder.h"
#include "platform/core/log.h"
#include "platform/ui/language.h"
#include "support/scratch_data_folder.h"

namespace shipped_strings_test {

using nlohmann::json;
namespace fs = std::filesystem;

/// The fields of designers' data whose texts a player reads, by component type.
const std::map<std::string, std::set<std::string>>& PlayerTextFields() {
    static const std::set<std::string> purchase{"desctiption",   "textOfButtonYes",        "textOfButtonNot",
                                                "desctiptionError", "textOfButtonYesInError", "textOfButtonNotInError"};
    static const std::map<std::string, std::set<std::string>> fields = [] {
        std::map<std::string, std::set<std::string>> all{
            {"Text", {"text"}},
            {"AudioCategory", {"textInOn", "textInOff"}},
            {"PowerUpgradingData", {"descriptionText"}},
            {"ShowMessage", {"textToShow", "textToShowForTouch", "textToShowForController"}},
            {"TextForTheDeviceInUse", {"textForKeys", "textForTouch", "textForController"}},
            {"LevelEndView", {"titleWhenWon", "titleWhenLost", "titleWhenGameOver"}},
            {"ShowNumberOfLevelsCleared", {"textFormat", "textFormatWithTotal"}},
            {"ChosenSaveSlotText", {"textFormat"}},
            {"ShowScore", {"format"}},
            {"ShowTotalScoreOfWorld", {"format"}},
            {"ShowMaxTimeOfPower", {"format"}},
            {"ShowQuantityOfPower", {"format"}},
            {"ShowQuantityOfBullets", {"format", "textIfInfiniteBullets"}},
            {"UseWeapon", {"formatBulletQuantity", "textInfiniteBullets"}},
            {"PlayerLifeManager", {"formatTotalLives"}},
            {"TimeUpgradingButton", {"descriptionTextWhenMax", "buttonTextWhenMax"}},
        };
        for (const char* buyer : {"BuyItemButton", "BuyCharacterButton", "BuyWeaponButton", "BuyBulletsButton", "BuyPowerButton", "TimeUpgradingButton"})
            all[buyer].insert(purchase.begin(), purchase.end());
        return all;
    }();
    return fields;
}

/// The records a component's file holds inside it, with fields of their own from the list above.
const std::map<std::string, std::string> nestedRecords{{"AudioConfigurations", "AudioCategory"}, {"TimeUpgradingButton", "PowerUpgradingData"}};

/// Whether `field` of a component of `type`, or of a record inside one, is a player text.
bool IsPlayerTextField(const std::string& type, const std::string& field) {
    const auto holds = [&field](const std::string& owner) {
        const auto known = PlayerTextFields().find(owner);
        return known != PlayerTextFields().end() && known->second.contains(field);
    };
    const auto record = nestedRecords.find(type);
    return holds(type) || (record != nestedRecords.end() && holds(record->second));
}

/// A text a player reads: one with a letter outside its "{...}" items.
bool IsPlayerText(const std::string& text) {
    const std::string words = std::regex_replace(text, std::regex(R"(\{[^}]*\})"), "");
    return std::any_of(words.begin(), words.end(), [](unsigned char c) { return std::isalpha(c); });
}

json Read(const fs::path& path) { return json::parse(std::ifstream(path)); }

fs::path Strings() { return testing_support::ShippedDataFolder() / "strings"; }

/// Every player text of a scene or template file, with where it is.
void CollectFromObjects(const json& node, const std::string& type, const std::string& where, std::map<std::string, std::string>& texts) {
    if (node.is_array()) {
        for (const json& item : node) CollectFromObjects(item, type, where, texts);
        return;
    }
    if (!node.is_object()) return;
    const bool isComponent = node.contains("type") && node["type"].is_string() &&
                             (PlayerTextFields().contains(node["type"]) || nestedRecords.contains(node["type"]));
    const std::string owner = isComponent ? node["type"].get<std::string>() : type;
    for (const auto& [field, value] : node.items()) {
        if (value.is_string() && IsPlayerTextField(owner, field) && IsPlayerText(value))
            texts.emplace(value.get<std::string>(), where + ", " + owner + "." + field);
        CollectFromObjects(value, owner, where, texts);
    }
}

/// Every player text of a Tiled map or object template: properties named "Type.field".
void CollectFromMap(const json& node, const std::string& where, std::map<std::string, std::string>& texts) {
    if (node.is_array()) {
        for (const json& item : node) CollectFromMap(item, where, texts);
        return;
    }
    if (!node.is_object()) return;
    if (node.contains("properties")) {
        for (const json& property : node["properties"]) {
            const std::string name = property.value("name", "");
            const auto dot = name.find('.');
            if (dot == std::string::npos || !property.contains("value") || !property["value"].is_string()) continue;
            const std::string value = property["value"];
            if (IsPlayerTextField(name.substr(0, dot), name.substr(dot + 1)) && IsPlayerText(value))
                texts.emplace(value, where + ", " + name);
        }
    }
    for (const auto& [key, value] : node.items()) CollectFromMap(value, where, texts);
}

/// The English texts the game's code builds player texts from: the first argument of every
/// `Language::Translate` or `Language::Format` written as a literal.
std::map<std::string, std::string> CodeTexts() {
    std::map<std::string, std::string> texts;
    const std::regex call(R"(Language::(?:Translate|Format)\(\s*"((?:[^"\\]|\\.)*)\")");
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(PLATFORMER_SOURCE_DIR) / "src")) {
        if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
        std::ifstream file(entry.path());
        const std::string source((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        for (auto match = std::sregex_iterator(source.begin(), source.end(), call); match != std::sregex_iterator(); ++match)
            texts.emplace(json::parse("\"" + (*match)[1].str() + "\"").get<std::string>(), entry.path().filename().string());
    }
    return texts;
}

/// Every text of the shipped data and code that a player reads, with where it is.
std::map<std::string, std::string> ShippedPlayerTexts() {
    std::map<std::string, std::string> texts;
    const fs::path data = testing_support::ShippedDataFolder();
    for (const char* folder : {"scenes", "templates"}) {
        for (const auto& entry : fs::directory_iterator(data / folder))
            if (entry.path().extension() == ".json") CollectFromObjects(Read(entry.path()), "", entry.path().filename().string(), texts);
    }
    for (const auto& entry : fs::recursive_directory_iterator(data / "maps")) {
        if (entry.path().extension() == ".tmj" || entry.path().extension() == ".tj")
            CollectFromMap(Read(entry.path()), entry.path().filename().string(), texts);
    }
    // The defaults a component shows where its file leaves the field out.
    const json schema = Read(data / "schema/scene.schema.json");
    for (const auto& [type, fields] : PlayerTextFields()) {
        const json& components = schema["$defs"]["components"];
        const json& described = components.contains(type) ? components[type] : schema["$defs"]["records"].value(type, json::object());
        for (const std::string& field : fields) {
            const json properties = described.value("properties", json::object());
            EXPECT_TRUE(properties.contains(field)) << type << "." << field << " is a field of the game";
            const json property = properties.value(field, json::object());
            if (property.contains("default") && property["default"].is_string() && IsPlayerText(property["default"]))
                texts.emplace(property["default"], type + "." + field + " by default");
        }
    }
    // The catalogues' names that the HUD, the end panel and the controls screen show.
    const json scoreTypes = Read(data / "Data/ScoreTypesManager.json"), weapons = Read(data / "Data/WeaponFactory.json"),
               controls = Read(data / "Data/InputControlsManager.json");
    for (const json& type : scoreTypes["ScoresData"]) texts.emplace(type["scoreName"], "score types");
    for (const json& name : weapons["weaponNames"]) texts.emplace(name, "weapon names");
    for (const json& name : controls["inputNames"]) texts.emplace(name, "input names");
    for (const auto& [text, where] : CodeTexts())
        if (IsPlayerText(text)) texts.emplace(text, where);
    return texts;
}

TEST(ShippedStrings, EveryPlayerTextHasAKeyInTheEnglishTable) {
    std::set<std::string> english;
    const json table = Read(Strings() / "en.json");
    for (const auto& [key, text] : table.items()) {
        EXPECT_TRUE(english.insert(text.get<std::string>()).second) << "two keys hold \"" << text.get<std::string>() << "\"; the second is " << key;
    }
    const std::map<std::string, std::string> texts = ShippedPlayerTexts();
    EXPECT_TRUE(texts.contains("Time {0}") && texts.contains("Back") && texts.contains("Coins")) << "the search for player texts finds them";
    for (const auto& [text, where] : texts) EXPECT_TRUE(english.contains(text)) << "\"" << text << "\" (" << where << ") has no key in en.json";
}

// A translation has exactly the keys of English, each a text with the same placeholders.
TEST(ShippedStrings, EveryLanguageIsCompleteWithTheKeysAndPlaceholdersOfEnglish) {
    const json english = Read(Strings() / "en.json");
    int languages = 0;
    for (const auto& entry : fs::directory_iterator(Strings())) {
        if (entry.path().stem() == "en") continue;
        ++languages;
        SCOPED_TRACE(entry.path().filename().string());
        const json table = Read(entry.path());
        for (const auto& [key, text] : english.items()) {
            ASSERT_TRUE(table.contains(key)) << "no text for " << key;
            ASSERT_TRUE(table[key].is_string()) << key;
            EXPECT_EQ(platform::Language::PlaceholdersOf(table[key].get<std::string>()), platform::Language::PlaceholdersOf(text.get<std::string>())) << key;
        }
        for (const auto& [key, text] : table.items()) EXPECT_TRUE(english.contains(key)) << key << " is not an English key";
    }
    EXPECT_GE(languages, 1) << "English and at least one more language ship";
}

// Each shipped language loads without an error line and translates what it holds.
TEST(ShippedStrings, EveryLanguageLoadsWithoutAnError) {
    const fs::path previous = platform::DataFolder::root();
    platform::DataFolder::SetRoot(testing_support::ShippedDataFolder());
    platform::Log::SetEcho(false);
    platform::Log::Clear();
    for (const std::string& code : platform::Language::Available()) {
        SCOPED_TRACE(code);
        EXPECT_TRUE(platform::Language::Choose(code));
        EXPECT_EQ(platform::Language::current(), code);
    }
    EXPECT_EQ(platform::Log::CountOf(platform::LogLevel::Error), 0u) << (platform::Log::lines().empty() ? "" : platform::Log::lines()[0].text);
    platform::Language::Choose(platform::Language::english);
    platform::DataFolder::SetRoot(previous);
}

} // namespace shipped_strings_test
