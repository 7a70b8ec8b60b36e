#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/run_executable.h"
#include "support/scratch_data_folder.h"

namespace {

using nlohmann::json;
using testing_support::RunCommand;
using testing_support::RunPlatformer;

/// `platformer --components ...` on the shipped data folder, whose layer names it lists too.
testing_support::RunResult RunComponents(const std::string& arguments) {
    return RunPlatformer("--data " + testing_support::ShippedDataFolder().string() + " --components " + arguments);
}

// Returns a pointer into the list itself, so the parsed document must stay alive while the result
// is used. The result is null when no entry has the name.
const json* Named(const json& list, const std::string& name) {
    for (const json& entry : list)
        if (entry["name"] == name) return &entry;
    return nullptr;
}

TEST(ComponentsReferenceTest, TheFlagDescribesOneTypeOrEveryTypeAsTextOrJson) {
    const auto one = RunComponents("PlayerJump");
    EXPECT_EQ(one.exitCode, 0) << one.output;
    // A search with rfind from position 0 can match only at the very start, so nothing may be
    // printed before the type's heading.
    EXPECT_EQ(one.output.rfind("PlayerJump : Behaviour    [core]\n", 0), 0u) << one.output;
    EXPECT_NE(one.output.find("    jumpCutFactor: number = 1.0\n"), std::string::npos) << one.output;
    EXPECT_NE(one.output.find("    methods: ActivateJump(), AddVelocityToUp(number)\n"), std::string::npos) << one.output;

    const auto all = RunComponents("--json");
    ASSERT_EQ(all.exitCode, 0) << all.output;
    const json description = json::parse(all.output);
    const json* renderer = Named(description["types"], "SpriteRenderer");
    // The assertion ends the test on null, because the lines after it dereference the pointer.
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ((*renderer)["base"], "Renderer");
    EXPECT_EQ((*renderer)["folder"], "platform/render");
    const json* color = Named((*renderer)["fields"], "color");
    ASSERT_NE(color, nullptr);
    EXPECT_EQ((*color)["value"]["kind"], "color");
    EXPECT_EQ((*color)["default"], json::parse("[1.0, 1.0, 1.0, 1.0]"));
    const json* drawMode = Named((*renderer)["fields"], "drawMode");
    ASSERT_NE(drawMode, nullptr);
    EXPECT_EQ((*drawMode)["value"]["kind"], "enumeration");
    EXPECT_EQ((*drawMode)["value"]["values"][0], json::parse(R"({"name": "Simple", "value": 0})"));
    EXPECT_EQ((*drawMode)["default"], "Simple");

    const json* behaviour = Named(description["types"], "Behaviour");
    ASSERT_NE(behaviour, nullptr);
    EXPECT_TRUE((*behaviour)["abstract"]);
    EXPECT_EQ((*Named((*behaviour)["fields"], "enabled"))["default"], true) << "an abstract type's defaults come from a type deriving from it";
    EXPECT_EQ(description["objectMethods"], json::parse(R"([{"name": "SetActive", "argument": "bool"}])"));
    // A layer's number is not its place in the list: Ground is the second entry, at index 1, but
    // has number 8.
    EXPECT_EQ(description["layers"][1], json::parse(R"({"name": "Ground", "number": 8})"));
}

TEST(ComponentsReferenceTest, AnUnknownTypeOrAStrayJsonFlagIsOneErrorLine) {
    const auto unknown = RunComponents("Nope");
    EXPECT_EQ(unknown.exitCode, 2);
    // The whole output is compared, so an extra line or a warning before the message fails the
    // test too.
    EXPECT_EQ(unknown.output, "platformer: no component type is named 'Nope' (see --components)\n");
    const auto stray = RunPlatformer("--json");
    EXPECT_EQ(stray.exitCode, 2);
    EXPECT_EQ(stray.output, "platformer: --json goes with --components\n");
}

TEST(ComponentsReferenceTest, EveryReferenceCarriesTheCommentsOfTheHeaders) {
    const auto text = RunComponents("PlayerJump");
    EXPECT_NE(text.output.find("    jumpForce: number = 0.0\n        The vertical speed a jump gives, units per second.\n"), std::string::npos)
        << text.output;
    EXPECT_NE(text.output.find("    Makes the player character (or a ridden mount) jump"), std::string::npos) << text.output;

    const json description = json::parse(RunComponents("--json").output);
    const json& camera = *Named(description["types"], "CameraMovementInX");
    EXPECT_EQ((*Named(camera["fields"], "limitCamPositionLeft"))["description"], "The level's limits: the view's right (left) edge stays at or inside their x.");
    const json& sounds = *Named(description["types"], "PlayerSoundsManager");
    EXPECT_EQ((*Named(sounds["fields"], "conditionsOfStates"))["value"]["element"]["description"],
              "The player states one sound entry waits for: state k has the value `playWhenIs[k]`.");

    const std::filesystem::path data = testing_support::ShippedDataFolder();
    const json schema = json::parse(std::ifstream(data / "schema/scene.schema.json"));
    EXPECT_EQ(schema["$defs"]["components"]["PlayerJump"]["properties"]["jumpForce"]["description"],
              "The vertical speed a jump gives, units per second. (number)");
    const json project = json::parse(std::ifstream(data / "maps/platformer.tiled-project"));
    const json& jump = *Named(project["propertyTypes"], "PlayerJump");
    EXPECT_EQ((*Named(jump["members"], "jumpForce"))["description"], "The vertical speed a jump gives, units per second.");
}

/// Headers whose comments the reference script reads, and the fields it finds them for.
TEST(ComponentsReferenceTest, EachFieldGetsTheCommentOfItsOwnDeclaration) {
    const testing_support::ScratchDataFolder folder;
    folder.Write("src/base.h", R"(
/// A base of its own.
class Base : public platform::Behaviour {
public:
    /// Inherited.
    float fromBase = 0.0f;
};
)");
    folder.Write("src/thing.h", R"(
/// What a thing is for.
class Thing : public Base {
public:
    /// How it turns.
    PLATFORM_NESTED_ENUM(Turning, Left, Right);

    /// Where the view stops, right (left).
    float limitRight = 0.0f;
    float limitLeft = 0.0f;
    float uncommented = 0.0f;
    Turning turning = Turning::Left;
    /// Kilograms.
    float mass() const { return m_mass; }
    void setMass(float kilograms);
    int afterTheSetter = 0;
    /// The list the data calls "level".
    std::vector<int> listedLevels;

    static void Reflect(platform::Reflection<Thing>& r) { r.Field("level", &Thing::listedLevels); }

private:
    float m_mass = 1.0f;
};
)");
    const json fields = json::array({
        {{"name", "limitRight"}, {"value", {{"kind", "number"}}}},
        {{"name", "limitLeft"}, {"value", {{"kind", "number"}}}},
        {{"name", "uncommented"}, {"value", {{"kind", "number"}}}},
        {{"name", "turning"}, {"value", {{"kind", "enumeration"}, {"name", "Turning"}, {"values", json::array()}}}},
        {{"name", "mass"}, {"value", {{"kind", "number"}}}},
        {{"name", "afterTheSetter"}, {"value", {{"kind", "integer"}}}},
        {{"name", "level"}, {"value", {{"kind", "list"}, {"element", {{"kind", "integer"}}}}}},
        {{"name", "fromBase"}, {"value", {{"kind", "number"}}}},
    });
    const json types = {{"types", {{{"name", "Thing"}, {"base", nullptr}, {"fields", fields}}}}, {"objectMethods", json::array()}, {"layers", json::array()}};
    std::ofstream(folder.root() / "components.json") << types.dump();
    const auto run = RunCommand("cd " + std::string(PLATFORMER_SOURCE_DIR) + "/scripts/reference && /usr/bin/python3 field_descriptions.py " +
                                (folder.root() / "components.json").string() + " " + (folder.root() / "src").string() + " " +
                                (folder.root() / "descriptions.json").string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const json thing = json::parse(std::ifstream(folder.root() / "descriptions.json"))["types"]["Thing"];
    EXPECT_EQ(thing["description"], "What a thing is for.");
    EXPECT_EQ(thing["fields"], json::parse(R"({
        "limitRight": "Where the view stops, right (left).",
        "limitLeft": "Where the view stops, right (left).",
        "turning": "How it turns.",
        "mass": "Kilograms.",
        "level": "The list the data calls \"level\".",
        "fromBase": "Inherited."
    })")) << "no comment for a field without one, nor for one below a function";
}

TEST(ComponentsReferenceTest, TheGeneratedReferenceFilesAreCurrent) {
    // The assignment in front of bash hands the script the path of the executable under test
    // through its environment.
    const auto check = RunCommand("PLATFORMER=" + std::string(PLATFORMER_EXECUTABLE) + " bash " + PLATFORMER_SOURCE_DIR +
                                  "/scripts/generate-reference.sh --check");
    EXPECT_EQ(check.exitCode, 0) << check.output;
}

TEST(ComponentsReferenceTest, EveryShippedSceneAndTemplateFitsTheSchema) {
    const std::filesystem::path data = testing_support::ShippedDataFolder();
    std::string files;
    // Only files directly inside the two folders are taken, and those with another extension are
    // passed over. Each path is added with a leading space, which separates it from the schema
    // path or from the file before it.
    for (const char* folder : {"scenes", "templates"})
        for (const auto& entry : std::filesystem::directory_iterator(data / folder))
            if (entry.path().extension() == ".json") files += " " + entry.path().string();
    // One run of the script gets the schema first and then every collected file, so a single exit
    // code answers for all of them.
    const auto run = RunCommand("/usr/bin/python3 " + std::string(PLATFORMER_SOURCE_DIR) + "/scripts/reference/validate_scenes.py " +
                                (data / "schema" / "scene.schema.json").string() + files);
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

} // namespace
