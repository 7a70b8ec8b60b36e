// Feeds arbitrary text to the sprite library as the sidecar of a picture: sliced sprites or one
// error and a placeholder, never a crash or a read outside the picture.
#include "fuzz_data_folder.h"
#include "platform/render/sprite_library.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::PrepareOnce();
    // The picture of the shipped sheet "hero" gets the fuzzer's sidecar.
    static const bool copied = (fuzzing::CopyData("sprites/hero.png", "sprites/Fuzzed.png"), true);
    (void)copied;
    fuzzing::WriteData("sprites/Fuzzed.json", fuzzing::TextOf(data, size));
    auto& library = platform::SpriteLibrary::instance();
    library.Clear();
    library.Get("Fuzzed");
    library.Get("Fuzzed:0");
    fuzzing::ForgetInput();
    return 0;
}
