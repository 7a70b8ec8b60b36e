#pragma once

#include "audio/sound_on_contact.h"
#include "platform/physics/collision2d.h"

/// Plays a clip once when an object of one of the tags comes into contact.
class SoundOnCollision : public SoundOnContact {
public:
    static void Reflect(platform::Reflection<SoundOnCollision>& r);

    void OnCollisionEnter2D(platform::Collision2D& collision) override { Touched(collision.gameObject().tag); }
};
