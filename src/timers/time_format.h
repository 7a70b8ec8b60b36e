#pragma once

#include <string>

#include "platform/core/enum_names.h"
#include "platform/core/field_codec.h"

/// How a level clock shows its time.
PLATFORM_ENUM(TimeFormat,
    /// "02:05": whole minutes (not limited to 59) and seconds.
    showMinutesAndSeconds = 0,
    /// "125": whole seconds, without leading zeros.
    showOnlySeconds = 1,
    /// "02:05:78": minutes, seconds and hundredths of a second.
    ShowMinutesSecondsAndMilliseconds = 2);


/// `seconds` as text in `format`; the whole seconds are truncated toward zero.
std::string TimeText(float seconds, TimeFormat format);
