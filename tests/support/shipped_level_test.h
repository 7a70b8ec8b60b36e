#pragma once

#include "platform/core/math.h"
#include "support/saved_data_test.h"

namespace platform {
class UiEventSystem;
}

namespace testing_support {

/// The game's own data folder on a 1280x720 screen, with physics and UI events, over an empty
/// store: for tests that load the shipped levels.
class ShippedLevelTest : public SavedDataTest {
protected:
    static constexpr int screenWidth = 1280;
    static constexpr int screenHeight = 720;

    ShippedLevelTest();

    /// A press and a release at a screen point, as a finger's tap or a mouse click.
    void Tap(platform::Vector2 at);

    platform::UiEventSystem* events = nullptr;
};

} // namespace testing_support
