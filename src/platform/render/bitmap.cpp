#include "platform/render/bitmap.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include <SDL2/SDL_image.h>
#include <zlib.h>

#include "platform/core/data_folder.h"
#include "platform/core/log.h"
#include "platform/sdl/sdl_libraries.h"

namespace platform {

namespace {

/// Catches what is written to the process's standard error while it lives: the PNG decoder
/// under SDL_image prints its complaint there, besides the error it returns.
class CaughtStandardError {
public:
    CaughtStandardError() {
        std::fflush(stderr);
        m_file = std::tmpfile();
        if (m_file) m_saved = dup(STDERR_FILENO);
        if (m_saved >= 0) dup2(fileno(m_file), STDERR_FILENO);
    }
    CaughtStandardError(const CaughtStandardError&) = delete;
    CaughtStandardError& operator=(const CaughtStandardError&) = delete;
    ~CaughtStandardError() {
        Restore();
        if (m_file) std::fclose(m_file);
    }

    /// Gives standard error back and answers what was caught, as one line.
    std::string Release() {
        Restore();
        std::string text;
        if (!m_file) return text;
        std::rewind(m_file);
        char buffer[512];
        for (size_t read; text.size() < 4096 && (read = std::fread(buffer, 1, sizeof buffer, m_file)) > 0;) text.append(buffer, read);
        while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
        for (char& c : text)
            if (c == '\n') c = ';';
        return text;
    }

private:
    void Restore() {
        if (m_saved < 0) return;
        std::fflush(stderr);
        dup2(m_saved, STDERR_FILENO);
        close(m_saved);
        m_saved = -1;
    }

    std::FILE* m_file = nullptr;
    int m_saved = -1;
};

} // namespace

namespace {

constexpr unsigned char pngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

uint32_t bigEndian(const unsigned char* bytes) {
    return uint32_t{bytes[0]} << 24 | uint32_t{bytes[1]} << 16 | uint32_t{bytes[2]} << 8 | uint32_t{bytes[3]};
}

/// Why the PNG `bytes` are not whole, or empty text.
std::string pngDamage(const std::vector<unsigned char>& bytes) {
    constexpr size_t chunkFrame = 12;
    if (bytes.size() < sizeof pngSignature || std::memcmp(bytes.data(), pngSignature, sizeof pngSignature) != 0) return "not a PNG file";
    for (size_t at = sizeof pngSignature; at < bytes.size();) {
        if (bytes.size() - at < chunkFrame) return "the file ends inside a chunk's frame";
        const uint32_t length = bigEndian(&bytes[at]);
        const std::string type(reinterpret_cast<const char*>(&bytes[at + 4]), 4);
        if (length > bytes.size() - at - chunkFrame) return "the file ends inside the chunk '" + type + "'";
        if (crc32(0, &bytes[at + 4], length + 4) != bigEndian(&bytes[at + 8 + length])) {
            return "the chunk '" + type + "' is damaged: its checksum does not match";
        }
        if (type == "IEND") return {};
        at += chunkFrame + length;
    }
    return "the file ends before its end chunk";
}

} // namespace

bool PngHeaderSize(const std::filesystem::path& path, int64_t& width, int64_t& height) {
    unsigned char header[24];
    std::ifstream file(path, std::ios::binary);
    if (!file.read(reinterpret_cast<char*>(header), sizeof header)) return false;
    if (std::memcmp(header, pngSignature, sizeof pngSignature) != 0) return false;
    width = bigEndian(header + 16);
    height = bigEndian(header + 20);
    return true;
}

bool CheckPngWhole(const std::filesystem::path& path, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const std::string damage = pngDamage(bytes);
    if (damage.empty()) return true;
    error = path.string() + ": cannot read the image (" + damage + ")";
    return false;
}

bool LoadImageFile(const std::filesystem::path& path, Bitmap& out, std::string& error) {
    if (!DataFolder::CheckReadable(path, imageFileCap, error)) return false;
    if (std::string missing; !OpenSdlLibrary(SdlLibrary::Image, missing)) {
        error = path.string() + ": cannot read the image (" + missing + ")";
        return false;
    }
    CaughtStandardError decoderOutput;
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    const std::string complaint = decoderOutput.Release();
    if (!loaded) {
        error = path.string() + ": cannot read the image (" + IMG_GetError() + (complaint.empty() ? "" : " " + complaint) + ")";
        return false;
    }
    if (!complaint.empty()) Log::Warning(path.string() + ": " + complaint);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        error = path.string() + ": cannot convert the image (" + SDL_GetError() + ")";
        return false;
    }
    out = Bitmap(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch;
        std::memcpy(&out.at(0, y), row, static_cast<size_t>(rgba->w) * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return true;
}

namespace {

/// An SDL stream that appends whatever is written to `bytes`.
SDL_RWops* memoryOutput(std::vector<char>& bytes) {
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream) return nullptr;
    // The stream keeps only a pointer to the vector, so `bytes` has to outlive it.
    stream->hidden.unknown.data1 = &bytes;
    stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        auto& out = *static_cast<std::vector<char>*>(self->hidden.unknown.data1);
        const auto* first = static_cast<const char*>(data);
        out.insert(out.end(), first, first + size * count);
        return count;
    };
    return stream;
}

/// Encodes the surface as a PNG in memory.
bool encodePng(SDL_Surface* surface, std::vector<char>& bytes) {
    SDL_RWops* stream = memoryOutput(bytes);
    if (!stream) return false;
    // The 0 leaves the stream open after encoding. Only its write callback is set, so it is
    // released with SDL_FreeRW, not closed.
    const bool encoded = IMG_SavePNG_RW(surface, stream, 0) == 0;
    SDL_FreeRW(stream);
    return encoded;
}

} // namespace

bool SavePng(const Bitmap& bitmap, const std::filesystem::path& path, std::string& error) {
    if (bitmap.empty()) {
        error = path.string() + ": there is no picture to write";
        return false;
    }
    if (std::string missing; !OpenSdlLibrary(SdlLibrary::Image, missing)) {
        error = path.string() + ": cannot encode the PNG (" + missing + ")";
        return false;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(bitmap.pixels.data()), bitmap.width, bitmap.height,
                                                              32, bitmap.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        error = path.string() + ": " + SDL_GetError();
        return false;
    }
    // Encoded first, then written and closed with every step checked: the image library does
    // not look at the results of its own writes, so a full disk would give a cut file.
    std::vector<char> bytes;
    const bool encoded = encodePng(surface, bytes);
    SDL_FreeSurface(surface);
    if (!encoded) {
        error = path.string() + ": cannot encode the PNG (" + IMG_GetError() + ")";
        return false;
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.close();
    if (!file) {
        error = path.string() + ": cannot write the PNG (" + std::strerror(errno) + ")";
        return false;
    }
    return true;
}

} // namespace platform
