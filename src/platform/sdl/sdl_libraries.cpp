#include "platform/sdl/sdl_libraries.h"

#if PLATFORMER_SDL_ON_DEMAND

#include <dlfcn.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace platform {

namespace {

/// The libraries by the names their ABI gives them, in the order of `SdlLibrary`.
constexpr std::array<const char*, 4> fileNames{"libSDL2-2.0.so.0", "libSDL2_image-2.0.so.0", "libSDL2_ttf-2.0.so.0",
                                               "libSDL2_mixer-2.0.so.0"};

std::array<void*, 4>& handles() {
    static std::array<void*, 4> opened{};
    return opened;
}

bool Open(SdlLibrary library, std::string& error) {
    void*& handle = handles()[static_cast<size_t>(library)];
    if (handle) return true;
    handle = dlopen(fileNames[static_cast<size_t>(library)], RTLD_NOW | RTLD_LOCAL);
    if (handle) return true;
    const char* reason = dlerror();
    error = std::string("cannot load ") + fileNames[static_cast<size_t>(library)] + ": " + (reason ? reason : "unknown reason");
    return false;
}

SdlLibrary LibraryOf(const char* name) {
    if (std::strncmp(name, "IMG_", 4) == 0) return SdlLibrary::Image;
    if (std::strncmp(name, "TTF_", 4) == 0) return SdlLibrary::Font;
    if (std::strncmp(name, "Mix_", 4) == 0) return SdlLibrary::Mixer;
    return SdlLibrary::Core;
}

} // namespace

bool OpenSdlLibrary(SdlLibrary library, std::string& error) {
    return Open(SdlLibrary::Core, error) && (library == SdlLibrary::Core || Open(library, error));
}

void* SdlFunction(const char* name) {
    const SdlLibrary library = LibraryOf(name);
    std::string error;
    if (OpenSdlLibrary(library, error)) {
        if (void* function = dlsym(handles()[static_cast<size_t>(library)], name)) return function;
        error = std::string(fileNames[static_cast<size_t>(library)]) + " has no function " + name;
    }
    std::fprintf(stderr, "platformer: %s\n", error.c_str());
    std::abort();
}

} // namespace platform

#else

namespace platform {

bool OpenSdlLibrary(SdlLibrary, std::string&) { return true; }

} // namespace platform

#endif
