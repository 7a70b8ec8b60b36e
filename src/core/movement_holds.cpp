#include "core/movement_holds.h"

#include <algorithm>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/game_state.h"
#include "platform/core/handle.h"

namespace MovementHolds {

namespace {

struct Hold {
    platform::Handle<const platform::Behaviour> movement;
    platform::Handle<const platform::Component> owner;
    HoldReason reason;
};

std::vector<Hold>& holds() {
    static platform::GameWide<std::vector<Hold>> taken;
    return taken;
}

bool IsSwitchedOn(const platform::Component& owner) {
    if (owner.isBehaviour()) return static_cast<const platform::Behaviour&>(owner).isActiveAndEnabled();
    return owner.gameObject().activeInHierarchy();
}

// Holds whose movement or owner is gone, or whose owner is switched off, end here.
void DropEnded() {
    std::erase_if(holds(), [](const Hold& hold) {
        const platform::Component* owner = hold.owner.get();
        return !hold.movement || !owner || !IsSwitchedOn(*owner);
    });
}

bool Matches(const Hold& hold, const platform::Behaviour& movement, const platform::Component& owner, HoldReason reason) {
    return hold.movement == &movement && hold.owner == &owner && hold.reason == reason;
}

} // namespace

void Take(const platform::Behaviour& movement, const platform::Component& owner, HoldReason reason) {
    DropEnded();
    if (!Holds(movement, owner, reason)) holds().push_back({&movement, &owner, reason});
}

void Release(const platform::Behaviour& movement, const platform::Component& owner, HoldReason reason) {
    std::erase_if(holds(), [&](const Hold& hold) { return Matches(hold, movement, owner, reason); });
    DropEnded();
}

void ReleaseAll(const platform::Component& owner, HoldReason reason) {
    std::erase_if(holds(), [&](const Hold& hold) { return hold.owner == &owner && hold.reason == reason; });
    DropEnded();
}

bool IsHeld(const platform::Behaviour& movement) {
    if (holds().empty()) return false;
    DropEnded();
    return std::any_of(holds().begin(), holds().end(), [&](const Hold& hold) { return hold.movement == &movement; });
}

bool Holds(const platform::Behaviour& movement, const platform::Component& owner, HoldReason reason) {
    if (!IsSwitchedOn(owner)) return false;
    return std::any_of(holds().begin(), holds().end(), [&](const Hold& hold) { return Matches(hold, movement, owner, reason); });
}

} // namespace MovementHolds
