/*
 * Compares two judges of scene files: the JSON schema made by the Python generator and the
 * engine's own loader. The fixture describes the registered components, generates a schema from
 * them, and then each test passes the same texts to both sides. Texts the loader refuses must be
 * refused by the schema, apart from two kinds of reference error, and texts the loader accepts
 * must pass the schema. Both scripts run as separate processes, so everything they exchange goes
 * through files in the fixture's temporary folder.
 */
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/components_reference.h"
#include "platform/core/data_folder.h"
#include "platform/core/scene_file.h"
#include "platform/physics/physics_settings.h"
#include "support/bad_scene_texts.h"
#include "support/engine_test.h"
#include "support/run_executable.h"
#include "support/temp_folder.h"

namespace {

using platform::Json;

/// The scene schema of the registry the tests see (the game's components and `Probe`) and the
/// fixtures' data folder, made by the generator the shipped schema comes from.
class SceneSchemaTest : public testing_support::EngineTest {
protected:
    SceneSchemaTest() {
        platform::PhysicsSettings::Load();
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the generator reads it.
        std::ofstream(folder / "components.json") << app::DescribeComponents().dump();
        const auto made = testing_support::RunCommand(Python("scene_schema.py") + " " + (folder / "components.json").string() + " " +
                                                      PLATFORMER_FIXTURES_DIR + " " + (folder / "scene.schema.json").string());
        // An EXPECT and not an ASSERT, because GoogleTest's fatal assertions cannot be used in a
        // constructor.
        EXPECT_EQ(made.exitCode, 0) << made.output;
    }

    static std::string Python(const std::string& script) { return "/usr/bin/python3 " + std::string(PLATFORMER_SOURCE_DIR) + "/scripts/reference/" + script; }

    /// What the schema says of each text, as an editor shows it: "ok" or where and why it is refused.
    std::vector<std::string> SchemaVerdicts(const std::vector<std::string>& texts) const {
        // All files go to the validator in a single run, and its output lines are matched to the
        // texts by order alone.
        std::string files;
        for (size_t i = 0; i < texts.size(); ++i) {
            const auto path = folder / ("case" + std::to_string(i) + ".json");
            std::ofstream(path) << texts[i];
            files += " " + path.string();
        }
        const auto run = testing_support::RunCommand(Python("validate_scenes.py") + " " + (folder / "scene.schema.json").string() + files);
        std::vector<std::string> verdicts;
        std::istringstream lines(run.output);
        // Keeps what follows the file name: `.json: ` is 7 characters long, so a line ending in
        // `case0.json: ok` becomes `ok`.
        for (std::string line; std::getline(lines, line);) verdicts.push_back(line.substr(line.find(".json: ") + 7));
        EXPECT_EQ(verdicts.size(), texts.size()) << run.output;
        // Callers index the verdicts by text number. After a count mismatch, already reported
        // above, this fills the gap with empty strings so that the indexing stays in range.
        verdicts.resize(texts.size());
        return verdicts;
    }

    /// The loader's error for `text`, empty when it builds.
    static std::string LoaderError(const std::string& text) {
        Json document;
        std::string error;
        // A text can fail at either of two stages, as JSON here or as a scene in Build. The
        // objects built belong to `roots` and are destroyed on return.
        if (!platform::ParseJson(text, "level.json", document, error)) return error;
        std::vector<std::unique_ptr<platform::GameObject>> roots;
        platform::SceneFile::Build(document, "level.json", roots, error);
        return error;
    }

    testing_support::TempFolder folder;
};

TEST_F(SceneSchemaTest, TheSchemaRefusesTheFilesTheLoaderRefuses) {
    // A schema sees the shape of one file; where a path leads, and what stands there, only the loader knows.
    const std::set<std::string> beyondASchema = {"dangling reference", "reference of the wrong type"};
    // `cases`, `texts` and `verdicts` share one index. Skipped entries are left out of all three,
    // so an index here may differ from the one in badSceneTexts: if entry 2 is skipped, entry 3
    // becomes case 2.
    std::vector<const testing_support::BadSceneText*> cases;
    std::vector<std::string> texts;
    for (const auto& bad : testing_support::badSceneTexts) {
        if (beyondASchema.count(bad.what)) continue;
        cases.push_back(&bad);
        texts.push_back(bad.text);
    }
    const auto verdicts = SchemaVerdicts(texts);
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i]->what);
        // The loader is checked as well, so a text that it has come to accept fails here instead
        // of leaving the schema stricter than the loader.
        EXPECT_FALSE(LoaderError(cases[i]->text).empty());
        EXPECT_NE(verdicts[i], "ok");
    }
}

TEST_F(SceneSchemaTest, TheSchemaAcceptsTheFilesTheLoaderAccepts) {
    // Each text packs several accepted spellings together: a layer by name and by number, a
    // rotation as three numbers and as one, and references as a path, a template or null. A new
    // spelling in the loader belongs here too, so that the schema is held to it.
    const std::vector<std::string> texts = {
        R"({"$schema": "../schema/scene.schema.json", "objects": [{"name": "P", "tag": "Player", "layer": "Phantoms", "active": false,
            "position": [1, 2], "rotation": [0, 0, 45], "scale": [-1, 2, 1], "children": [{"name": "C", "layer": 30, "rotation": 90}],
            "components": [{"type": "Probe", "enabled": false, "count": 3, "speed": 2.5, "label": "x", "numbers": [1, 2],
                            "target": "P/C", "partner": "P", "prefab": {"template": "Coin"}}]}]})",
        R"({"objects": [{"name": "Coin 2", "template": "Coin", "position": [6, 2, 0], "components": [{"type": "Probe", "target": null}]}]})",
        R"({"objects": [{"name": "S", "components": [{"type": "SpriteRenderer", "color": "#ff000080", "drawMode": "Simple", "size": [2, 1]},
            {"type": "Rigidbody2D", "bodyType": 1}]}]})",
        R"({"objects": [{"name": "B", "components": [{"type": "Button", "onClick": [{"target": "B", "component": "GameObject",
            "method": "SetActive", "argument": false}]}]}]})",
    };
    const auto verdicts = SchemaVerdicts(texts);
    for (size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(texts[i]);
        EXPECT_EQ(LoaderError(texts[i]), "");
        EXPECT_EQ(verdicts[i], "ok");
    }
}

} // namespace
