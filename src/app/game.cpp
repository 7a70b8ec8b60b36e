#include "app/game.h"

#include <chrono>
#include <cstdio>
#include <thread>

#include "app/components.h"
#include "app/data_folder_check.h"
#include "app/error_line.h"
#include "app/enemies_trace.h"
#include "app/menu_keys.h"
#include "app/player_summary.h"
#include "app/player_states_trace.h"
#include "app/player_stats_trace.h"
#include "app/powers_trace.h"
#include "app/saves_listing.h"
#include "app/scores_trace.h"
#include "platform/assets/game_settings.h"
#include "platform/audio/audio_module.h"
#include "platform/core/application.h"
#include "platform/core/data_folder.h"
#include "platform/core/engine.h"
#include "platform/core/game_state.h"
#include "platform/core/log.h"
#include "platform/core/number_text.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/input/input_module.h"
#include "platform/input/sdl_input_source.h"
#include "platform/input/timeline_input_source.h"
#include "platform/physics/physics_world.h"
#include "platform/render/render_module.h"
#include "platform/render/screen.h"
#include "platform/render/sdl_window.h"
#include "platform/render/software_renderer.h"
#include "platform/scenes/scene_manager.h"
#include "platform/sdl/sdl_events.h"
#include "platform/sdl/sdl_libraries.h"
#include "platform/store/key_value_store.h"
#include "platform/store/save_folder.h"
#include "platform/store/store_frame_flush.h"
#include "platform/ui/language.h"
#include "platform/ui/menu_navigation.h"
#include "platform/ui/ui_event_system.h"
#include "settings/game_configs.h"
#include "settings/language_option.h"

