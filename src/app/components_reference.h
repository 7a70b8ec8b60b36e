#pragma once

#include <ostream>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "app/options.h"

namespace app {

/// `platformer --components [TYPE] [--json]`: describes every registered component type, or
/// only TYPE, as text or JSON, with the layers the data folder names; the exit code (BadInput,
/// after one error line, for an unknown TYPE or a bad data folder).
int RunComponentsReference(const Options& options);

/// Every registered component type (or only `typeName`), sorted by name: its base, source folder,
/// own fields with their value types and defaults, and the methods UI events can call; then the
/// methods of objects themselves and the named layers. Registers the game's components first.
nlohmann::json DescribeComponents(const std::string& typeName = {});

/// The description as a designer reads it.
void WriteComponentsText(const nlohmann::json& description, std::ostream& out);

} // namespace app
