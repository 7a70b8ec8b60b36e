#include <memory>

#include <benchmark/benchmark.h>

#include "app/components.h"
#include "input/input_controls.h"
#include "platform/core/data_folder.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/input/input_module.h"
#include "platform/ui/ui_event_system.h"

namespace {

/// An engine with the input devices, the UI event system and a reader of the shipped catalogue.
struct ShippedControls {
    ShippedControls() {
        platform::Log::SetEcho(false);
        platform::DataFolder::SetRoot(PLATFORMER_DATA_DIR);
        app::RegisterAllComponents();
        engine = std::make_unique<platform::Engine>();
        engine->AddModule(std::make_unique<platform::InputModule>());
        engine->AddModule(std::make_unique<platform::UiEventSystem>());
        platform::GameObject::Create("InputControls").AddComponent<InputControls>();
    }
    std::unique_ptr<platform::Engine> engine;
};

/// Movement, jump, weapons and sounds ask for controls many times a frame.
void BM_QueryControls(benchmark::State& state) {
    ShippedControls controls;
    const int count = InputControlsManager::instance().controlCount();
    InputControls::Press(InputControls::Source::OnScreenButton, 1);
    int control = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(InputControls::GetControl(control));
        benchmark::DoNotOptimize(InputControls::GetControlDown(control));
        benchmark::DoNotOptimize(InputControls::GetControlUp(control));
        control = (control + 1) % count;
    }
    state.SetItemsProcessed(state.iterations() * 3);
}
BENCHMARK(BM_QueryControls);

/// A whole frame of an idle scene with a reader: devices read, edges cleared.
void BM_FrameWithReader(benchmark::State& state) {
    ShippedControls controls;
    for (auto _ : state) controls.engine->Tick(1.0f / 60.0f);
}
BENCHMARK(BM_FrameWithReader);

} // namespace
