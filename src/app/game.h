#pragma once

#include <memory>
#include <string>

#include "app/log_file.h"
#include "app/options.h"
#include "app/play_test.h"
#include "app/trace.h"

namespace platform {
class Engine;
class RenderModule;
class SdlEvents;
} // namespace platform

namespace app {

/// Exit codes of the executable.
/// Exit codes of the executable; `WrongEnd`: a headless run's level did not end as `--expect` said.
enum ExitCode { Success = 0, Failure = 1, BadInput = 2, WrongEnd = 3 };

/// The whole game: the engine with its subsystems, the first scene, and the frame loop.
class Game {
public:
    explicit Game(Options options);
    ~Game();

    /// Plays until the end (a window closed, or the frames of a headless run); the exit code.
    int Run();

    /// Sets the game up and loads its first scene, as `Run` does first; false for bad input
    /// (after one line on standard error). A host that owns the frame loop (a browser page)
    /// then calls `PlayFrame` until it says the run is over, then `FinishKeepingTheView`.
    bool Start();
    /// Plays one frame of `seconds`; false once the run is over (its frames played, or the
    /// window closed).
    bool PlayFrame(float seconds);
    /// Ends the run: a headless run's summary, the screenshot, then the scene and the store
    /// closed; the exit code.
    int Finish();
    /// Ends a run whose view stays on (a browser page goes on showing its last frame): the trace
    /// and the screenshot as `Finish` writes them, the scene and the store left open (the store
    /// was saved at the end of the last frame); the exit code.
    int FinishKeepingTheView();
    /// Prints what the run came to: frames, scene, objects, log counts, how the player stands.
    void PrintSummary() const;
    /// The engine, once started; benchmarks and tests drive its frames.
    platform::Engine& engine() { return *m_engine; }

private:
    /// The language of `--language`, else the player's; false for a language without strings.
    bool ApplyLanguage();
    /// Makes the player's options of the game settings and applies them; false, after one error
    /// line, when their template cannot be made.
    bool StartPlayerOptions();
    /// The input devices, fed by the window's events and the `--input` timeline; false for a bad timeline.
    bool InstallInput();
    /// A window when there is a display and the run is not headless; drawing into memory otherwise.
    void InstallDisplay();
    void RunWindowed();
    void RunHeadless();
    /// False, after one error line, when the trace could not be written whole.
    bool FinishTrace();
    bool SaveScreenshot();

    /// False, after one line saying how it ended, when the level did not end as `--expect` said.
    bool EndedAsExpected() const;

    Options m_options;
    LogFile m_logFile;
    std::unique_ptr<platform::Engine> m_engine;
    TraceWriter m_trace;
    PlayTest m_playTest;
    platform::SdlEvents* m_events = nullptr;
    platform::RenderModule* m_render = nullptr;
    int m_framesPlayed = 0;
};

} // namespace app
