#pragma once

#include "audio/sound_on_contact.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider2d.h"

/// Plays a clip once when an object of one of the tags enters the trigger.
class SoundOnTrigger : public SoundOnContact {
public:
    static void Reflect(platform::Reflection<SoundOnTrigger>& r);

    void OnTriggerEnter2D(platform::Collider2D& other) override { Touched(other.gameObject().tag); }
};
