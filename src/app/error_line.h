#pragma once

#include <string_view>

namespace app {

/// Writes "platformer: `text`" on standard error as one line, whatever characters `text` holds.
void PrintError(std::string_view text);

} // namespace app
