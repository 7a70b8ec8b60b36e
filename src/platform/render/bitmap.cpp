#include "platform/render/bitmap.h"

#include <cstring>

#include <SDL2/SDL_image.h>

namespace platform {

bool LoadImageFile(const std::filesystem::path& path, Bitmap& out, std::string& error) {
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    if (!loaded) {
        error = path.string() + ": cannot read the image (" + IMG_GetError() + ")";
        return false;
    }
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
    const bool written = IMG_SavePNG(surface, path.string().c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!written) error = path.string() + ": cannot write the PNG (" + IMG_GetError() + ")";
    return written;
}

} // namespace platform
