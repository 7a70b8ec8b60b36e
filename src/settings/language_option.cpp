#include "settings/language_option.h"

#include <string>

#include "platform/core/log.h"
#include "platform/store/key_value_store.h"
#include "platform/ui/language.h"

using platform::KeyValueStore;
using platform::Language;

void LanguageOption::ApplyStored() {
    if (KeyValueStore::HasKey(storeKey)) {
        Language::Choose(KeyValueStore::GetString(storeKey));
        return;
    }
    const std::string system = Language::OfTheSystem();
    Language::Choose(Language::Has(system) ? system : Language::english);
}

bool LanguageOption::Choose(std::string_view code) {
    if (!Language::Choose(code)) return false;
    KeyValueStore::SetString(storeKey, code);
    return true;
}
