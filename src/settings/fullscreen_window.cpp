#include "settings/fullscreen_window.h"

#include "platform/core/game_object.h"
#include "platform/core/registry.h"
#include "platform/render/screen.h"

void FullscreenWindow::Reflect(platform::Reflection<FullscreenWindow>&) {}

void FullscreenWindow::OnEnable() { platform::Screen::SetFullscreen(true); }

void FullscreenWindow::OnDisable() {
    // An object going away is deactivated first; only the option switching this off means a window.
    if (gameObject().activeInHierarchy()) platform::Screen::SetFullscreen(false);
}
