#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/reflection.h"

/// A UI button's action that gives every control the catalogue's keys again, forgetting the
/// player's choices.
class RestoreDefaultKeysButton : public platform::Behaviour {
public:
    static void Reflect(platform::Reflection<RestoreDefaultKeysButton>& r);

    /// Bound to a Button's onClick.
    void RestoreDefaultKeys();
};
