#include <cstdint>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/audio/clip_file.h"
#include "support/temp_folder.h"

namespace {

using namespace platform;

std::string Little(uint32_t value, int bytes) {
    std::string text;
    for (int i = 0; i < bytes; ++i) text += static_cast<char>((value >> (8 * i)) & 0xff);
    return text;
}

std::string Chunk(const std::string& id, const std::string& body) {
    return id + Little(static_cast<uint32_t>(body.size()), 4) + body + (body.size() % 2 ? std::string(1, '\0') : std::string());
}

/// A format chunk; a compressed encoding gives the size of its blocks.
std::string Format(uint16_t encoding, uint16_t channels, uint32_t frequency, uint16_t bitsPerSample, uint16_t blockBytes = 0) {
    const uint16_t bytesPerFrame = blockBytes ? blockBytes : static_cast<uint16_t>(channels * bitsPerSample / 8);
    return Chunk("fmt ", Little(encoding, 2) + Little(channels, 2) + Little(frequency, 4) + Little(frequency * bytesPerFrame, 4) +
                             Little(bytesPerFrame, 2) + Little(bitsPerSample, 2));
}

std::string Wave(const std::string& chunks) { return "RIFF" + Little(static_cast<uint32_t>(chunks.size() + 4), 4) + "WAVE" + chunks; }

struct WaveCase {
    const char* what;
    std::string bytes;
    /// Empty when the file reads; otherwise the start of the reason.
    std::string error;
    ClipFormat format;
};

// The clip's length comes from the chunks alone: the format chunk, the data chunk's size (what
// is left of it in a file cut short) or, for a compressed encoding, the fact chunk.
TEST(ClipFileTest, AWavesLengthAndFormatComeFromItsChunks) {
    const std::string second16BitStereo(44100 * 4, '\0');
    const WaveCase cases[] = {
        {"16-bit stereo PCM", Wave(Format(1, 2, 44100, 16) + Chunk("data", second16BitStereo)), "", {1.0f, 2, 44100}},
        {"a chunk of odd size before the format", Wave(Chunk("LIST", "odd") + Format(1, 1, 8000, 8) + Chunk("data", std::string(4000, 'x'))),
         "", {0.5f, 1, 8000}},
        {"a data chunk cut short", (Wave(Format(1, 1, 1000, 16) + "data" + Little(2000, 4)) + std::string(1000, '\0')), "", {0.5f, 1, 1000}},
        {"a compressed encoding with its fact chunk",
         Wave(Format(2, 1, 22050, 4, 256) + Chunk("fact", Little(11025, 4)) + Chunk("data", std::string(6000, '\0'))), "", {0.5f, 1, 22050}},
        {"a compressed encoding without a fact chunk", Wave(Format(2, 1, 22050, 4, 256) + Chunk("data", std::string(64, '\0'))),
         "the WAV encoding 2 states no length", {}},
        {"no RIFF header", "RIFX" + Little(4, 4) + "WAVE", "not a WAV file", {}},
        {"no format chunk", Wave(Chunk("data", std::string(8, '\0'))), "the WAV file has no format chunk", {}},
        {"no data chunk", Wave(Format(1, 1, 8000, 8)), "the WAV file has no data chunk", {}},
        {"no channels", Wave(Format(1, 0, 8000, 8) + Chunk("data", std::string(8, '\0'))), "the file has no samples", {}},
    };
    const testing_support::TempFolder folder;
    for (const WaveCase& c : cases) {
        SCOPED_TRACE(c.what);
        const auto path = folder / "clip.wav";
        std::ofstream(path, std::ios::binary | std::ios::trunc) << c.bytes;
        ClipFormat format;
        std::string error;
        const bool read = ReadClipFile(path, format, error);
        if (!c.error.empty()) {
            EXPECT_FALSE(read);
            EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
            continue;
        }
        ASSERT_TRUE(read) << error;
        EXPECT_NEAR(format.seconds, c.format.seconds, 1e-6f);
        EXPECT_EQ(format.channels, c.format.channels);
        EXPECT_EQ(format.frequency, c.format.frequency);
    }
}

} // namespace
