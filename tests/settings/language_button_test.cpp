#include <gtest/gtest.h>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/store/key_value_store.h"
#include "platform/ui/language.h"
#include "settings/language_button.h"
#include "settings/language_option.h"
#include "support/saved_data_test.h"

namespace {

using platform::Language;

class LanguageButtonTest : public testing_support::SavedDataTest {
protected:
    LanguageButtonTest() {
        WriteData("strings/en.json", R"({"menu.play": "Play"})");
        WriteData("strings/de.json", R"({"menu.play": "Spielen"})");
        WriteData("strings/fr.json", R"({"menu.play": "Jouer"})");
    }

    LanguageButton& button = platform::GameObject::Create("Language").AddComponent<LanguageButton>();
};

// Each click shows the next language in order, and keeps it; after the last comes the first.
TEST_F(LanguageButtonTest, EachClickShowsAndKeepsTheNextLanguage) {
    for (const char* expected : {"fr", "de", "en", "fr"}) {
        button.ShowNextLanguage();
        EXPECT_EQ(Language::current(), expected);
        EXPECT_EQ(platform::KeyValueStore::GetString(LanguageOption::storeKey), expected);
    }
}

// A table that cannot be read is passed over with its error line, not a dead end.
TEST_F(LanguageButtonTest, ALanguageThatCannotBeReadIsPassedOver) {
    WriteData("strings/fr.json", "{\"menu.play\": ");
    button.ShowNextLanguage();
    EXPECT_EQ(Language::current(), "de");
    EXPECT_EQ(platform::KeyValueStore::GetString(LanguageOption::storeKey), "de");
    EXPECT_EQ(platform::Log::CountOf(platform::LogLevel::Error), 1u);
    EXPECT_EQ(Language::Translate("Play"), "Spielen");
}

} // namespace
