#include "scores/score_increaser_on_collision.h"

#include "platform/core/registry.h"

void ScoreIncreaser_OnCollision::Reflect(platform::Reflection<ScoreIncreaser_OnCollision>& r) {
    PLATFORM_FIELD(r, indexOfScoreselected);
    ReflectInto(r);
}
