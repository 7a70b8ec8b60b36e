#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <zlib.h>

#include "platform/core/log.h"
#include "platform/render/bitmap.h"
#include "platform/render/texture.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace {

using namespace platform;

uint32_t BigEndianAt(const std::string& bytes, size_t at) {
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

/// Where the chunk `type` of the PNG `bytes` starts (its length field).
size_t ChunkAt(const std::string& bytes, const std::string& type) {
    for (size_t at = 8; at + 12 <= bytes.size(); at += 12 + BigEndianAt(bytes, at))
        if (bytes.compare(at + 4, 4, type) == 0) return at;
    return std::string::npos;
}

/// The chunk at `at` with a byte of its data changed and, when `resealed`, its checksum made
/// right again, so that only decoding the pixels finds the change.
void DamageChunk(std::string& bytes, size_t at, size_t offset, char value, bool resealed) {
    const uint32_t length = BigEndianAt(bytes, at);
    bytes[at + 8 + offset] = value;
    if (!resealed) return;
    const uint32_t sum =
        static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(bytes.data() + at + 4), static_cast<uInt>(length + 4)));
    for (int i = 0; i < 4; ++i) bytes[at + 8 + length + i] = static_cast<char>(sum >> (24 - 8 * i));
}

class TextureTest : public testing_support::EngineTest {
protected:
    TextureTest() {
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x)
                picture.at(x, y) = packPixel(static_cast<uint8_t>(x * 20), static_cast<uint8_t>(y * 30), 7, 255);
        std::string error;
        EXPECT_TRUE(SavePng(picture, folder / "picture.png", error)) << error;
        std::ifstream file(folder / "picture.png", std::ios::binary);
        png.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }

    std::filesystem::path Write(const std::string& bytes) const {
        const auto path = folder / "written.png";
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
        return path;
    }

    testing_support::TempFolder folder;
    Bitmap picture{9, 5};
    std::string png;
};

TEST_F(TextureTest, APngIsSizedFromItsHeaderAndDrawsItsOwnPixels) {
    std::string error;
    const TextureRef texture = Texture::Load("picture", folder / "picture.png", error);
    ASSERT_TRUE(texture) << error;
    EXPECT_EQ(texture->width(), 9);
    EXPECT_EQ(texture->height(), 5);
    EXPECT_EQ(texture->pixels().pixels, picture.pixels);
    EXPECT_EQ(Log::CountOf(LogLevel::Error), 0u);
}

// What breaks a file's structure is found when it is loaded, before any pixel is decoded.
TEST_F(TextureTest, APngThatIsNotWholeIsRefusedWhenLoaded) {
    const size_t data = ChunkAt(png, "IDAT");
    const size_t end = ChunkAt(png, "IEND");
    ASSERT_NE(data, std::string::npos);
    ASSERT_NE(end, std::string::npos);
    std::string damaged = png;
    DamageChunk(damaged, data, 2, '\x55', false);
    std::string headerless = png;
    headerless.replace(12, 4, "ABCD");
    const struct {
        const char* what;
        std::string bytes;
        std::string reason;
    } cases[] = {
        {"cut inside its pixels", png.substr(0, data + 20), "the file ends inside the chunk 'IDAT'"},
        {"cut before its end chunk", png.substr(0, end), "the file ends before its end chunk"},
        {"a changed byte", damaged, "the chunk 'IDAT' is damaged: its checksum does not match"},
        {"no header chunk first", headerless, "the chunk 'ABCD' is damaged"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        EXPECT_EQ(Texture::Load("written", Write(c.bytes), error), nullptr);
        EXPECT_NE(error.find("written.png: cannot read the image (" + c.reason), std::string::npos) << error;
    }
}

TEST_F(TextureTest, PixelsThatNoLongerDecodeAreOneErrorAndAPlaceholderOfTheTexturesSize) {
    std::string broken = png;
    // The first block of the compressed pixels, right after the stream's two-byte header, says
    // it is of a type that does not exist.
    DamageChunk(broken, ChunkAt(broken, "IDAT"), 2, '\xff', true);
    std::string error;
    const TextureRef texture = Texture::Load("written", Write(broken), error);
    ASSERT_TRUE(texture) << error;
    EXPECT_EQ(Log::CountOf(LogLevel::Error), 0u) << "nothing is decoded before it is drawn";
    const Bitmap& pixels = texture->pixels();
    EXPECT_EQ(pixels.width, 9);
    EXPECT_EQ(pixels.height, 5);
    EXPECT_EQ(pixels.at(0, 0), packPixel(255, 0, 255, 255));
    texture->pixels();
    EXPECT_EQ(Log::CountOf(LogLevel::Error), 1u);
    EXPECT_TRUE(Log::Contains("written.png: cannot read the image ("));
    EXPECT_TRUE(Log::Contains("; drawing a placeholder"));
}

} // namespace
