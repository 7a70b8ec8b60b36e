#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/render/render_backend.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace platform {

class SdlEvents;

/// A desktop window drawn with SDL's renderer: resizable, synchronised with the display, and
/// switched between a window and full screen with F11 (or Alt+Enter) or as `Screen` is told;
/// it tells `Screen` when it loses or regains the keyboard focus.
class SdlWindow final : public RenderBackend {
public:
    /// Opens the window; nullptr with `error` set when there is no display to open it on.
    /// Without a display SDL offers its offscreen drivers; they count only when asked for with
    /// SDL_VIDEODRIVER.
    static std::unique_ptr<SdlWindow> Open(const std::string& title, int width, int height, SdlEvents& events, std::string& error);
    ~SdlWindow() override;

    glm::ivec2 size() const override;
    void Present(const DrawList& frame) override;
    bool Capture(const DrawList& frame, Bitmap& pixels) override;

    /// Switches the wish for full screen, as F11 does.
    void ToggleFullscreen();
    const std::shared_ptr<int>& lifeToken() const { return m_life; }

private:
    SdlWindow(SDL_Window* window, SDL_Renderer* renderer);
    void OnEvent(const SDL_Event& event);
    /// Goes to full screen or back to a window when `Screen`'s wish changed.
    void FollowFullscreenWish();
    void DrawFrame(const DrawList& frame);
    SDL_Texture* Upload(const TextureRef& texture);
    void ForgetUnusedTextures();

    struct Uploaded {
        std::weak_ptr<const Texture> source;
        SDL_Texture* texture = nullptr;
    };

    SDL_Window* m_window;
    SDL_Renderer* m_renderer;
    std::unordered_map<uint64_t, Uploaded> m_textures;
    std::shared_ptr<int> m_life = std::make_shared<int>(0);
    /// The full-screen wish last handed to SDL; a window opens as a window.
    bool m_fullscreenWish = false;
};

} // namespace platform
