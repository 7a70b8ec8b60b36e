/*
 * Sets up the shipped levels for a test and turns a tap into two pointer events.
 */
#include "support/shipped_level_test.h"

#include <memory>

#include "platform/core/data_folder.h"
#include "platform/physics/physics_world.h"
#include "platform/render/screen.h"
#include "platform/ui/ui_event_system.h"
#include "support/scratch_data_folder.h"

namespace testing_support {

ShippedLevelTest::ShippedLevelTest() {
    platform::DataFolder::SetRoot(ShippedDataFolder());
    // Comes after the folder switch, so that catalogues load from the shipped data; the base's
    // scratch folder puts the earlier root back at the end.
    StartNextRun();
    platform::Screen::SetSize(screenWidth, screenHeight);
    platform::PhysicsWorld::Install(*engine);
    events = &engine->AddModule(std::make_unique<platform::UiEventSystem>());
}

void ShippedLevelTest::Tap(platform::Vector2 at) {
    events->Process({{1, at, platform::PointerState::Phase::Began}});
    events->Process({{1, at, platform::PointerState::Phase::Ended}});
}

} // namespace testing_support
