#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/reflection.h"
#include "platform/ui/text.h"
#include "timers/time_format.h"

/// Shows a number of seconds written in a text (a stored best time, say) as a clock: the
/// number is read once at the start and shown as a clock at once, then the text is rewritten
/// every 0.1 s of game time.
class ConvertTextOfNumberToTime : public platform::Behaviour {
public:
    TimeFormat timeFormat = TimeFormat::showMinutesAndSeconds;
    platform::Handle<platform::Text> timeCounterText;

    static void Reflect(platform::Reflection<ConvertTextOfNumberToTime>& r);

    /// The seconds read from the text; 0 when it held no number.
    float timeOfCounter = 0.0f;

    void Start() override;
    void RefreshText();
};
