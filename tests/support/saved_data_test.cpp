#include "support/saved_data_test.h"

#include "core/players_manager.h"
#include "levels/levels_manager.h"
#include "persistence/device_id_source.h"
#include "platform/assets/assets.h"
#include "persistence/level_score.h"
#include "persistence/player_stats.h"
#include "persistence/secure_store_settings.h"
#include "persistence/tarn_secure_data.h"
#include "platform/store/key_value_store.h"
#include "powers/options_of_powers.h"
#include "scores/score_types_manager.h"
#include "shop/clothing_factory.h"

namespace testing_support {

SavedDataTest::SavedDataTest() {
    platform::KeyValueStore::UseMemoryOnly();
    DeviceIdSource::Set([] { return "test-device"; });
    SecureStoreSettings::Use({});
    StartNextRun();
    TarnSavedData::Scores::Score::scoresInLevel.clear();
    TarnSavedData::Player::PlayerStats::_defaultTotalLives = 3;
    TarnSavedData::Player::PlayerStats::_defaultHealth = 100.0f;
    TarnSavedData::Player::PlayerStats::_immunityTimeActivated = false;
}

SavedDataTest::~SavedDataTest() {
    StartNextRun();
    DeviceIdSource::Set({});
}

void SavedDataTest::WriteData(const std::string& relative, const std::string& text) const { data.Write(relative, text); }

void SavedDataTest::StartNextRun() {
    platform::Assets::ClearCache();
    LevelsManager::reference.reset();
    ScoreTypesManager::reference.reset();
    PlayersManager::reference.reset();
    ClothingFactory::reference.reset();
    OptionsOfPowers::reference.reset();
    TarnSecureData::ResetSettings();
}

void SavedDataTest::OpenScene(const std::string& sceneName) { engine->SetActiveScene(engine->CreateScene(sceneName)); }

} // namespace testing_support
