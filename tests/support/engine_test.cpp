/*
 * Puts the process-wide services into a known state before a test and creates its engine on top of
 * them.
 */
#include "support/engine_test.h"

#include "platform/core/data_folder.h"
#include "platform/core/game_state.h"
#include "platform/core/layers.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "support/probe.h"

namespace testing_support {

// The engine comes last, so it starts with the log, layers, random seed, data folder and component
// types already set.
EngineTest::EngineTest() {
    platform::Log::SetEcho(false);
    platform::Log::Clear();
    platform::Layers::Reset();
    platform::Random::Seed(1);
    platform::DataFolder::SetRoot(PLATFORMER_FIXTURES_DIR);
    platform::GameState::Reset();
    RegisterLinkedComponents();
    RegisterProbe();
    ProbeEvents().clear();
    engine = std::make_unique<platform::Engine>();
}

// The engine goes first, so whatever its objects log while being destroyed stays quiet.
EngineTest::~EngineTest() {
    engine.reset();
    platform::Log::SetEcho(true);
}

void EngineTest::RunFrames(int count, float seconds) { engine->RunFrames(count, seconds); }

std::string FixturePath(const std::string& relative) { return std::string(PLATFORMER_FIXTURES_DIR) + "/" + relative; }

} // namespace testing_support
