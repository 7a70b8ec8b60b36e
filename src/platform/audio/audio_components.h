#pragma once

namespace platform {

/// Registers the sound component types (`AudioSource`). Safe to call more than once.
void RegisterAudioComponents();

} // namespace platform
