// Feeds arbitrary text to the map reader as a map file of the data folder, beside the shipped
// tilesets and templates: the text pre-pass that takes the layers' tile ids out, then the map,
// its tilesets (embedded, or the shipped ones it names), its layers and objects, and the scene
// built from them. Whatever the text, reading it gives a scene or one error, never a crash, a
// bad read or undefined behaviour.
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "fuzz_data_folder.h"
#include "platform/core/data_folder.h"
#include "platform/core/engine.h"
#include "platform/core/scene_file.h"
#include "platform/tilemap/tiled_map.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::PrepareOnce();
    fuzzing::WriteData("maps/Fuzz.tmj", fuzzing::TextOf(data, size));
    {
        platform::Engine engine;
        platform::TiledMap map;
        std::string error;
        if (map.Read(platform::DataFolder::Resolve("maps/Fuzz.tmj"), error)) {
            std::vector<std::unique_ptr<platform::GameObject>> roots;
            if (platform::SceneFile::Build(map.document(), "Fuzz.tmj", roots, error)) map.Complete(roots);
        }
    }
    fuzzing::ForgetInput();
    return 0;
}
