#pragma once

namespace audio {

/// Registers the audio settings and event sound component types. Safe to call more than once.
void RegisterAudioComponents();

} // namespace audio
