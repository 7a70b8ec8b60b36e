#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/run_executable.h"
#include "support/scratch_data_folder.h"
#include "support/temp_folder.h"

namespace {

using testing_support::RunPlatformer;
using testing_support::RunResult;
using testing_support::TempFolder;

/// A file of a data folder: where it goes and what it holds.
struct DataFile {
    std::string path;
    std::string text;
};

/// `count` lists inside each other around `inner`.
std::string NestedLists(int count, const std::string& inner = "0") { return std::string(count, '[') + inner + std::string(count, ']'); }

/// An object with `depth` generations of one child each.
std::string NestedChildren(int depth) {
    // Depth 1 gives {"name": "N", "children": [{"name": "Leaf"}]}. Each generation opens an object
    // and a list, so it adds two levels of nesting: 30000 generations are 60000 levels before the
    // leaf.
    std::string object;
    for (int i = 0; i < depth; ++i) object += R"({"name": "N", "children": [)";
    object += R"({"name": "Leaf"})";
    for (int i = 0; i < depth; ++i) object += "]}";
    return object;
}

/// A scene "Start" of the given top objects.
DataFile StartScene(const std::string& objects) { return {"scenes/Start.json", R"({"objects": [)" + objects + "]}"}; }

/// A game whose first scene is "Start" (empty unless `files` give one), with `files` on top.
class ScratchGame {
public:
    // The order matters: Write truncates a file that is already there, so a case that brings its
    // own settings/game.json or scenes/Start.json replaces the default written before it.
    explicit ScratchGame(const std::vector<DataFile>& files) {
        Write({"settings/game.json", R"({"firstScene": "Start", "scenes": [], "advertisingGameId": "test-game"})"});
        Write(StartScene(""));
        for (const DataFile& file : files) Write(file);
    }

    void Write(const DataFile& file) const {
        const auto path = m_data / file.path;
        std::filesystem::create_directories(path.parent_path());
        // Binary mode keeps the bytes as given, and the temporary stream closes at the end of the
        // statement, so the file is complete before Run starts the game.
        std::ofstream(path, std::ios::binary) << file.text;
    }

    // The caller's arguments go last, after this call's own --data and --save-dir, so a flag given
    // there can repeat one of these.
    RunResult Run(const std::string& arguments = "") const {
        return RunPlatformer("--headless --frames 2 --data " + m_data.path().string() + " --save-dir " + m_saves.path().string() + " " +
                             arguments);
    }

    const std::filesystem::path& data() const { return m_data.path(); }

private:
    TempFolder m_data;
    TempFolder m_saves;
};

// Counts line ends, not pieces of text: "a\nb" gives 1, and an unfinished last line adds nothing.
size_t LineCount(const std::string& output) {
    size_t lines = 0;
    for (char c : output) lines += c == '\n';
    return lines;
}

// One row of a table: `what` labels a failure, `files` go over the default game (none leaves it as
// it is), and `message` is a fragment the output has to contain, not the whole line.
struct Refused {
    const char* what;
    std::vector<DataFile> files;
    /// Extra flags; TIMELINE stands for the file "timeline.json" of the data folder.
    std::string arguments;
    std::string message;
};

/// Each case stops the game before its first frame with exactly one line and exit code 2.
void ExpectOneLineAndExitTwo(const std::vector<Refused>& cases) {
    for (const Refused& c : cases) {
        SCOPED_TRACE(c.what);
        const ScratchGame game(c.files);
        std::string arguments = c.arguments;
        // The folder's path is known only once the game above exists, so the tables carry a
        // placeholder of 8 characters. In "--input TIMELINE" it is found at index 8 and replaced
        // by the full path; arguments without it stay unchanged.
        if (const auto at = arguments.find("TIMELINE"); at != std::string::npos)
            arguments.replace(at, 8, (game.data() / "timeline.json").string());
        const RunResult run = game.Run(arguments);
        EXPECT_EQ(run.exitCode, 2) << run.output;
        EXPECT_EQ(LineCount(run.output), 1u) << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    }
}

TEST(HostileDataTest, NumbersBeyondADoubleInAnyFileAreOneLineAndExitTwo) {
    ExpectOneLineAndExitTwo({
        {"in a scene", {StartScene(R"({"name": "P", "position": [0, 1e999]})")}, "",
         "Start.json: number out of range at line 1, column "},
        {"in a component field",
         {StartScene(R"({"name": "P", "components": [{"type": "Rigidbody2D",
            "mass": 99E9999}]})")},
         "",
         "Start.json: number out of range at line 2"},
        {"in an input timeline", {{"timeline.json", R"({"events": [{"frame": 1e999}]})"}}, "--input TIMELINE",
         "timeline.json: number out of range"},
        {"in the physics settings", {{"settings/physics.json", R"({"gravity": [0, -1e999]})"}}, "", "physics.json: number out of range"},
        {"in the input settings", {{"settings/input.json", R"({"joystickDeadZone": 1e400})"}}, "", "input.json: number out of range"},
    });
}

