#pragma once

#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/reflection.h"
#include "platform/core/routine.h"
#include "weapons/list_of_weapons.h"

namespace platform {
class Text;
}

/// Keeps the text on its object showing one gun's bullet count, ten times a second.
class ShowQuantityOfBullets : public platform::Behaviour {
public:
    TarnLists::ListOfWeapons weaponToShowBullets;
    /// Numeric pattern of the count, after one space.
    std::string format = "0";
    std::string textIfInfiniteBullets = "inf";

    static void Reflect(platform::Reflection<ShowQuantityOfBullets>& r);

    platform::Handle<platform::Text> thisText;

    void OnEnable() override;

private:
    void ShowCount();
    platform::Routine KeepShowingTheCount();

    platform::RoutineId m_updates = 0;
};
