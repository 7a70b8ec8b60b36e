#include "input/restore_default_keys_button.h"

#include "input/control_key_button.h"
#include "input/control_keys.h"
#include "platform/core/engine.h"
#include "platform/core/registry.h"

void RestoreDefaultKeysButton::Reflect(platform::Reflection<RestoreDefaultKeysButton>&) {}

void RestoreDefaultKeysButton::RestoreDefaultKeys() {
    ControlKeys::RestoreDefaults(InputControlsManager::instance());
    for (ControlKeyButton* button : platform::FindObjectsOfType<ControlKeyButton>()) button->Refresh();
}