// These numbers all fit a double but not the field they are meant for. A float ends near 3.4e38,
// so 1e39 is just too large. 4294967297 is 2^32 + 1 and would become a valid joystick 1 if it were
// cut to 32 bits; 4294967296 would likewise turn into layer 0. The expected messages show that the
// range is checked before such a loss.
TEST(HostileDataTest, NumbersBeyondTheirFieldAreOneLineAndExitTwo) {
    ExpectOneLineAndExitTwo({
        {"a position beyond a float", {StartScene(R"({"name": "P", "position": [0, 1e39]})")}, "",
         "object 'P', field 'position': expected a number of at most"},
        {"a position of 1e308", {StartScene(R"({"name": "P", "components": [{"type": "Rigidbody2D"}], "position": [1e308, 0]})")}, "",
         "object 'P', field 'position': expected a number of at most"},
        {"a joystick number past 32 bits", {{"timeline.json", R"({"events": [{"frame": 1, "joystick": 4294967297, "press": "A"}]})"}},
         "--input TIMELINE", "field 'events[0].joystick': expected a joystick number from 1 to"},
        {"a whole number past its field", {StartScene(R"({"name": "P", "layer": 4294967296})")}, "", "object 'P', field 'layer'"},
    });
}

// The limit is 256 levels. The 300 lists go only a little past it, while the very deep cases would
// strain a reader that calls itself once per level. Scene, timeline and settings files are each
// tried, since all of them have to keep the limit.
TEST(HostileDataTest, NestingPastItsLimitIsOneLineAndExitTwo) {
    ExpectOneLineAndExitTwo({
        {"lists in a field", {StartScene(R"({"name": "P", "position": )" + NestedLists(100000) + "}")}, "",
         "Start.json: lists and objects nested deeper than 256 levels"},
        {"children in a scene", {StartScene(NestedChildren(30000))}, "", "Start.json: lists and objects nested deeper than 256 levels"},
        {"lists in a timeline", {{"timeline.json", NestedLists(100000)}}, "--input TIMELINE", "timeline.json: lists and objects nested deeper"},
        {"lists in a settings file", {{"settings/sorting_layers.json", NestedLists(300, "\"Back\"")}}, "",
         "sorting_layers.json: lists and objects nested deeper"},
    });
}

// The first text has a comma before its closing brace, which JSON does not allow; the second lacks
// the closing brace and replaces the default game.json.
TEST(HostileDataTest, SettingsFilesThatDoNotReadStopTheGame) {
    ExpectOneLineAndExitTwo({
        {"a syntax error in the physics settings", {{"settings/physics.json", "{\"gravity\": [0, -9.81],}"}}, "",
         "physics.json: syntax error at line 1"},
        {"a syntax error in the game settings", {{"settings/game.json", "{\"firstScene\": \"Start\""}}, "", "game.json: syntax error"},
    });
}

