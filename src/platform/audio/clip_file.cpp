/*
 * Finds a sound file's length, channel count and sample rate, choosing the reader by file
 * extension: SDL's loader for WAV, vorbisfile for OGG. Each reader releases what it opened before
 * it returns and fills the format only on success; a failure leaves a message instead.
 */
#include "platform/audio/clip_file.h"

#include <SDL2/SDL_audio.h>
#include <SDL2/SDL_error.h>
#include <vorbis/vorbisfile.h>

namespace platform {

namespace {

bool readWav(const std::filesystem::path& path, ClipFormat& format, std::string& error) {
    SDL_AudioSpec spec{};
    Uint8* samples = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(path.string().c_str(), &spec, &samples, &bytes)) {
        error = SDL_GetError();
        return false;
    }
    // Only the byte count and the spec are needed from here on, so the samples can go before the
    // checks that return early.
    SDL_FreeWAV(samples);
    const int bytesPerFrame = spec.channels * (SDL_AUDIO_BITSIZE(spec.format) / 8);
    if (spec.freq <= 0 || bytesPerFrame <= 0) {
        error = "the file has no samples";
        return false;
    }
    // Bytes become frames, then seconds: 16-bit stereo has 4 bytes per frame, so 176400 bytes at
    // 44100 Hz last 1 second.
    format = {static_cast<float>(bytes) / static_cast<float>(bytesPerFrame) / static_cast<float>(spec.freq), spec.channels, spec.freq};
    return true;
}

bool readOgg(const std::filesystem::path& path, ClipFormat& format, std::string& error) {
    OggVorbis_File file;
    if (ov_fopen(path.string().c_str(), &file) != 0) {
        error = "not an Ogg Vorbis file";
        return false;
    }
    const vorbis_info* info = ov_info(&file, -1);
    const double seconds = ov_time_total(&file, -1);
    // ov_time_total reports failure as a negative number, for example on a stream that cannot be
    // seeked.
    const bool readable = info && info->rate > 0 && seconds >= 0.0;
    if (readable) format = {static_cast<float>(seconds), info->channels, static_cast<int>(info->rate)};
    else error = "the stream has no length";
    ov_clear(&file);
    return readable;
}

} // namespace

bool ReadClipFile(const std::filesystem::path& path, ClipFormat& format, std::string& error) {
    const auto extension = path.extension().string();
    // The comparison is case-sensitive: ".WAV" is refused.
    if (extension == ".wav") return readWav(path, format, error);
    if (extension == ".ogg") return readOgg(path, format, error);
    error = "only .wav and .ogg files are sounds";
    return false;
}

} // namespace platform
