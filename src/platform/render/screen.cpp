/*
 * Keeps one surface size for the whole process, raising a width or height below 1 to 1, so neither
 * is ever zero.
 */
#include "platform/render/screen.h"

#include <algorithm>

namespace platform {

namespace {
int screenWidth = Screen::defaultWidth;
int screenHeight = Screen::defaultHeight;
} // namespace

int Screen::width() { return screenWidth; }
int Screen::height() { return screenHeight; }

void Screen::SetSize(int width, int height) {
    screenWidth = std::max(width, 1);
    screenHeight = std::max(height, 1);
}

} // namespace platform