// Run has already passed a usable --save-dir when the empty one follows, so the second row also
// shows that an earlier good value does not hide a later empty one.
TEST(HostileDataTest, EmptyFlagValuesAreRefused) {
    ExpectOneLineAndExitTwo({
        {"--scene ''", {}, "--scene ''", "--scene needs a value, not ''"},
        {"--save-dir ''", {}, "--save-dir ''", "--save-dir needs a value, not ''"},
    });
}

TEST(HostileDataTest, AFolderThatCannotBeReadIsOneLineAndExitTwo) {
    const ScratchGame game({});
    // A folder that leads back to itself cannot be looked into, whoever runs the game.
    std::filesystem::remove_all(game.data() / "settings");
    // The relative target is resolved from the folder that holds the link, so the link names
    // itself and following it never ends. The real folder has to be removed first, because a link
    // cannot be created over an existing name.
    std::filesystem::create_directory_symlink("settings", game.data() / "settings");
    const RunResult run = game.Run();
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_EQ(LineCount(run.output), 1u) << run.output;
    EXPECT_NE(run.output.find("settings: cannot be read"), std::string::npos) << run.output;
}

TEST(HostileDataTest, FilesThatAreNotRegularOrPassTheirCapAreOneLineAndExitTwo) {
    struct Case {
        const char* what;
        std::function<void(const ScratchGame&)> prepare;
        /// DATA stands for the data folder.
        std::string arguments;
        std::string message;
    };
    const auto replaceStart = [](const ScratchGame& game) {
        std::filesystem::remove(game.data() / "scenes/Start.json");
        return game.data() / "scenes/Start.json";
    };
    const Case cases[] = {
        {"a scene linked to an endless device",
         [&](const ScratchGame& game) { std::filesystem::create_symlink("/dev/zero", replaceStart(game)); }, "",
         "Start.json: is not a regular file"},
        {"a folder where a scene belongs", [&](const ScratchGame& game) { std::filesystem::create_directory(replaceStart(game)); }, "",
         "Start.json: is a folder, not a file"},
        {"a scene past the cap of a data file",
         [&](const ScratchGame& game) {
             std::ofstream(replaceStart(game)) << R"({"objects": [])" << std::string((std::size_t{16} << 20) + 1, ' ') << "}";
         },
         "", "Start.json: 16777232 bytes, more than the 16 MiB a data file may hold"},
        {"a timeline from an endless device", [](const ScratchGame&) {}, "--input /dev/zero", "/dev/zero: is not a regular file"},
        {"a timeline that is a folder", [](const ScratchGame&) {}, "--input DATA", ": is a folder, not a file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ScratchGame game({});
        c.prepare(game);
        std::string arguments = c.arguments;
        if (const auto at = arguments.find("DATA"); at != std::string::npos) arguments.replace(at, 4, game.data().string());
        const RunResult run = game.Run(arguments);
        EXPECT_EQ(run.exitCode, 2) << run.output;
        EXPECT_EQ(LineCount(run.output), 1u) << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    }
}

TEST(HostileDataTest, AnImageOrASoundLinkedToADeviceIsOneErrorAndTheGamePlaysOn) {
    const ScratchGame game({StartScene(R"({"name": "Blob", "components": [{"type": "SpriteRenderer", "sprite": "blob"}]},
                                          {"name": "Beeper", "components": [{"type": "AudioSource", "clip": "beep"}]})")});
    std::filesystem::create_directories(game.data() / "sprites");
    std::filesystem::create_directories(game.data() / "sounds");
    std::filesystem::create_symlink("/dev/zero", game.data() / "sprites/blob.png");
    std::filesystem::create_symlink("/dev/zero", game.data() / "sounds/beep.wav");
    const RunResult run = game.Run();
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("sprites/blob.png: is not a regular file"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("sounds/beep.wav: is not a regular file"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("0 warnings, 2 errors"), std::string::npos) << run.output;
}

TEST(HostileDataTest, ABrokenPictureIsOneErrorLineThatHoldsWhatItsDecoderSaid) {
    const ScratchGame game({StartScene(R"({"name": "Blob", "components": [{"type": "SpriteRenderer", "sprite": "blob"}]})")});
    std::ifstream shipped(testing_support::ShippedDataFolder() / "sprites/ground.png", std::ios::binary);
    std::string picture((std::istreambuf_iterator<char>(shipped)), std::istreambuf_iterator<char>());
    ASSERT_GT(picture.size(), 40u);
    picture[40] = static_cast<char>(~picture[40]);  // inside the first chunk after the header
    game.Write({"sprites/blob.png", picture});
    const RunResult run = game.Run();
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(LineCount(run.output.substr(0, run.output.find("platformer: ran"))), 1u) << run.output;
    EXPECT_NE(run.output.find("sprites/blob.png: cannot read the image ("), std::string::npos) << run.output;
    EXPECT_EQ(run.output.rfind("libpng", 0), std::string::npos) << "no line of the decoder's own: " << run.output;
}

TEST(HostileDataTest, AFileWhereAFolderBelongsIsOneLineAndExitTwo) {
    const ScratchGame game({});
    const std::string file = (game.data() / "settings/game.json").string();
    for (const auto& [arguments, message] : {std::pair{"--headless --data " + file, "the data folder '" + file + "' is not a folder"},
                                             std::pair{"--saves --save-dir " + file, "the save folder '" + file + "' is not a folder"}}) {
        const RunResult run = RunPlatformer(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments << "\n" << run.output;
        EXPECT_EQ(LineCount(run.output), 1u) << arguments << "\n" << run.output;
        EXPECT_NE(run.output.find(message), std::string::npos) << arguments << "\n" << run.output;
    }
}

TEST(HostileDataTest, ABadEntryOfTheGameSettingsIsOneLineHoweverManyReadThem) {
    const ScratchGame game({
        {"settings/game.json", R"({"firstScene": "Start", "scenes": [], "advertisingGameId": "test-game", "colour": "red"})"},
        StartScene(R"({"name": "Play", "components": [{"type": "LoadSceneButton"}]}, {"name": "Shop", "components": [{"type": "LoadSceneButton"}]})"),
    });
    const RunResult run = game.Run("--scene Start");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    const std::string line = "game.json, field 'colour': unknown field";
    const auto first = run.output.find(line);
    ASSERT_NE(first, std::string::npos) << run.output;
    EXPECT_EQ(run.output.find(line, first + 1), std::string::npos) << run.output;
}

TEST(HostileDataTest, AFrameTimePastTheFrameCapIsAWarningThatSaysWhatAFrameCounts) {
    const ScratchGame game({});
    const RunResult run = game.Run("--dt 0.5");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("[warning] --dt 0.5 is longer than a frame may count: each frame counts 0.33333334 s of game time"),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("ran 2 frames (0.67 s of game time)"), std::string::npos) << run.output;
}

TEST(HostileDataTest, ErrorLinesShowLineBreaksAndNulsInNamesAsEscapes) {
    // In a raw string the backslashes reach the file as JSON escapes, and reading them yields a
    // real line break and a real NUL in the name. The unknown layer is the error that gets this
    // name printed; an unescaped line break would make two lines and fail the count below.
    const ScratchGame game({StartScene(R"({"name": "Two\nLines\u0000Cut", "layer": "Lava"})")});
    const RunResult run = game.Run();
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_EQ(LineCount(run.output), 1u) << run.output;
    EXPECT_NE(run.output.find(R"(object 'Two\nLines\0Cut', field 'layer': no layer is named "Lava")"), std::string::npos) << run.output;
}

TEST(HostileDataTest, AssetNamesThatWouldLeaveTheDataFolderAreRefused) {
    struct Case {
        const char* what;
        std::string objects;
        std::string message;
    };
    // Longer than a path may be, so that even asking whether the file is there fails.
    const std::string longName(5000, 'n');
    // This and the next four strings stop inside an open JSON string. Each case adds the asset
    // name and then the closing quote and brackets, which are more for the font, since its Text
    // sits on a child of the Canvas.
    const std::string sprite = R"({"name": "P", "components": [{"type": "SpriteRenderer", "sprite": ")";
    const std::string controller = R"({"name": "P", "components": [{"type": "Animator", "controller": ")";
    const std::string clip = R"({"name": "P", "components": [{"type": "AudioSource", "clip": ")";
    const std::string font = R"({"name": "UI", "components": [{"type": "Canvas"}], "children": [{"name": "Label", "components": [
        {"type": "Text", "text": "hi", "font": ")";
    const std::string templateOf = R"({"name": "P", "template": ")";
    const Case cases[] = {
        {"a sprite with a NUL", sprite + R"(../../etc/passwd\u0000.png"}]})",
         R"(Start.json: object 'P', component 'SpriteRenderer', field 'sprite': sprite '../../etc/passwd\0.png' not found: picture name "../../etc/passwd\0.png" does not name a file inside the data folder: it holds a control character)"},
        {"a sprite up the tree", sprite + R"(../outside"}]})", "field 'sprite': sprite '../outside' not found: picture name \"../outside\" does not name a file inside the data folder: it has a \"..\" step"},
        {"a sprite at an absolute path", sprite + R"(/etc/passwd"}]})", "it is an absolute path"},
        {"a sprite with a long name", sprite + longName + R"("}]})", "File name too long)"},
        {"an animation controller up the tree", controller + R"(../outside"}]})",
         "field 'controller': animation controller name \"../outside\" does not name a file inside the data folder"},
        {"an animation controller with a long name", controller + longName + R"("}]})", "File name too long)"},
        {"a clip up the tree", clip + R"(../outside.json"}]})", "the clip name \"../outside.json\" does not name a file inside the data folder"},
        {"a clip with a long name", clip + longName + R"("}]})", "there is no clip named"},
        {"a template up the tree", templateOf + R"(../outside"})", "object 'P': template name \"../outside\" does not name a file"},
        {"a template with a long name", templateOf + longName + R"("})", "File name too long)"},
        {"a font up the tree", font + R"(../outside"}]}]})", "font name \"../outside\" does not name a file inside the data folder"},
        {"a font with a long name", font + longName + R"("}]}]})", "File name too long)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // What the names would reach if they were followed: a readable file of each kind.
        const ScratchGame game({StartScene(c.objects), {"outside.json", R"({"objects": [{"name": "Outside"}]})"}});
        // A screenshot has the frame drawn, and with it the text in its font.
        const RunResult run = game.Run("--screenshot " + (game.data() / "shot.png").string());
        // Both endings are accepted because the rows differ in kind of asset, and only the message
        // is fixed for each. Any other code, such as one from a crash, fails.
        EXPECT_TRUE(run.exitCode == 0 || run.exitCode == 2) << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    }
}

