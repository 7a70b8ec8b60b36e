// The game in a browser page: the page owns the frame loop, so the game plays one frame per
// animation frame of the page; saves live in a folder the page keeps in the browser's storage.
#include <algorithm>
#include <cstdint>
#include <cstdio>

#include <emscripten.h>
#include <emscripten/html5.h>

#include "app/game.h"
#include "app/options.h"
#include "app/saves_listing.h"
#include "platform/store/key_value_store.h"

namespace {

/// A frame longer than this (the page was slow, or just came back) plays as this long.
constexpr float longestFrame = 0.1f;

struct Page {
    app::Options options;
    app::Game game;
    double lastFrameMs = 0.0;
    uint64_t savedWrites = 0;

    explicit Page(const app::Options& chosen) : options(chosen), game(chosen) {}
};

/// Copies the save folder into the browser's storage; the page mounted it there before start.
void KeepSavesInTheBrowser() {
    EM_ASM(FS.syncfs(false, function(error) {
        if (error) console.error("platformer: the saves cannot be kept in this browser (" + error + ")");
    }););
}

/// A scripted run plays at its fixed frame time, so it replays exactly as on the desktop.
float FrameSeconds(Page& page) {
    const double now = emscripten_get_now();
    const float elapsed = static_cast<float>((now - page.lastFrameMs) / 1000.0);
    page.lastFrameMs = now;
    if (!page.options.inputFile.empty()) return page.options.frameSeconds;
    return std::clamp(elapsed, 0.0f, longestFrame);
}

void PlayOneFrame(void* argument) {
    Page& page = *static_cast<Page*>(argument);
    const bool playing = page.game.PlayFrame(FrameSeconds(page));
    if (const uint64_t writes = platform::KeyValueStore::fileWrites(); writes != page.savedWrites) {
        page.savedWrites = writes;
        KeepSavesInTheBrowser();
    }
    if (playing) return;
    emscripten_cancel_main_loop();
    page.game.PrintSummary();
    page.game.FinishKeepingTheView();
}

/// A hidden page stops playing (and its sound) until it is shown again.
EM_BOOL OnVisibilityChange(int, const EmscriptenVisibilityChangeEvent* event, void* argument) {
    Page& page = *static_cast<Page*>(argument);
    if (event->hidden) {
        emscripten_pause_main_loop();
        EM_ASM(if (Module.SDL2 && Module.SDL2.audioContext) Module.SDL2.audioContext.suspend(););
        std::puts("platformer: paused while the page is hidden");
    } else {
        page.lastFrameMs = emscripten_get_now();
        EM_ASM(if (Module.SDL2 && Module.SDL2.audioContext && Module.hadFirstTouch) Module.SDL2.audioContext.resume(););
        emscripten_resume_main_loop();
        std::puts("platformer: playing again");
    }
    return EM_TRUE;
}

} // namespace

int main(int argc, char** argv) {
    app::Options options;
    if (!app::ParseOptionsOrSayWhy(argc, argv, options)) return app::BadInput;
    if (options.listSaves) return app::RunSavesListing(options);
    // The page lives as long as it is open: nothing here is ever freed.
    auto* page = new Page(options);
    if (!page->game.Start()) return app::BadInput;
    page->lastFrameMs = emscripten_get_now();
    std::puts("platformer: playing in the page");
    emscripten_set_visibilitychange_callback(page, EM_FALSE, OnVisibilityChange);
    emscripten_set_main_loop_arg(PlayOneFrame, page, 0, EM_FALSE);
    return app::Success;
}
