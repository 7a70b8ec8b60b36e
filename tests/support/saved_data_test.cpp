/*
 * Keeps saves in memory and fixes the device id, so tests of saved data neither touch real saves
 * nor depend on the machine.
 */
#include "support/saved_data_test.h"

#include "platform/assets/assets.h"
#include "platform/core/game_state.h"
#include "platform/store/key_value_store.h"
#include "secure_store/device_id_source.h"

namespace testing_support {

SavedDataTest::SavedDataTest() {
    platform::KeyValueStore::UseMemoryOnly();
    DeviceIdSource::Set([] { return "test-device"; });
    StartNextRun();
}

SavedDataTest::~SavedDataTest() {
    StartNextRun();
    DeviceIdSource::Set({});
}

void SavedDataTest::WriteData(const std::string& relative, const std::string& text) const { data.Write(relative, text); }

// Stands for restarting the game: cached assets and game state go, while the key-value store is
// not cleared here.
void SavedDataTest::StartNextRun() {
    platform::Assets::ClearCache();
    platform::GameState::Reset();
}

void SavedDataTest::OpenScene(const std::string& sceneName) { engine->SetActiveScene(engine->CreateScene(sceneName)); }

} // namespace testing_support
