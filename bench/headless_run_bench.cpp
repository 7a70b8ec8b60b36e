// Whole headless runs of the `platformer` executable, as a player's machine or CI starts them:
// a new process each time, from the dynamic linker to the exit, so that start-up, data loading,
// every frame and the teardown all count.
//
// `BM_HeadlessRun/<level>` plays each catalogued level with its shipped timeline
// (`data/demo/<level>.json`) until ten seconds after its last event, as the level timeline test
// does, so the end panel's frames count too. Its counter `real_time_factor` is the game time the
// run played divided by the wall time it took (game seconds per second). `BM_HeadlessStartUp/<level>`
// is the start-up of the same run alone: the level loaded, no frame played, the process ended.
// Run with `--benchmark_repetitions=5` for medians, on an otherwise idle machine.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr double frameSeconds = 1.0 / 60.0;
/// Frames a run plays after the last event of its timeline: the level is won, the panel is up.
constexpr int framesAfterTheLastEvent = 600;

const fs::path dataFolder = PLATFORMER_DATA_DIR;

/// Runs the executable with `arguments`, its output thrown away; false when it does not exit 0.
bool RunPlatformer(const std::vector<std::string>& arguments) {
    std::vector<std::string> words{PLATFORMER_EXECUTABLE};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (auto& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return false;
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

/// A save folder of the benchmark's own, fresh for each benchmark and gone after it.
class ScratchSaves {
public:
    explicit ScratchSaves(const std::string& name) : m_folder(fs::temp_directory_path() / ("platformer-headless-run-" + name)) {
        fs::remove_all(m_folder);
    }
    ~ScratchSaves() { fs::remove_all(m_folder); }
    std::string path() const { return m_folder.string(); }

private:
    fs::path m_folder;
};

void Measure(benchmark::State& state, const std::vector<std::string>& arguments, const std::string& name, double gameSeconds) {
    const ScratchSaves saves(name);
    std::vector<std::string> run = arguments;
    run.insert(run.end(), {"--headless", "--data", dataFolder.string(), "--save-dir", saves.path()});
    for (auto _ : state) {
        if (!RunPlatformer(run)) {
            state.SkipWithError("the run did not exit with 0");
            return;
        }
    }
    if (gameSeconds > 0) {
        const double played = gameSeconds * static_cast<double>(state.iterations());
        state.counters["real_time_factor"] = benchmark::Counter(played, benchmark::Counter::kIsRate);
    }
}

void BM_HeadlessRun(benchmark::State& state, const std::string& level, int frames) {
    const std::string timeline = (dataFolder / "demo" / (level + ".json")).string();
    Measure(state, {"--scene", level, "--frames", std::to_string(frames), "--input", timeline}, level, frames * frameSeconds);
}

void BM_HeadlessStartUp(benchmark::State& state, const std::string& level) {
    Measure(state, {"--scene", level, "--frames", "0"}, level + "-start-up", 0);
}

int LastFrameOf(const fs::path& timeline) {
    std::ifstream file(timeline);
    return nlohmann::json::parse(file)["events"].back()["frame"].get<int>();
}

/// A `BM_HeadlessRun` and a `BM_HeadlessStartUp` for each level of the catalogue that has a
/// timeline, world after world.
bool RegisterLevelRuns() {
    std::ifstream file(dataFolder / "Data" / "LevelsManager.json");
    const nlohmann::json catalogue = nlohmann::json::parse(file);
    for (const auto& world : catalogue["world"])
        for (const auto& level : world["level"]) {
            const std::string scene = level["sceneName"].get<std::string>();
            const fs::path timeline = dataFolder / "demo" / (scene + ".json");
            if (!fs::exists(timeline)) continue;
            benchmark::RegisterBenchmark(("BM_HeadlessRun/" + scene).c_str(), BM_HeadlessRun, scene,
                                         LastFrameOf(timeline) + framesAfterTheLastEvent)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
            benchmark::RegisterBenchmark(("BM_HeadlessStartUp/" + scene).c_str(), BM_HeadlessStartUp, scene)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
        }
    return true;
}

[[maybe_unused]] const bool levelRunsRegistered = RegisterLevelRuns();

} // namespace
