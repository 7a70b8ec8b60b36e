#pragma once

#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/registry.h"
#include "platform/ui/text.h"

/// The game's ending: how many of the levels are cleared, the best score of every level added
/// up per score type, and the best winning times of the levels added up. Written each time it
/// becomes active.
class GameTotalsView : public platform::Behaviour {
public:
    platform::Handle<platform::Text> details;
    /// The score types listed, by their numbers in the score catalogue.
    std::vector<int> scoresShown;

    static void Reflect(platform::Reflection<GameTotalsView>& r);

    void OnEnable() override;

private:
    std::string TotalsText() const;
};
