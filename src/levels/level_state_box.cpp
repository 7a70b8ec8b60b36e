/*
 * Takes the state once from the derived class's `StateNow` and shows the object that belongs to
 * it.
 */
#include "levels/level_state_box.h"

void LevelStateBox::Start() { Show(StateNow()); }

void LevelStateBox::Show(State state) {
    // The order must follow `State`, whose value is the index: Locked 0, Open 1, Cleared 2.
    platform::GameObject* byState[] = {objectToActivateIfLevelLocked.get(), objectToActivateIfLevelUnlocked.get(), objectToAcivateIfLevelCleared.get()};
    platform::GameObject* shown = byState[static_cast<int>(state)];
    if (shown) shown->SetActive(true);
    for (platform::GameObject* other : byState)
        if (other && other != shown) other->SetActive(false);
}
