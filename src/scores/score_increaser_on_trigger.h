#pragma once

#include "scores/score_increaser.h"

/// A score pickup collected when an overlap with it begins.
class ScoreIncreaser_OnTrigger : public ScoreIncreaser {
public:
    int indexOfScoreSelected = 0;

    static void Reflect(platform::Reflection<ScoreIncreaser_OnTrigger>& r);

    void OnTriggerEnter2D(platform::Collider2D& other) override;

protected:
    int ScoreType() const override { return indexOfScoreSelected; }
};
