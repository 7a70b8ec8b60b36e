// Feeds arbitrary text to the animation controller reader: a controller or one error.
#include <nlohmann/json.hpp>

#include "fuzz_data_folder.h"
#include "platform/animation/animator_controller.h"
#include "platform/core/data_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::PrepareOnce();
    platform::Json document;
    std::string error;
    if (platform::ParseJson(fuzzing::TextOf(data, size), "Fuzz.json", document, error)) {
        platform::AnimatorController controller;
        platform::AnimatorController::Read(document, "Fuzz.json", controller, error);
    }
    fuzzing::ForgetInput();
    return 0;
}
