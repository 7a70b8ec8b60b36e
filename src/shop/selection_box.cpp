/*
 * Decides which of three state objects a box shows. A refresh first asks the derived class for a
 * problem, then works out the state from ownership and choice, and shows the matching object.
 */
#include "shop/selection_box.h"

#include "platform/core/log.h"

void SelectionBox::RefreshSelection() {
    const std::string problem = ProblemOfTheThing();
    if (!problem.empty()) {
        // Refreshes may repeat often, so the flag limits a lasting problem to one error line.
        if (!m_problemReported) platform::Log::Error("'" + gameObject().name + "': " + problem + "; the box shows nothing");
        m_problemReported = true;
        return;
    }
    Show(StateNow());
}

SelectionBox::State SelectionBox::StateNow() const {
    // A box that starts unlocked skips the inventory test, yet can still be Chosen.
    if (!startUnlocked && !IsInInventory()) return State::Locked;
    return IsChosen() ? State::Chosen : State::Owned;
}

// One object may stand for two states: it is hidden with the others first, then shown.
void SelectionBox::Show(State state) {
    // The state's number is the index, so this order must match the enumerators of State.
    platform::GameObject* byState[] = {objectToActivateIfIsLocked.get(), objectToActivateIfIsUnlocked.get(), objectToActivateIfIsSelected.get()};
    for (platform::GameObject* object : byState)
        if (object) object->SetActive(false);
    if (platform::GameObject* shown = byState[static_cast<int>(state)]) shown->SetActive(true);
}
