/*
 * Gives input tests an engine with an input module and a way to feed it scripted timelines.
 */
#pragma once

#include <memory>

#include "platform/input/input_module.h"
#include "platform/input/input_timeline.h"
#include "platform/input/timeline_input_source.h"
#include "support/engine_test.h"

namespace input_testing {

/// A fresh engine with the input module installed.
class InputTest : public testing_support::EngineTest {
protected:
    explicit InputTest(platform::InputSettings settings = {})
        : input(engine->AddModule(std::make_unique<platform::InputModule>(settings))) {}

    void Play(platform::InputTimeline timeline) { input.AddSource(std::make_unique<platform::TimelineInputSource>(std::move(timeline))); }

    // Belongs to the engine it was added to; tests that replace `engine` must use the new module.
    platform::InputModule& input;
};

} // namespace input_testing
