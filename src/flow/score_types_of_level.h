#pragma once

/// The score types the level being played hands out: every pickup and every enemy that gives
/// score says so when it starts, and a level that starts forgets what the one before offered.
/// The level-finished view lists only these.
class ScoreTypesOfLevel {
public:
    static void Offer(int scoreType);
    static bool Offers(int scoreType);
    /// A new level starts: nothing is offered yet.
    static void Forget();
};
