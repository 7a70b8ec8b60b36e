#pragma once

namespace app {

/// Registers every component type the data files may name. Safe to call more than once.
void RegisterAllComponents();

} // namespace app
