#pragma once

#include <optional>
#include <string>
#include <vector>

namespace app {

/// What the command line asks of the `platformer` executable.
struct Options {
    bool headless = false;
    bool help = false;
    bool version = false;
    /// List the saved data instead of playing.
    bool listSaves = false;
    /// The save slot `--saves` lists; the one chosen last when none is given.
    std::optional<int> slot;
    /// Describe the component types instead of playing.
    bool listComponents = false;
    /// The one type `--components` describes; empty for all.
    std::string componentType;
    /// `--components` writes JSON rather than text.
    bool json = false;
    float frameSeconds = 1.0f / 60.0f;
    std::optional<int> frames;
    std::string scene;
    /// Where the player starts: "X,Y", or the name of an object to stand at; empty for the scene's place.
    std::string at;
    /// The language shown in this run (a code, "de"); empty for the player's own.
    std::string language;
    /// The data folder; empty to look for it (`FindDataFolder`).
    std::string dataDir;
    std::string saveDir;
    std::optional<unsigned> seed;
    std::string inputFile;
    std::string traceFile;
    std::vector<std::string> watched;
    std::string screenshotFile;
    /// How a headless run must end the level ("won" or "lost"), else it exits with `WrongEnd`.
    std::string expectedEnd;
};

/// Reads the arguments; false with `error` set for a wrong flag or value.
bool ParseOptions(int argc, const char* const* argv, Options& options, std::string& error);
/// Reads the arguments; for a wrong flag or value prints the one error line and returns false.
bool ParseOptionsOrSayWhy(int argc, const char* const* argv, Options& options);

/// The text `--help` prints.
std::string HelpText();

} // namespace app
