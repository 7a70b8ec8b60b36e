// Frames of a menu of N buttons, as the game runs them: pointer events and menu navigation at
// the frame's start, then every control's update; nothing is drawn.
//
// `BM_MenuFrame` is a frame in which no key is pressed, a button having the focus;
// `BM_MenuFrameUnderTheMouse` the same with the mouse resting over a button, as a desktop
// reports it every frame; `BM_MenuKeyPress` is a frame in which a direction is pressed, so the
// focus moves to another button.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/render/screen.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/menu_navigation.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_event_system.h"

namespace {

using namespace platform;

constexpr float frameSeconds = 1.0f / 60.0f;

/// A canvas with `count` buttons in rows of ten, each an image with a label image over it.
struct Menu {
    explicit Menu(int count) {
        Log::SetEcho(false);
        Screen::SetSize(1280, 720);
        GameObject& canvas = GameObject::Create("Canvas");
        canvas.AddComponent<Canvas>();
        engine.AddModule(std::make_unique<UiEventSystem>()).SetPointerProvider([this] { return pointers; });
        navigation = &engine.AddModule(std::make_unique<MenuNavigation>());
        navigation->SetCommandProvider([this] { return commands; });
        for (int i = 0; i < count; ++i) {
            GameObject& button = GameObject::Create("Button " + std::to_string(i), &canvas.transform());
            RectTransform& rect = button.AddComponent<RectTransform>();
            rect.setAnchors(Vector2(0.0f));
            rect.setSizeDelta({100.0f, 4.0f});
            rect.setAnchoredPosition({60.0f + 120.0f * static_cast<float>(i % 10), 700.0f - 6.0f * static_cast<float>(i / 10)});
            button.AddComponent<Image>();
            button.AddComponent<Button>();
            GameObject::Create("Label", &button.transform()).AddComponent<Image>().setRaycastTarget(false);
        }
        engine.Tick(frameSeconds);
    }
    ~Menu() { Screen::SetSize(Screen::defaultWidth, Screen::defaultHeight); }

    Engine engine;
    MenuNavigation* navigation = nullptr;
    MenuNavigation::Commands commands;
    std::vector<PointerState> pointers;
};

void BM_MenuFrame(benchmark::State& state) {
    Menu menu(static_cast<int>(state.range(0)));
    menu.commands.move = {0.0f, -1.0f};
    menu.engine.Tick(frameSeconds);
    menu.commands.move = Vector2(0.0f);
    for (auto _ : state) menu.engine.Tick(frameSeconds);
    if (!menu.navigation->focused()) state.SkipWithError("no button has the focus");
}
BENCHMARK(BM_MenuFrame)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_MenuFrameUnderTheMouse(benchmark::State& state) {
    Menu menu(static_cast<int>(state.range(0)));
    menu.commands.move = {0.0f, -1.0f};
    menu.engine.Tick(frameSeconds);
    menu.commands.move = Vector2(0.0f);
    menu.pointers = {{0, {60.0f, 700.0f}, PointerState::Phase::Stationary}};  // over the first button
    for (auto _ : state) menu.engine.Tick(frameSeconds);
    if (!menu.navigation->focused()) state.SkipWithError("no button has the focus");
}
BENCHMARK(BM_MenuFrameUnderTheMouse)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_MenuKeyPress(benchmark::State& state) {
    Menu menu(static_cast<int>(state.range(0)));
    // Left and right in turn: the focus goes back and forth between the first two buttons.
    float direction = 1.0f;
    for (auto _ : state) {
        menu.commands.move = {direction, 0.0f};
        menu.engine.Tick(frameSeconds);
        direction = -direction;
    }
    if (!menu.navigation->focused()) state.SkipWithError("no button took the focus");
}
BENCHMARK(BM_MenuKeyPress)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace
