#pragma once

#include <string_view>

#include "platform/audio/audio_clip.h"

namespace platform {

/// The clips of the data folder by name, each read once and kept for the life of the process.
class AudioClips {
public:
    /// The clip `sounds/NAME.wav` or `sounds/NAME.ogg` (or `sounds/NAME` when the name has its
    /// extension). Empty when there is none or it cannot be read: one error line per name,
    /// saying `where` it was asked for when given.
    static AudioClipPtr Load(std::string_view name, std::string_view where = {});
    /// Forgets every clip (tests that change the data folder).
    static void Clear();
};

} // namespace platform
