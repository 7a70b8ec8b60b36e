#include "timers/convert_text_of_number_to_time.h"

#include "platform/core/log.h"
#include "platform/core/number_text.h"
#include "platform/core/registry.h"

namespace {

constexpr float refreshPeriod = 0.1f;

platform::Routine RefreshForever(platform::Handle<ConvertTextOfNumberToTime> converter) {
    while (true) {
        co_await platform::WaitForSeconds{refreshPeriod};
        // Looks the converter up again after each wait, as it may have been destroyed meanwhile;
        // the routine then ends.
        ConvertTextOfNumberToTime* shown = converter.get();
        if (!shown) co_return;
        shown->RefreshText();
    }
}

} // namespace

void ConvertTextOfNumberToTime::Reflect(platform::Reflection<ConvertTextOfNumberToTime>& r) {
    PLATFORM_FIELD(r, timeFormat);
    PLATFORM_FIELD(r, timeCounterText);
}

void ConvertTextOfNumberToTime::Start() {
    platform::Text* text = timeCounterText.get();
    if (!text) {
        platform::Log::Error("ConvertTextOfNumberToTime on '" + name() + "': timeCounterText is not set; nothing is shown");
        return;
    }
    // Must read the number before the first refresh overwrites it: "125" becomes "02:05", which is
    // no longer a plain number. A failed read is logged, yet the clock is still shown.
    if (!platform::ParseNumber(text->text, timeOfCounter)) platform::Log::Error("String cannot be parsed. The text can have only numbers.");
    RefreshText();
    StartCoroutine(RefreshForever(this));
}

void ConvertTextOfNumberToTime::RefreshText() {
    if (platform::Text* text = timeCounterText.get()) text->SetText(TimeText(timeOfCounter, timeFormat));
}
