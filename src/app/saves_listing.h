#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "app/options.h"

namespace app {

/// `platformer --saves`: lists the saves of the save folder (`--save-dir`, or the user's), with
/// the store's settings and the catalogues of the data folder; the exit code.
int RunSavesListing(const Options& options);

/// Writes what the key-value store holds in a save slot (with what the slots share) for a game
/// developer: plain entries as they are, secure records decoded under their own keys, and
/// records that cannot be read. Reads only: nothing in the store changes, and no first-run
/// step runs.
void ListSaves(std::ostream& out, int slot);

/// A key of the store as `ListSaves` names it: a secure record's own key, any other as stored.
std::string SavedKeyName(std::string_view storedKey);

} // namespace app
