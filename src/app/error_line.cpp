/*
 * Prints a message to stderr, flattened to one line and prefixed.
 */
#include "app/error_line.h"

#include <cstdio>

#include "platform/core/log.h"

namespace app {

void PrintError(std::string_view text) { std::fprintf(stderr, "platformer: %s\n", platform::OneLine(text).c_str()); }

} // namespace app
