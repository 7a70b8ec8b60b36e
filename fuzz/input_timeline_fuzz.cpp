// Feeds arbitrary text to the input timeline reader: a timeline or one error, never a crash.
#include <nlohmann/json.hpp>

#include "fuzz_data_folder.h"
#include "platform/core/data_folder.h"
#include "platform/input/input_timeline.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::PrepareOnce();
    platform::Json document;
    std::string error;
    if (platform::ParseJson(fuzzing::TextOf(data, size), "timeline.json", document, error)) {
        platform::InputTimeline timeline;
        platform::InputTimeline::Parse(document, "timeline.json", timeline, error);
    }
    fuzzing::ForgetInput();
    return 0;
}
