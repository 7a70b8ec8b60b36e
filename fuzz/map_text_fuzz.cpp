// Feeds arbitrary text to the map file's reader, which takes the layers' tile ids out of the
// text by hand before the JSON library parses the rest: whatever the text, reading must neither
// crash nor read outside it.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/tilemap/map_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    platform::Json map;
    std::vector<std::vector<uint32_t>> cellLists;
    std::string error;
    platform::ParseMapText(text, "fuzz.tmj", map, cellLists, error);
    return 0;
}
