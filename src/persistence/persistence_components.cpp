#include "persistence/persistence_components.h"

#include "persistence/button_delete_save_points.h"
#include "platform/core/registry.h"

namespace persistence {

void RegisterPersistenceComponents() {
    platform::ComponentRegistry::instance().Register<ButtonDeleteSavePoints, platform::Behaviour>("ButtonDeleteSavePoints");
}

} // namespace persistence
