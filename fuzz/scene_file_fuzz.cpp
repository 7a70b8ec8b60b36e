// Feeds arbitrary text to the scene reader as a scene file, with templates, sprites and
// controllers of the shipped data to name, and plays what it builds for a few frames with
// physics, animation, audio, input, UI events and drawing in memory: whatever the text, reading
// it gives objects or one error, and playing them gives error lines at most, never a crash, a
// bad read or undefined behaviour.
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "fuzz_data_folder.h"
#include "platform/audio/audio_module.h"
#include "platform/core/data_folder.h"
#include "platform/core/engine.h"
#include "platform/core/game_state.h"
#include "platform/core/random.h"
#include "platform/core/scene_file.h"
#include "platform/input/input_module.h"
#include "platform/physics/physics_world.h"
#include "platform/render/render_module.h"
#include "platform/render/software_renderer.h"
#include "platform/ui/ui_event_system.h"

namespace {

/// Enough for bodies to fall and touch, animators to move on and routines to wait and resume.
constexpr int framesPerInput = 8;
constexpr float secondsPerFrame = 1.0f / 30.0f;
/// A small screen keeps drawing cheap; every frame is drawn.
constexpr int screenWidth = 160;
constexpr int screenHeight = 90;

void InstallPlayModules(platform::Engine& engine) {
    engine.AddModule(std::make_unique<platform::RenderModule>(std::make_unique<platform::SoftwareRenderer>(screenWidth, screenHeight)));
    platform::PhysicsWorld::Install(engine);
    engine.AddModule(std::make_unique<platform::InputModule>());
    engine.AddModule(platform::AudioModule::Open(false));
    engine.AddModule(std::make_unique<platform::UiEventSystem>());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::PrepareOnce();
    // Each input starts a game of its own, so that a fault it finds shows again when it is rerun.
    platform::GameState::Reset();
    platform::Random::Seed(1);
    {
        platform::Engine engine;
        InstallPlayModules(engine);
        platform::Json document;
        std::string error;
        std::vector<std::unique_ptr<platform::GameObject>> roots;
        if (platform::ParseJson(fuzzing::TextOf(data, size), "Fuzz.json", document, error) &&
            platform::SceneFile::Build(document, "Fuzz.json", roots, error)) {
            engine.AddRoots(engine.CreateScene("Fuzz"), std::move(roots));
            engine.RunFrames(framesPerInput, secondsPerFrame);
        }
    }
    fuzzing::ForgetInput();
    return 0;
}
