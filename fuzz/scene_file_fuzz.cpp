// Feeds arbitrary text to the scene reader as a scene file: whatever the text, with templates,
// sprites and controllers of the shipped data to name, reading it gives objects or one error,
// never a crash, a bad read or undefined behaviour.
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "fuzz_data_folder.h"
#include "platform/core/data_folder.h"
#include "platform/core/engine.h"
#include "platform/core/scene_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::PrepareOnce();
    {
        platform::Engine engine;
        platform::Json document;
        std::string error;
        if (platform::ParseJson(fuzzing::TextOf(data, size), "Fuzz.json", document, error)) {
            std::vector<std::unique_ptr<platform::GameObject>> roots;
            platform::SceneFile::Build(document, "Fuzz.json", roots, error);
        }
    }
    fuzzing::ForgetInput();
    return 0;
}
