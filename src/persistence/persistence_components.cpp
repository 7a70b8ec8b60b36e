/*
 * Registers the save-point button as a component and, in the same call, hooks the first-run grants
 * to their three catalogues.
 */
#include "persistence/persistence_components.h"

#include "persistence/button_delete_save_points.h"
#include "persistence/first_run_grants.h"
#include "platform/core/registry.h"

namespace persistence {

void RegisterPersistenceComponents() {
    PLATFORM_REGISTER_COMPONENT(ButtonDeleteSavePoints, platform::Behaviour);
    TarnSavedData::GrantOnFirstLoads();
}

} // namespace persistence
