#pragma once

namespace characters {

/// Registers the character activation.
void RegisterCharactersComponents();

} // namespace characters
