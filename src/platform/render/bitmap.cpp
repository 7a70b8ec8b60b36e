#include "platform/render/bitmap.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <vector>

#include <SDL2/SDL_image.h>

#include "platform/core/data_folder.h"
#include "platform/core/log.h"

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

bool LoadImageFile(const std::filesystem::path& path, Bitmap& out, std::string& error) {
    if (!DataFolder::CheckReadable(path, imageFileCap, error)) return false;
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
