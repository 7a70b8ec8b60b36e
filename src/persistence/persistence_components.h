#pragma once

namespace persistence {

/// Registers the saved-data components the data files may name.
void RegisterPersistenceComponents();

} // namespace persistence
