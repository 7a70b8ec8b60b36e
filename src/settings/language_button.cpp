#include "settings/language_button.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/registry.h"
#include "platform/ui/language.h"
#include "settings/language_option.h"

void LanguageButton::Reflect(platform::Reflection<LanguageButton>&) {}

void LanguageButton::ShowNextLanguage() {
    const std::vector<std::string> codes = platform::Language::Available();
    if (codes.empty()) return;
    const auto shown = std::find(codes.begin(), codes.end(), platform::Language::current());
    const auto next = shown == codes.end() || shown + 1 == codes.end() ? codes.begin() : shown + 1;
    LanguageOption::Choose(*next);
}
