#pragma once

namespace settings {

/// Registers the game option component types. Safe to call more than once.
void RegisterSettingsComponents();

} // namespace settings
