#include "settings/language_button.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/registry.h"
#include "platform/ui/language.h"
#include "settings/language_option.h"

void LanguageButton::Reflect(platform::Reflection<LanguageButton>&) {}

// A language whose strings cannot be read is passed over (after its error line), so that one
// bad table does not keep the player from the languages after it.
void LanguageButton::ShowNextLanguage() {
    const std::vector<std::string> codes = platform::Language::Available();
    const auto shown = std::find(codes.begin(), codes.end(), platform::Language::current());
    const size_t first = shown == codes.end() ? 0 : static_cast<size_t>(shown - codes.begin()) + 1;
    for (size_t step = 0; step < codes.size(); ++step) {
        if (LanguageOption::Choose(codes[(first + step) % codes.size()])) return;
    }
}
