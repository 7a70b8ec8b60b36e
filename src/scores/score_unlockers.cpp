/*
 * Compares a display's value with each threshold and switches on the objects it reaches.
 */
#include "scores/score_unlockers.h"

#include "platform/core/game_object.h"
#include "platform/core/log.h"

void ScoreUnlockers::Unlock(float value, const std::string& displayName, bool reportEmpty) const {
    if (!activateObjects) return;
    // The lists are paired by index, so unequal lengths are refused before any entry is read.
    if (valuesToActivate.size() != objectsToActivate.size()) {
        platform::Log::ErrorOnce("The score display '" + displayName + "' has " + std::to_string(valuesToActivate.size()) +
                                 " valuesToActivate for " + std::to_string(objectsToActivate.size()) + " objectsToActivate: it unlocks nothing");
        return;
    }
    for (size_t k = 0; k < objectsToActivate.size(); ++k) {
        platform::GameObject* unlocked = objectsToActivate[k].get();
        if (!unlocked) {
            if (reportEmpty) platform::Log::Info("Add the objects to activate to the ShowScore component of " + displayName);
            continue;
        }
        // The threshold itself counts: with 10, a value of 10 unlocks and 9.5 does not. Objects
        // already active are left alone.
        if (!unlocked->activeSelf() && value >= static_cast<float>(valuesToActivate[k])) unlocked->SetActive(true);
    }
}
