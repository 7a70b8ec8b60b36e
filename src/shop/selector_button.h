#pragma once

#include <optional>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"
#include "platform/core/reflection.h"

/// Moves a highlight within a group, when clicked: every highlight under `parentOfObjects` goes
/// out and `objecToEnable` comes on. A weapon's button starts highlighted while that weapon is
/// in hand.
class SelectorButton : public platform::Behaviour {
public:
    platform::Handle<platform::GameObject> objecToEnable;
    /// The group: its direct children are the highlights.
    platform::Handle<platform::GameObject> parentOfObjects;

    static void Reflect(platform::Reflection<SelectorButton>& r);

    void Start() override;
    void OnPointerClick(const platform::PointerEventData&) override { Actions(); }

    void Actions();

private:
    /// The weapon this button's object selects or shows, or nullopt when it names none.
    std::optional<int> WeaponOfThisObject() const;
};
