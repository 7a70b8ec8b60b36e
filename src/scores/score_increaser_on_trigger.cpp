#include "scores/score_increaser_on_trigger.h"

#include "platform/core/registry.h"

void ScoreIncreaser_OnTrigger::Reflect(platform::Reflection<ScoreIncreaser_OnTrigger>& r) {
    PLATFORM_FIELD(r, indexOfScoreSelected);
    ReflectInto(r);
}
