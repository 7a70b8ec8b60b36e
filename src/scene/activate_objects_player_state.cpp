#include "scene/activate_objects_player_state.h"

#include "platform/core/registry.h"

void ActivateObjects_PlayerState::Reflect(platform::Reflection<ActivateObjects_PlayerState>& r) {
    PLATFORM_FIELD(r, stateActivator);
    r.Field("objectToActivates", &ActivateObjects_PlayerState::objects);
    r.Field("activateWhileStateTrue", &ActivateObjects_PlayerState::whileStateTrue);
    r.Field("disableWhenStateFalse", &ActivateObjects_PlayerState::undoWhenStateFalse);
    r.Field("activateByFixedTime", &ActivateObjects_PlayerState::byFixedTime);
    r.Field("timeToKeepEnable", &ActivateObjects_PlayerState::timeToKeep);
}
