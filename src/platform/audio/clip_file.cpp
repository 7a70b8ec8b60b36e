#include "platform/audio/clip_file.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <optional>

#include <vorbis/vorbisfile.h>

namespace platform {

namespace {

/// The parts of a RIFF WAVE file that give a sound's format and length.
struct WaveChunks {
    uint16_t encoding = 0;
    uint16_t channels = 0;
    uint32_t frequency = 0;
    uint16_t bytesPerFrame = 0;
    bool hasFormat = false;
    std::optional<uint64_t> dataBytes;
    /// The length in frames a compressed encoding states in its "fact" chunk.
    std::optional<uint32_t> factFrames;
};

uint32_t littleEndian(const unsigned char* bytes, int count) {
    uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = (value << 8) | bytes[i];
    return value;
}

/// Walks the file's chunks, reading only their headers and the small ones that matter.
bool readWaveChunks(std::ifstream& in, uint64_t fileBytes, WaveChunks& wave, std::string& error) {
    unsigned char header[12];
    if (!in.read(reinterpret_cast<char*>(header), sizeof header) || std::memcmp(header, "RIFF", 4) != 0 ||
        std::memcmp(header + 8, "WAVE", 4) != 0) {
        error = "not a WAV file (no RIFF WAVE header)";
        return false;
    }
    for (uint64_t offset = sizeof header; offset + 8 <= fileBytes;) {
        unsigned char chunk[8];
        in.seekg(static_cast<std::streamoff>(offset));
        if (!in.read(reinterpret_cast<char*>(chunk), sizeof chunk)) break;
        const uint64_t size = littleEndian(chunk + 4, 4);
        const uint64_t body = offset + sizeof chunk;
        if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
            unsigned char format[16];
            if (!in.read(reinterpret_cast<char*>(format), sizeof format)) break;
            wave.encoding = static_cast<uint16_t>(littleEndian(format, 2));
            wave.channels = static_cast<uint16_t>(littleEndian(format + 2, 2));
            wave.frequency = littleEndian(format + 4, 4);
            wave.bytesPerFrame = static_cast<uint16_t>(littleEndian(format + 12, 2));
            wave.hasFormat = true;
        } else if (std::memcmp(chunk, "fact", 4) == 0 && size >= 4) {
            unsigned char frames[4];
            if (!in.read(reinterpret_cast<char*>(frames), sizeof frames)) break;
            wave.factFrames = littleEndian(frames, 4);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // A file cut short keeps the samples it still has.
            wave.dataBytes = std::min(size, fileBytes - body);
        }
        offset = body + size + (size & 1);
    }
    if (!wave.hasFormat) error = "the WAV file has no format chunk";
    else if (!wave.dataBytes) error = "the WAV file has no data chunk";
    return error.empty();
}

bool readWav(const std::filesystem::path& path, ClipFormat& format, std::string& error) {
    std::error_code failure;
    const uint64_t fileBytes = std::filesystem::file_size(path, failure);
    std::ifstream in(path, std::ios::binary);
    if (failure || !in) {
        error = "the file cannot be opened";
        return false;
    }
    WaveChunks wave;
    if (!readWaveChunks(in, fileBytes, wave, error)) return false;
    if (wave.frequency == 0 || wave.channels == 0 || wave.bytesPerFrame == 0) {
        error = "the file has no samples";
        return false;
    }
    // Plain samples are a whole frame each; a compressed encoding says how many frames it holds.
    constexpr uint16_t pcm = 1, ieeeFloat = 3, aLaw = 6, muLaw = 7, extensible = 0xFFFE;
    const bool framesAreWhole = wave.encoding == pcm || wave.encoding == ieeeFloat || wave.encoding == aLaw ||
                                wave.encoding == muLaw || wave.encoding == extensible;
    if (!framesAreWhole && !wave.factFrames) {
        error = "the WAV encoding " + std::to_string(wave.encoding) + " states no length (no fact chunk)";
        return false;
    }
    const double frames = framesAreWhole ? static_cast<double>(*wave.dataBytes / wave.bytesPerFrame) : *wave.factFrames;
    format = {static_cast<float>(frames / wave.frequency), wave.channels, static_cast<int>(wave.frequency)};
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
