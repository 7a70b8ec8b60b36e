#pragma once

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/reflection.h"
#include "platform/device/platform_kind.h"

/// Shows the on-screen controls where they are the way to play, and hides them elsewhere.
///
/// They show on a touch platform, while the mouse stands in for a finger, or while this
/// behaviour is enabled: its enabled flag is the player's choice, which a `GameConfigs`
/// category switches as a `"Script"` target. Keep it on an object that stays active (the
/// canvas), not on `controls` itself, or it could not show them again.
class ShowOnScreenControls : public platform::Behaviour {
public:
    /// The object that holds the pad and the buttons.
    platform::Handle<platform::GameObject> controls;
    /// The platforms played by touch, where the controls always show.
    std::vector<platform::PlatformKind> touchPlatforms{platform::PlatformKind::Android, platform::PlatformKind::IOS,
                                                       platform::PlatformKind::Web};

    static void Reflect(platform::Reflection<ShowOnScreenControls>& r);

    /// The controls are wanted now: by the platform, the mouse as a finger or the player's choice.
    bool ControlsWanted() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowOrHide();
};
