#include "platform/render/sdl_window.h"

#include <cstddef>
#include <cstring>
#include <string_view>

#include <SDL2/SDL.h>

#include "platform/core/log.h"
#include "platform/render/screen.h"
#include "platform/sdl/sdl_events.h"
#include "platform/sdl/sdl_libraries.h"

namespace platform {

// DrawFrame casts the frame's vertex array to SDL_Vertex without copying, so a change to either
// layout has to stop the build here.
static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) && offsetof(Vertex, color) == offsetof(SDL_Vertex, color) &&
                  offsetof(Vertex, uv) == offsetof(SDL_Vertex, tex_coord),
              "vertices are handed to SDL as they are");

namespace {

bool isOffscreenDriver(std::string_view driver) { return driver == "offscreen" || driver == "dummy"; }

} // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(const std::string& title, int width, int height, SdlEvents& events, std::string& error) {
    if (!OpenSdlLibrary(SdlLibrary::Core, error)) return nullptr;
    const bool driverRequested = SDL_getenv("SDL_VIDEODRIVER") != nullptr;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display (") + SDL_GetError() + ")";
        return nullptr;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driverRequested && (!driver || isOffscreenDriver(driver))) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        error = "no display";
        return nullptr;
    }
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, SDL_WINDOW_RESIZABLE);
    if (!window) {
        error = std::string("cannot open a window (") + SDL_GetError() + ")";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        error = std::string("cannot draw in the window (") + SDL_GetError() + ")";
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    std::unique_ptr<SdlWindow> opened(new SdlWindow(window, renderer));
    SdlWindow* self = opened.get();
    events.events.Subscribe(*self, [self](const SDL_Event& event) { self->OnEvent(event); });
    return opened;
}

SdlWindow::SdlWindow(SDL_Window* window, SDL_Renderer* renderer) : m_window(window), m_renderer(renderer) {}

SdlWindow::~SdlWindow() {
    // Destroying a renderer also frees its textures, so they have to go first, while their handles
    // are still valid.
    for (auto& [id, uploaded] : m_textures) SDL_DestroyTexture(uploaded.texture);
    SDL_DestroyRenderer(m_renderer);
    SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 SdlWindow::size() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(m_renderer, &width, &height);
    // A zero from the query becomes 1, so Capture never makes an empty bitmap.
    return {std::max(width, 1), std::max(height, 1)};
}

void SdlWindow::OnEvent(const SDL_Event& event) {
    if (event.type == SDL_WINDOWEVENT && event.window.windowID == SDL_GetWindowID(m_window)) {
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Screen::NotifyFocus(false);
        else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Screen::NotifyFocus(true);
        return;
    }
    if (event.type != SDL_KEYDOWN || event.key.repeat) return;
    const SDL_Keycode key = event.key.keysym.sym;
    const bool altEnter = key == SDLK_RETURN && (event.key.keysym.mod & KMOD_ALT);
    if (key == SDLK_F11 || altEnter) ToggleFullscreen();
}

void SdlWindow::ToggleFullscreen() { Screen::SetFullscreen(!Screen::fullscreen()); }

void SdlWindow::FollowFullscreenWish() {
    // Only a change of the wish switches: a page whose canvas fills the browser may report the
    // window as full screen, and nothing asked for it there.
    const bool wanted = Screen::fullscreen();
    if (wanted == m_fullscreenWish) return;
    m_fullscreenWish = wanted;
    if (SDL_SetWindowFullscreen(m_window, wanted ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning(std::string("cannot switch full screen: ") + SDL_GetError());
    }
}

SDL_Texture* SdlWindow::Upload(const TextureRef& texture) {
    if (!texture) return nullptr;
    auto found = m_textures.find(texture->id());
    if (found != m_textures.end()) return found->second.texture;
    const Bitmap& pixels = texture->pixels();
    SDL_Texture* uploaded = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pixels.width, pixels.height);
    if (!uploaded) {
        Log::Error("cannot upload the texture '" + texture->name() + "': " + SDL_GetError());
        // The failure is remembered as a null texture, so later frames neither retry the upload
        // nor log it again.
        m_textures[texture->id()] = {texture, nullptr};
        return nullptr;
    }
    SDL_UpdateTexture(uploaded, nullptr, pixels.pixels.data(), pixels.width * 4);
    SDL_SetTextureBlendMode(uploaded, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(uploaded, SDL_ScaleModeNearest);
    m_textures[texture->id()] = {texture, uploaded};
    return uploaded;
}

void SdlWindow::ForgetUnusedTextures() {
    for (auto it = m_textures.begin(); it != m_textures.end();) {
        // The cache holds only weak references, so an upload does not keep its source texture
        // alive.
        if (it->second.source.expired()) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = m_textures.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlWindow::DrawFrame(const DrawList& frame) {
    const Rgba8 background = toRgba8(frame.background());
    SDL_SetRenderDrawColor(m_renderer, background.r, background.g, background.b, background.a);
    SDL_RenderClear(m_renderer);
    const auto* vertices = reinterpret_cast<const SDL_Vertex*>(frame.vertices().data());
    const int vertexCount = static_cast<int>(frame.vertices().size());
    for (const DrawCommand& command : frame.commands()) {
        SDL_Texture* texture = Upload(command.texture);
        // A command without a texture is drawn in its vertex colours. One whose upload failed is
        // skipped, since a null texture would make SDL paint it as a solid shape.
        if (command.texture && !texture) continue;
        SDL_RenderGeometry(m_renderer, texture, vertices, vertexCount, frame.indices().data() + command.firstIndex,
                           static_cast<int>(command.indexCount));
    }
}

void SdlWindow::Present(const DrawList& frame) {
    FollowFullscreenWish();
    DrawFrame(frame);
    SDL_RenderPresent(m_renderer);
    ForgetUnusedTextures();
}

bool SdlWindow::Capture(const DrawList& frame, Bitmap& pixels) {
    // The frame is drawn anew and read before any present, because SDL leaves the back buffer's
    // contents undefined after one.
    DrawFrame(frame);
    const glm::ivec2 surface = size();
    pixels = Bitmap(surface.x, surface.y);
    if (SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.pixels.data(), surface.x * 4) != 0) {
        Log::Error(std::string("cannot read the window's pixels: ") + SDL_GetError());
        return false;
    }
    return true;
}

} // namespace platform
