#pragma once

#include "scores/score_increaser.h"

/// A score pickup collected when a contact with it begins.
class ScoreIncreaser_OnCollision : public ScoreIncreaser {
public:
    int indexOfScoreselected = 0;

    static void Reflect(platform::Reflection<ScoreIncreaser_OnCollision>& r);

    void OnCollisionEnter2D(platform::Collision2D& collision) override;

protected:
    int ScoreType() const override { return indexOfScoreselected; }
};
