#include "platform/ui/text_rendering.h"

#include <cstring>
#include <filesystem>
#include <map>
#include <set>

#include <SDL2/SDL_ttf.h>

#include "platform/core/data_folder.h"
#include "platform/core/log.h"
#include "platform/render/bitmap.h"
#include "platform/sdl/sdl_libraries.h"

namespace platform {

namespace {

constexpr const char* systemFontFolder = "/usr/share/fonts/truetype/dejavu/";

/// Open fonts by file and size, kept for the process.
class Fonts {
public:
    // Fonts must be closed while SDL_ttf is still running, so `TTF_Quit` comes last. Null entries
    // stand for files that did not open.
    ~Fonts() {
        for (auto& [key, font] : m_open)
            if (font) TTF_CloseFont(font);
        if (m_started) TTF_Quit();
    }

    TTF_Font* Get(const std::string& name, int pixelSize) {
        if (!Start()) return nullptr;
        std::string problem;
        std::filesystem::path file = Locate(name, problem);
        if (file.empty()) {
            if (m_reported.insert(name).second) Log::Error(problem + "; using " + defaultFontName);
            file = Locate(defaultFontName, problem);
            if (file.empty()) return nullptr;
        }
        const auto key = std::make_pair(file.string(), pixelSize);
        if (const auto found = m_open.find(key); found != m_open.end()) return found->second;
        if (!DataFolder::CheckReadable(file, fontFileCap, problem)) {
            if (m_reported.insert(key.first).second) Log::Error("cannot open the font " + problem);
            m_open[key] = nullptr;
            return nullptr;
        }
        TTF_Font* font = TTF_OpenFont(key.first.c_str(), pixelSize);
        if (!font && m_reported.insert(key.first).second) Log::Error("cannot open the font " + key.first + ": " + TTF_GetError());
        m_open[key] = font;
        return font;
    }

private:
    bool Start() {
        if (m_started) return true;
        if (m_failed) return false;
        if (std::string missing; !OpenSdlLibrary(SdlLibrary::Font, missing)) {
            Log::Error("text cannot be drawn: " + missing);
            m_failed = true;
            return false;
        }
        if (TTF_Init() != 0) {
            Log::Error(std::string("text cannot be drawn: ") + TTF_GetError());
            m_failed = true;
            return false;
        }
        m_started = true;
        return true;
    }

    /// The data folder's font `name`, else the system's; empty with `problem` set when neither is there.
    static std::filesystem::path Locate(const std::string& name, std::string& problem) {
        std::filesystem::path own;
        if (DataFolder::FindAsset("font", "fonts", name, ".ttf", own, problem)) return own;
        if (own.empty()) return {};  // a refused name is not looked for among the system's fonts either
        const std::filesystem::path system = std::string(systemFontFolder) + name + ".ttf";
        // The message of this second lookup is dropped, so that `problem` keeps what the first one
        // said for `Get` to log.
        if (std::string ignored; DataFolder::Exists(system, ignored)) return system;
        return {};
    }

    std::map<std::pair<std::string, int>, TTF_Font*> m_open;
    // Holds both font names and file paths that already had their error line.
    std::set<std::string> m_reported;
    bool m_started = false;
    bool m_failed = false;
};

Fonts& fonts() {
    static Fonts instance;
    return instance;
}

int styleFlags(TextLayout::Style style) {
    switch (style) {
    case TextLayout::Style::Normal: return TTF_STYLE_NORMAL;
    case TextLayout::Style::Bold: return TTF_STYLE_BOLD;
    case TextLayout::Style::Italic: return TTF_STYLE_ITALIC;
    case TextLayout::Style::BoldAndItalic: return TTF_STYLE_BOLD | TTF_STYLE_ITALIC;
    }
    // Reached only by a value that is none of the enumerators.
    return TTF_STYLE_NORMAL;
}

int alignFlag(TextLayout::Align align) {
    switch (align) {
    case TextLayout::Align::Left: return TTF_WRAPPED_ALIGN_LEFT;
    case TextLayout::Align::Center: return TTF_WRAPPED_ALIGN_CENTER;
    case TextLayout::Align::Right: return TTF_WRAPPED_ALIGN_RIGHT;
    }
    return TTF_WRAPPED_ALIGN_LEFT;
}

} // namespace

TextureRef RenderText(const TextLayout& layout) {
    if (layout.text.empty()) return nullptr;
    TTF_Font* font = fonts().Get(layout.font.empty() ? defaultFontName : layout.font, layout.pixelSize);
    if (!font) return nullptr;
    // The font is shared by all texts of its file and size, so both settings are made before each
    // rendering; otherwise a bold text would leave the next one bold.
    TTF_SetFontStyle(font, styleFlags(layout.style));
    TTF_SetFontWrappedAlign(font, alignFlag(layout.align));
    SDL_Surface* rendered = TTF_RenderUTF8_Blended_Wrapped(font, layout.text.c_str(), SDL_Color{255, 255, 255, 255},
                                                           static_cast<Uint32>(layout.wrapWidth));
    if (!rendered) return nullptr;
    // `RGBA32` means the byte order red, green, blue, alpha on any machine, at four bytes a pixel,
    // which the copy below counts on. The first surface is freed whether or not the conversion
    // worked.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!rgba) return nullptr;
    Bitmap pixels(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    // Copied row by row because a surface's `pitch` may exceed its width times four: 3 pixels are
    // 12 bytes, but the next row may start later.
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(&pixels.at(0, y), static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return std::make_shared<const Texture>("text", std::move(pixels));
}

} // namespace platform
