#include "app/options.h"

#include <optional>
#include <string_view>

#include "app/error_line.h"
#include "platform/core/close_names.h"
#include "platform/core/number_text.h"

namespace app {

namespace {

// Plain text apart from the parser: a flag added to the chain in ParseOptions has to be added here
// by hand.
constexpr const char* help = R"(platformer: a side-view platform game

Usage: platformer [flags]

  --headless          run without a window at a fixed frame time, then exit
  --frames N          frames to run (headless default: the demo's length; a window
                      otherwise runs until it is closed)
  --dt SECONDS        frame time of a headless run (default 1/60)
  --scene NAME        start in scene NAME (data/scenes/NAME.json or data/maps/NAME.tmj)
  --at X,Y | NAME     start with the player at X,Y, or standing at the object NAME
  --language CODE     show the texts in language CODE (data/strings/CODE.json) for
                      this run, whatever the player chose
  --data DIR          read the game's data from DIR (default: the data folder next to
                      the executable, else the installed one)
  --save-dir DIR      keep the saves in DIR
  --saves             list the saved data (plain entries, secure records decoded), then exit
  --slot N            with --saves: list save slot N (default: the slot chosen last)
  --components [TYPE] describe every component type (or TYPE): base, fields with their
                      value types and defaults, methods UI events can call; then exit
  --json              with --components: write JSON instead of text
  --seed N            seed the random numbers
  --input FILE        play the scripted input timeline in FILE
  --trace FILE        write one JSON object per frame to FILE
  --watch NAME        add the object NAME to the trace (repeatable)
  --screenshot FILE   write the last frame as a PNG image
  --expect won|lost   a headless run exits with code 3 unless the level ended so
  --version           print the game's version
  --help              show this text

A flag's value may also follow it after '=': --scene=Starter.
)";

/// The flags the help text lists.
std::vector<std::string> FlagNames() {
    std::vector<std::string> flags;
    const std::string_view text = help;
    for (size_t at = text.find("  --"); at != std::string_view::npos; at = text.find("  --", at + 1)) {
        const size_t start = at + 2;
        flags.emplace_back(text.substr(start, text.find_first_of(" \n", start) - start));
    }
    return flags;
}

} // namespace

std::string HelpText() { return help; }

bool ParseOptions(int argc, const char* const* argv, Options& options, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string_view flag = argv[i];
        // "--flag=value" is "--flag value".
        std::optional<std::string> attached;
        if (const size_t equals = flag.find('='); flag.starts_with("--") && equals != std::string_view::npos) {
            attached = std::string(flag.substr(equals + 1));
            flag = flag.substr(0, equals);
        }
        bool tookValue = false;
        auto value = [&](std::string& out) {
            tookValue = true;
            if (attached) {
                out = *attached;
            } else if (i + 1 >= argc) {
                error = std::string(flag) + " needs a value";
                return false;
            } else {
                out = argv[++i];
            }
            if (out.empty()) {
                error = std::string(flag) + " needs a value, not ''";
                return false;
            }
            return true;
        };
        std::string text;
        if (flag == "--headless") {
            options.headless = true;
        } else if (flag == "--saves") {
            options.listSaves = true;
        } else if (flag == "--components") {
            options.listComponents = true;
            if (attached) {
                if (!value(options.componentType)) return false;
            } else if (i + 1 < argc && std::string_view(argv[i + 1]).rfind("--", 0) != 0) {
                options.componentType = argv[++i];
            }
        } else if (flag == "--json") {
            options.json = true;
        } else if (flag == "--help" || flag == "-h") {
            options.help = true;
        } else if (flag == "--version") {
            options.version = true;
        } else if (flag == "--expect") {
            if (!value(options.expectedEnd)) return false;
            if (options.expectedEnd != "won" && options.expectedEnd != "lost") {
                error = "--expect needs won or lost, not '" + options.expectedEnd + "'";
                return false;
            }
        } else if (flag == "--frames") {
            int frames = 0;
            if (!value(text)) return false;
            if (!platform::ParseNumber(text, frames) || frames < 0) {
                error = "--frames needs a whole number of frames, not '" + text + "'";
                return false;
            }
            options.frames = frames;
        } else if (flag == "--dt") {
            float seconds = 0;
            if (!value(text)) return false;
            if (!platform::ParseNumber(text, seconds) || !(seconds >= 0.0f) || seconds > 1.0f) {
                error = "--dt needs a frame time in seconds from 0 to 1, not '" + text + "'";
                return false;
            }
            options.frameSeconds = seconds;
        } else if (flag == "--slot") {
            int slot = 0;
            if (!value(text)) return false;
            if (!platform::ParseNumber(text, slot) || slot < 1) {
                error = "--slot needs a save slot number from 1, not '" + text + "'";
                return false;
            }
            options.slot = slot;
        } else if (flag == "--seed") {
            uint32_t seed = 0;
            if (!value(text)) return false;
            if (!platform::ParseNumber(text, seed)) {
                error = "--seed needs a whole number, not '" + text + "'";
                return false;
            }
            options.seed = seed;
        } else if (flag == "--scene") {
            if (!value(options.scene)) return false;
        } else if (flag == "--language") {
            if (!value(options.language)) return false;
        } else if (flag == "--at") {
            if (!value(options.at)) return false;
        } else if (flag == "--data") {
            if (!value(options.dataDir)) return false;
        } else if (flag == "--save-dir") {
            if (!value(options.saveDir)) return false;
        } else if (flag == "--input") {
            if (!value(options.inputFile)) return false;
        } else if (flag == "--trace") {
            if (!value(options.traceFile)) return false;
        } else if (flag == "--watch") {
            if (!value(text)) return false;
            options.watched.push_back(text);
        } else if (flag == "--screenshot") {
            if (!value(options.screenshotFile)) return false;
        } else {
            error = "unknown flag '" + std::string(flag) + "' (see --help)" + platform::DidYouMean(flag, FlagNames());
            return false;
        }
        if (attached && !tookValue) {
            error = std::string(flag) + " takes no value";
            return false;
        }
    }
    if (options.slot && !options.listSaves) {
        error = "--slot goes with --saves";
        return false;
    }
    if (options.json && !options.listComponents) {
        error = "--json goes with --components";
        return false;
    }
    return true;
}

bool ParseOptionsOrSayWhy(int argc, const char* const* argv, Options& options) {
    std::string error;
    if (ParseOptions(argc, argv, options, error)) return true;
    PrintError(error);
    return false;
}

} // namespace app
