// Feeds arbitrary text to every settings reader as its settings file: settings or one error
// and the defaults, never a crash.
#include "fuzz_data_folder.h"
#include "secure_store/secure_store_settings.h"
#include "platform/assets/assets.h"
#include "platform/assets/game_settings.h"
#include "platform/input/input_settings.h"
#include "platform/physics/physics_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::PrepareOnce();
    const std::string_view text = fuzzing::TextOf(data, size);
    for (const char* file : {"settings/game.json", "settings/input.json", "settings/physics.json"}) fuzzing::WriteData(file, text);
    platform::Assets::ClearCache();
    platform::GameSettings::Load();
    SecureStoreSettings::FromGameSettings();
    platform::InputSettings::Load();
    platform::PhysicsSettings::Load();
    fuzzing::ForgetInput();
    return 0;
}
