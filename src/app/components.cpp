#include "app/components.h"

#include "persistence/persistence_components.h"

namespace app {

void RegisterAllComponents() { persistence::RegisterPersistenceComponents(); }

} // namespace app
