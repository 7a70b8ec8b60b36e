#include "platform/render/screen.h"

#include <algorithm>

namespace platform {

namespace {
int screenWidth = Screen::defaultWidth;
int screenHeight = Screen::defaultHeight;
bool fullscreenWanted = false;
} // namespace

int Screen::width() { return screenWidth; }
int Screen::height() { return screenHeight; }

void Screen::SetSize(int width, int height) {
    screenWidth = std::max(width, 1);
    screenHeight = std::max(height, 1);
}

bool Screen::fullscreen() { return fullscreenWanted; }

void Screen::SetFullscreen(bool fullscreen) { fullscreenWanted = fullscreen; }

Event<bool>& Screen::focusChanged() {
    static Event<bool> changed;
    return changed;
}

void Screen::NotifyFocus(bool focused) { focusChanged().Invoke(focused); }

} // namespace platform
