#include "app/components.h"

namespace app {

void RegisterAllComponents() {}

} // namespace app
