/*
 * Splits a number of seconds into clock parts and formats them, dropping fractions instead of
 * rounding.
 */
#include "timers/time_format.h"

#include <cstdint>

#include "platform/core/number_text.h"

std::string TimeText(float seconds, TimeFormat format) {
    const auto whole = static_cast<int64_t>(seconds);
    const int64_t minutes = whole / 60;
    const int64_t secondsOfMinute = whole % 60;
    switch (format) {
        // The 00 is the argument's index, not padding, so 5 seconds read "5".
        case TimeFormat::showOnlySeconds: return platform::FormatComposite("{00}", {whole});
        case TimeFormat::ShowMinutesSecondsAndMilliseconds: {
            // For 125.5 s, 12550 hundredths leave 50 after the whole seconds are removed, giving
            // "02:05:50".
            const int64_t hundredths = static_cast<int64_t>(seconds * 100.0f) % 100;
            return platform::FormatComposite("{0:00}:{1:00}:{2:00}", {minutes, secondsOfMinute, hundredths});
        }
        case TimeFormat::showMinutesAndSeconds: break;
    }
    return platform::FormatComposite("{0:00}:{1:00}", {minutes, secondsOfMinute});
}