namespace app {

using namespace platform;

namespace {

/// A headless run without --frames plays this long: ten seconds of game.
constexpr int demoFrames = 600;
/// A window that is not synchronised with the display still waits this long between frames.
constexpr std::chrono::microseconds shortestFrame{4000};

} // namespace

Game::Game(Options options) : m_options(std::move(options)) {}

// After a Start that gave up early m_engine is still null, and resetting it does nothing.
Game::~Game() {
    // Objects may save as they go; the store is closed after them.
    m_engine.reset();
    KeyValueStore::Close();
}

bool Game::Start() {
    if (!UseDataFolder(m_options.dataDir)) return false;
    GameState::Reset();
    if (m_options.seed) Random::Seed(*m_options.seed);
    // A store that cannot be opened is an error line; the game then plays with saves in memory.
    const auto saveFolder = SaveFolder::Resolve(m_options.saveDir);
    m_logFile.Open(saveFolder);
    KeyValueStore::Open(saveFolder);
    KeyValueStore::SetKeyNames(SavedKeyName);
    RegisterAllComponents();
    if (!ApplyLanguage()) return false;
    m_engine = std::make_unique<Engine>();
    // Modules begin their frames in this order: window events, input, then the rest; the UI
    // reads the pointers the input devices produced.
    InstallDisplay();
    PhysicsWorld::Install(*m_engine);
    if (!InstallInput()) return false;
    m_engine->AddModule(AudioModule::Open(!m_options.headless));
    m_engine->AddModule(std::make_unique<StoreFrameFlush>());
    m_engine->AddModule(std::make_unique<UiEventSystem>()).SetPointerProvider([] { return Input::Pointers(); });
    auto& menus = m_engine->AddModule(std::make_unique<MenuNavigation>());
    menus.SetCommandProvider(MenuKeys{});
    menus.SetGate(MenusTakeKeys);

    if (!m_options.traceFile.empty() && !m_trace.Open(m_options.traceFile, m_options.watched)) {
        PrintError("cannot write the trace file '" + m_options.traceFile + "'");
        return false;
    }
    m_trace.AddSection("playerStats", PlayerStatsTrace);
    m_trace.AddSection("playerStates", PlayerStatesTrace);
    m_trace.AddSection("scores", ScoresTrace);
    m_trace.AddSection("powers", PowersTrace);
    m_trace.AddSection("enemies", EnemiesTrace);
    if (!StartPlayerOptions()) return false;
    if (!(m_options.scene.empty() ? SceneManager::LoadFirstScene() : SceneManager::LoadScene(m_options.scene))) return false;
    if (std::string error; !m_options.at.empty() && !m_playTest.PlacePlayer(m_options.at, error)) {
        PrintError(error);
        return false;
    }
    return true;
}

bool Game::ApplyLanguage() {
    if (m_options.language.empty()) {
        LanguageOption::ApplyStored();
        return true;
    }
    if (!Language::Has(m_options.language)) {
        PrintError("--language " + m_options.language + ": the game has no strings for it (" +
                   DataFolder::Resolve("strings/" + m_options.language + ".json").string() + ")");
        return false;
    }
    return Language::Choose(m_options.language);
}

// The options are applied before the first scene, whichever it is: a scene with a manager of
// its own replaces this one as it loads.
bool Game::StartPlayerOptions() {
    const std::string name = GameSettings::Load().playerOptions;
    if (name.empty()) return true;
    std::string error;
    const GameObject* original = m_engine->templates().Get(name, error);
    if (!original) {
        PrintError(GameSettings::FilePath() + ": playerOptions: " + error);
        return false;
    }
    GameObject& options = m_engine->Instantiate(*original);
    KeepAcrossSceneLoadsAsARoot(&options);
    if (auto* manager = options.GetComponent<GameConfigs>()) manager->Bind();
    return true;
}

// Must come after InstallDisplay, because the window's events module is looked up in the engine
// and is there only when a window opened. A timeline is added beside the window's devices and does
// not replace them.
bool Game::InstallInput() {
    auto& input = m_engine->AddModule(std::make_unique<InputModule>(InputSettings::Load()));
    if (auto* pump = m_engine->module<SdlEvents>()) input.AddSource(std::make_unique<SdlInputSource>(*pump, input.settings()));
    if (m_options.inputFile.empty()) return true;
    InputTimeline timeline;
    std::string error;
    if (!InputTimeline::Load(m_options.inputFile, timeline, error)) {
        PrintError(error);
        return false;
    }
    input.AddSource(std::make_unique<TimelineInputSource>(std::move(timeline)));
    return true;
}

void Game::InstallDisplay() {
    if (std::string error; !m_options.headless) {
        if (OpenSdlLibrary(SdlLibrary::Core, error)) {
            auto events = std::make_unique<SdlEvents>();
            if (auto window = SdlWindow::Open("platformer", Screen::defaultWidth, Screen::defaultHeight, *events, error)) {
                m_events = &m_engine->AddModule(std::move(events));
                m_render = &m_engine->AddModule(std::make_unique<RenderModule>(std::move(window)));
                return;
            }
        }
        PrintError(error + ": running headless");
    }
    auto memory = std::make_unique<SoftwareRenderer>(Screen::defaultWidth, Screen::defaultHeight);
    m_render = &m_engine->AddModule(std::make_unique<RenderModule>(std::move(memory), RenderModule::Frames::OnlyScreenshots));
}

// A failed setup is always BadInput (2); a trace or screenshot that could not be written is
// Failure (1), decided in Finish.
int Game::Run() {
    if (!Start()) return BadInput;
    if (m_events) RunWindowed();
    else RunHeadless();
    return Finish();
}

bool Game::PlayFrame(float seconds) {
    m_engine->Tick(seconds);
    m_playTest.AfterFrame();
    m_trace.WriteFrame();
    ++m_framesPlayed;
    const int frames = m_events ? m_options.frames.value_or(0) : m_options.frames.value_or(demoFrames);
    return !(frames && m_framesPlayed >= frames) && !(m_events && m_events->quitRequested()) && !Application::quitRequested;
}

void Game::RunWindowed() {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    for (bool playing = true; playing;) {
        // Frame time runs from one frame's start to the next, so the sleep below is part of the
        // following frame's seconds. The first frame gets a time close to zero.
        const auto now = Clock::now();
        playing = PlayFrame(std::chrono::duration<float>(now - last).count());
        last = now;
        const auto spent = Clock::now() - now;
        // A frame that took 1 ms sleeps for the other 3 ms; one that took 4 ms or longer goes
        // straight on.
        if (spent < shortestFrame) std::this_thread::sleep_for(shortestFrame - spent);
    }
}

void Game::RunHeadless() {
    if (m_options.frames.value_or(demoFrames) <= 0) return;
    if (const float cap = Time::maximumDeltaTime(); m_options.frameSeconds > cap) {
        Log::Warning("--dt " + ToText(m_options.frameSeconds) + " is longer than a frame may count: each frame counts " + ToText(cap) +
                     " s of game time");
    }
    while (PlayFrame(m_options.frameSeconds)) {
    }
}

int Game::Finish() {
    if (!m_events) PrintSummary();
    const int ended = FinishKeepingTheView();
    // Objects may save as they go; the store is closed after them, and saves it loses fail the run.
    m_engine.reset();
    const bool saved = KeyValueStore::Close();
    return saved ? ended : Failure;
}

int Game::FinishKeepingTheView() {
    const bool traced = FinishTrace();
    const bool pictured = m_options.screenshotFile.empty() || SaveScreenshot();
    const bool endedAsExpected = m_events || EndedAsExpected();
    if (!traced || !pictured) return Failure;
    return endedAsExpected ? Success : WrongEnd;
}

bool Game::EndedAsExpected() const {
    if (m_options.expectedEnd.empty()) return true;
    const std::string end = LevelEnd();
    if (end == m_options.expectedEnd) return true;
    std::printf("platformer: expected the level %s, but it %s\n", m_options.expectedEnd.c_str(),
                end.empty() ? "is still in play" : ("was " + end).c_str());
    return false;
}

void Game::PrintSummary() const {
    size_t objects = 0;
    m_engine->ForEachObject(true, [&](GameObject&) { ++objects; });
    std::printf("platformer: ran %d frames (%.2f s of game time) in scene '%s'; %zu objects; %zu warnings, %zu errors\n", m_framesPlayed,
                Time::time(), m_engine->activeScene().name().c_str(), objects, Log::CountOf(LogLevel::Warning),
                Log::CountOf(LogLevel::Error));
    // Before its first frame the player has not started: its values are not yet the level's.
    if (m_framesPlayed == 0) return;
    if (const std::string player = PlayerSummary(); !player.empty()) std::printf("platformer: %s\n", player.c_str());
}

bool Game::FinishTrace() {
    if (m_trace.Close()) return true;
    PrintError("cannot write the trace file '" + m_options.traceFile + "' whole: it stops part way");
    return false;
}

// Relies on m_render, which InstallDisplay sets on both of its paths; Finish therefore needs a
// Start that got that far.
bool Game::SaveScreenshot() {
    if (std::string error; !m_render->SaveScreenshot(m_options.screenshotFile, error)) {
        PrintError("cannot write the screenshot '" + m_options.screenshotFile + "': " + error);
        return false;
    }
    std::printf("platformer: screenshot written to %s\n", m_options.screenshotFile.c_str());
    return true;
}

} // namespace app
