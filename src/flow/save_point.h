#pragma once

#include <string_view>

#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/core/reflection.h"

/// A trigger zone of a level that the player comes back to after losing, when the continue
/// window is taken. Passing it stores its number as the level's save point.
class SavePoint : public platform::Behaviour {
public:
    /// The number stored when the player passes; the level-end manager numbers the scene's
    /// save points in scene order when they are enabled.
    int savePointNumber = 0;
    /// Switch off its own collider after use, so it is used once.
    bool disableColliderOnTrigger = true;
    /// Destroy its object after use.
    bool destroyGameObjectOnTrigger = false;

    static void Reflect(platform::Reflection<SavePoint>& r);

    /// Fires each time a save point is stored, for the level clocks to keep their time with it.
    static platform::Event<>& passed();

    void OnTriggerEnter2D(platform::Collider2D& other) override;
    /// An overlap began with an object tagged `otherTag`.
    void Touched(std::string_view otherTag);
};
