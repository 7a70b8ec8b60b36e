#pragma once

#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/reflection.h"
#include "platform/ui/text.h"

/// The game's ending: how many of the story's levels are cleared, the best score of each of
/// them added up per score type, and their best winning times added up. Written each time it
/// becomes active.
class GameTotalsView : public platform::Behaviour {
public:
    platform::Handle<platform::Text> details;
    /// The score types listed, by their numbers in the score catalogue.
    std::vector<int> scoresShown;
    /// The story's worlds are the first up to this one; 0 for every world of the catalogue.
    int lastWorldOfTheStory = 0;

    static void Reflect(platform::Reflection<GameTotalsView>& r);

    void OnEnable() override;

private:
    std::string TotalsText() const;
};
