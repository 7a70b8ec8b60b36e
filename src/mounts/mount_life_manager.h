#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/reflection.h"
#include "platform/render/sprite_library.h"
#include "platform/ui/image.h"

class RideTheMount;

/// The health of a mount, its life display while ridden, and its death.
class MountLifeManager : public platform::Behaviour {
public:
    /// The seat, destroyed when the mount dies.
    platform::Handle<RideTheMount> rideTheMount;
    /// The mount's life display, shown while it is ridden.
    platform::Handle<platform::GameObject> mountUI;
    bool showIconForMount = false;
    platform::SpriteRef mountIcon;
    platform::Handle<platform::Image> uIOfIcon;
    /// Current health; damage sources lower it and then call `RefreshLife`.
    float health = 0.0f;
    /// A health of exactly 0 still counts as alive.
    bool countHealth0 = false;
    /// Seconds of immunity after a hit.
    float immunityTime = 0.0f;
    bool useUIForMount = false;
    bool useHealthFilling = false;
    platform::Handle<platform::Image> healthFiller;
    /// Seconds between the death and the destruction of the mount's object.
    float timeToDestroyWhenDie = 0.0f;

    static void Reflect(platform::Reflection<MountLifeManager>& r);

    /// `health` when the mount was created.
    float initialHealth = 0.0f;
    float timerOfImmunity = 0.0f;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;

    /// Redraws the fill and, when health has run out, kills the mount.
    void RefreshLife();
    /// The mount has died (it disappears shortly).
    bool isDead() const { return m_dead; }

private:
    bool m_dead = false;
};
