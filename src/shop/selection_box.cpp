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

// The object shown is never hidden on the way, as each refresh would otherwise switch it off and
// on again: its routines restarted, its buttons' highlight under the pointer lost. One object may
// stand for two states; it is shown when either is the state now.
void SelectionBox::Show(State state) {
    platform::GameObject* byState[] = {objectToActivateIfIsLocked.get(), objectToActivateIfIsUnlocked.get(), objectToActivateIfIsSelected.get()};
    platform::GameObject* shown = byState[static_cast<int>(state)];
    for (platform::GameObject* object : byState)
        if (object && object != shown) object->SetActive(false);
    if (shown) shown->SetActive(true);
}
