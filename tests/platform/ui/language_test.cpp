#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/ui/language.h"
#include "platform/ui/text.h"
#include "support/engine_test.h"
#include "support/scratch_data_folder.h"

namespace {

using platform::Language;
using platform::Log;
using platform::LogLevel;

constexpr const char* englishTable = R"({
  "menu.play": "Play",
  "menu.back": "Back",
  "end.livesLeft": "{0} lives left",
  "shop.coins": "Coins: 0"
})";

class LanguageTest : public testing_support::EngineTest {
protected:
    LanguageTest() { data.Write("strings/en.json", englishTable); }

    /// The error lines logged, each as one text.
    static std::vector<std::string> Errors() {
        std::vector<std::string> errors;
        for (const auto& line : Log::lines())
            if (line.level == LogLevel::Error) errors.push_back(line.text);
        return errors;
    }

    testing_support::ScratchDataFolder data;
};

TEST_F(LanguageTest, EnglishTextsAreShownInTheLanguageChosenAndBackInEnglish) {
    data.Write("strings/de.json", R"({"menu.play": "Spielen", "menu.back": "Zurück", "end.livesLeft": "Noch {0} Leben", "shop.coins": "Münzen: 0"})");
    EXPECT_EQ(Language::current(), "en");
    EXPECT_EQ(Language::Translate("Play"), "Play");

    ASSERT_TRUE(Language::Choose("de"));
    EXPECT_EQ(Language::current(), "de");
    EXPECT_EQ(Language::Translate("Play"), "Spielen");
    EXPECT_EQ(Language::Translate("12"), "12") << "what the English table does not hold is shown as it is";
    EXPECT_EQ(Language::Format("{0} lives left", {int64_t{3}}), "Noch 3 Leben");
    EXPECT_EQ(Errors(), std::vector<std::string>{});

    ASSERT_TRUE(Language::Choose("en"));
    EXPECT_EQ(Language::Translate("Play"), "Play");
}

// A text on show follows the language at once: it is written in English and shown translated.
TEST_F(LanguageTest, ATextShowsItsTranslationAndFollowsAChange) {
    data.Write("strings/de.json", R"({"menu.play": "Spielen", "menu.back": "Zurück", "end.livesLeft": "Noch {0} Leben", "shop.coins": "Münzen: 0"})");
    platform::GameObject& object = platform::GameObject::Create("Label");
    auto& text = object.AddComponent<platform::Text>();
    text.text = "Back";
    EXPECT_EQ(text.shownText(), "Back");
    Language::Choose("de");
    EXPECT_EQ(text.shownText(), "Zurück");
    EXPECT_EQ(text.text, "Back") << "the scene's text stays as written";
}

// Bad data is one error line naming the file and the key, and English where it is bad.
TEST_F(LanguageTest, BadEntriesAreOneLineEachAndShowEnglish) {
    data.Write("strings/de.json", R"({
      "menu.play": 7,
      "end.livesLeft": "Noch Leben",
      "shop.coins": "Münzen: 0",
      "menu.quit": "Beenden"
    })");
    ASSERT_TRUE(Language::Choose("de"));
    const std::string file = (data.root() / "strings/de.json").string();
    EXPECT_EQ(Errors(), (std::vector<std::string>{
                            file + ": the text of 'menu.play' is not a text (number); English is shown",
                            file + ": 'menu.quit' is not a key of the English strings; it is not used",
                            file + ": the text of 'end.livesLeft' has other placeholders than the English \"{0} lives left\"; English is shown",
                            file + ": no text for 'menu.back'; English is shown",
                        }));
    EXPECT_EQ(Language::Translate("Play"), "Play");
    EXPECT_EQ(Language::Translate("Back"), "Back");
    EXPECT_EQ(Language::Format("{0} lives left", {int64_t{2}}), "2 lives left");
    EXPECT_EQ(Language::Translate("Coins: 0"), "Münzen: 0") << "the good entries are used";
}

TEST_F(LanguageTest, AMissingOrBrokenTableIsOneLineAndEnglish) {
    data.Write("strings/fr.json", "{\"menu.play\": \"Jouer\",");
    data.Write("strings/nl.json", "[\"Spelen\"]");
    const struct {
        const char* code;
        std::string error;
    } cases[] = {
        {"it", "strings of language 'it': " + (data.root() / "strings/it.json").string()},
        {"fr", "strings of language 'fr': " + (data.root() / "strings/fr.json").string()},
        {"nl", (data.root() / "strings/nl.json").string() + ": a string table is an object of keys and their texts; English is shown"},
        {"../en", "'../en' is not a language code; English is shown"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        Log::Clear();
        EXPECT_FALSE(Language::Choose(c.code));
        EXPECT_EQ(Language::current(), "en");
        EXPECT_EQ(Language::Translate("Play"), "Play");
        ASSERT_EQ(Errors().size(), 1u);
        EXPECT_EQ(Errors()[0].rfind(c.error, 0), 0u) << Errors()[0];
    }
}

TEST_F(LanguageTest, TheTablesOfTheDataFolderAreTheLanguagesAvailable) {
    data.Write("strings/de.json", "{}");
    data.Write("strings/notes.txt", "");
    EXPECT_EQ(Language::Available(), (std::vector<std::string>{"de", "en"}));
    EXPECT_TRUE(Language::Has("de"));
    EXPECT_FALSE(Language::Has("fr"));
    EXPECT_FALSE(Language::Has(""));
}

TEST(LanguageOfTheSystem, IsTheCodeTheLocaleBeginsWith) {
    const struct {
        const char* locale;
        const char* code;
    } cases[] = {
        {"de_DE.UTF-8", "de"}, {"fr", "fr"}, {"pt-BR", "pt"}, {"sr@latin", "sr"}, {"EN_us", "en"},
        {"C", ""},             {"POSIX", ""}, {"C.UTF-8", ""}, {"", ""},         {"1234", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Language::CodeOfLocale(c.locale), c.code) << c.locale;
}

TEST(LanguagePlaceholders, AreTheItemsAndDigitPlacesNumbersFill) {
    EXPECT_EQ(Language::PlaceholdersOf("{1} of {0} levels"), (std::vector<std::string>{"{0}", "{1}"}));
    EXPECT_EQ(Language::PlaceholdersOf("Time {0:00}:{1:00}"), (std::vector<std::string>{"{0:00}", "{1:00}"}));
    EXPECT_EQ(Language::PlaceholdersOf("Coins: 000"), std::vector<std::string>{"000"});
    EXPECT_EQ(Language::PlaceholdersOf("{{braces}} and words"), std::vector<std::string>{});
}

} // namespace
