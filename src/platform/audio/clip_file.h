#pragma once

#include <filesystem>
#include <string>

namespace platform {

/// What a sound file holds.
struct ClipFormat {
    float seconds = 0.0f;
    int channels = 0;
    int frequency = 0;
};

/// Reads a WAV or OGG file's format and length; false with `error` set when the file is not a
/// sound it can read.
bool ReadClipFile(const std::filesystem::path& path, ClipFormat& format, std::string& error);

} // namespace platform