TEST(HostileDataTest, SecureStoreKeysOutsideTheirFormAreOneLineEach) {
    const TempFolder data;
    const TempFolder saves;
    std::filesystem::copy(testing_support::ShippedDataFolder(), data.path(), std::filesystem::copy_options::recursive);
    const auto settingsFile = data / "settings" / "game.json";
    nlohmann::json settings = nlohmann::json::parse(std::ifstream(settingsFile));
    settings["secureStore"]["cryptoKey"] = "5B9E2D";
    settings["secureStore"]["defaultKey"] = "738";
    std::ofstream(settingsFile) << settings.dump();
    for (const char* flags : {"--headless --scene World1-Level1 --frames 2", "--saves"}) {
        SCOPED_TRACE(flags);
        const RunResult run = RunPlatformer(std::string(flags) + " --data " + data.path().string() + " --save-dir " + saves.path().string());
        size_t keyLines = 0;
        for (size_t at = run.output.find("secureStore."); at != std::string::npos; at = run.output.find("secureStore.", at + 1)) ++keyLines;
        EXPECT_EQ(keyLines, 2u) << run.output;
        EXPECT_NE(run.output.find("field 'secureStore.cryptoKey': expected six lower-case hexadecimal characters"), std::string::npos)
            << run.output;
        EXPECT_NE(run.output.find("field 'secureStore.defaultKey': expected four digits"), std::string::npos) << run.output;
    }
}

} // namespace
