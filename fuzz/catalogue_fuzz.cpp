// Feeds arbitrary text to every catalogue reader as the catalogue's file, through the same
// loading the game does (reading, then the catalogue's own consistency checks).
#include "catalogues/clothing_factory.h"
#include "catalogues/levels_manager.h"
#include "catalogues/options_of_powers.h"
#include "catalogues/score_types_manager.h"
#include "catalogues/weapon_factory.h"
#include "core/players_manager.h"
#include "fuzz_data_folder.h"
#include "input/input_controls_manager.h"
#include "platform/assets/data_asset.h"

namespace {

template <class Catalogue>
void Load() {
    platform::Assets::ClearCache();
    platform::DataAsset<Catalogue>("Data/Fuzz").Get();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::PrepareOnce();
    fuzzing::WriteData("Data/Fuzz.json", fuzzing::TextOf(data, size));
    Load<ClothingFactory>();
    Load<InputControlsManager>();
    Load<LevelsManager>();
    Load<OptionsOfPowers>();
    Load<PlayersManager>();
    Load<ScoreTypesManager>();
    Load<WeaponFactory>();
    fuzzing::ForgetInput();
    return 0;
}
