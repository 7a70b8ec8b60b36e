#include "scene/disable_objects_player_state.h"

#include "platform/core/registry.h"

void DisableObjects_PlayerState::Reflect(platform::Reflection<DisableObjects_PlayerState>& r) {
    PLATFORM_FIELD(r, stateActivator);
    r.Field("objectToDisable", &DisableObjects_PlayerState::objects);
    r.Field("disableWhileStateTrue", &DisableObjects_PlayerState::whileStateTrue);
    r.Field("enableWhenStateFalse", &DisableObjects_PlayerState::undoWhenStateFalse);
    r.Field("disableByFixedTime", &DisableObjects_PlayerState::byFixedTime);
    r.Field("timeToKeepDisabled", &DisableObjects_PlayerState::timeToKeep);
}
