#pragma once

namespace persistence {

/// Registers the saved-data components the data files may name, and hooks the first-run grant
/// of starting weapons to the weapon catalogue's first load. Safe to call more than once.
void RegisterPersistenceComponents();

} // namespace persistence
