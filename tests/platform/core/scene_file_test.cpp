#include "platform/core/engine.h"

#include <nlohmann/json.hpp>
#include "platform/core/data_folder.h"
#include "platform/core/layers.h"
#include "platform/core/scene_file.h"
#include "support/bad_scene_texts.h"
#include "support/engine_test.h"
#include "support/probe.h"
#include "support/scratch_data_folder.h"

namespace {

using namespace platform;

class SceneFileTest : public testing_support::EngineTest {
protected:
    /// Builds `text` as the file "level.json"; answers the error, empty on success.
    std::string BuildError(const std::string& text) {
        Json document;
        std::string error;
        // Text that is not valid JSON stops here, with the parser's error as the answer.
        if (!ParseJson(text, "level.json", document, error)) return error;
        // The roots are local, so whatever a successful build creates is destroyed on return.
        std::vector<std::unique_ptr<GameObject>> roots;
        if (SceneFile::Build(document, "level.json", roots, error)) return {};
        EXPECT_TRUE(roots.empty()) << "a bad file builds nothing";
        return error;
    }
};

TEST_F(SceneFileTest, BadDataGivesOneErrorNamingFileObjectComponentAndField) {
    for (const auto& bad : testing_support::badSceneTexts) {
        const std::string error = BuildError(bad.text);
        // rfind with position 0 matches only at the start, so this tests for a prefix: the message
        // may go on after the expected part.
        EXPECT_EQ(error.rfind(bad.error, 0), 0u) << bad.what << ": " << error;
    }
}

TEST_F(SceneFileTest, ReadsObjectPropertiesAndFieldsWithDefaultsForTheRest) {
    Json document;
    std::string error;
    ASSERT_TRUE(ParseJson(R"({"objects": [{"name": "P", "tag": "Player", "layer": 8, "active": false, "position": [1, 2],
        "rotation": 45, "scale": [-1, 2], "components": [{"type": "Probe", "speed": 2.5, "enabled": false}]}]})", "x", document, error));
    std::vector<std::unique_ptr<GameObject>> roots;
    ASSERT_TRUE(SceneFile::Build(document, "x", roots, error)) << error;
    GameObject& p = *roots.front();
    EXPECT_EQ(p.tag, "Player");
    EXPECT_EQ(Layers::LayerToName(p.layer), "Ground");
    EXPECT_FALSE(p.activeSelf());
    // Position and scale are given as two numbers; the missing z becomes 0 for the position and 1
    // for the scale.
    EXPECT_EQ(p.transform().localPosition(), Vector3(1, 2, 0));
    EXPECT_NEAR(p.transform().localEulerAngles().z, 45.0f, 1e-3f);
    EXPECT_EQ(p.transform().localScale(), Vector3(-1, 2, 1));
    auto* probe = p.GetComponent<testing_support::Probe>();
    EXPECT_FLOAT_EQ(probe->speed, 2.5f);
    EXPECT_EQ(probe->count, 0) << "unlisted fields keep their defaults";
    EXPECT_FALSE(probe->enabled());
}

TEST_F(SceneFileTest, EachComponentEntryOverridesTheTemplatesNextOfItsTypeOrAddsOne) {
    const testing_support::ScratchDataFolder data;
    data.Write("templates/Walker.json", R"({"objects": [{"name": "Walker", "components": [{"type": "Probe", "speed": 1, "count": 4}]}]})");
    Json document;
    std::string error;
    ASSERT_TRUE(ParseJson(R"({"objects": [
        {"name": "A", "template": "Walker", "components": [{"type": "Probe", "speed": 2}, {"type": "Probe", "speed": 3}]},
        {"name": "B", "components": [{"type": "Probe", "speed": 5}, {"type": "Probe", "speed": 6}]}]})", "x", document, error));
    std::vector<std::unique_ptr<GameObject>> roots;
    ASSERT_TRUE(SceneFile::Build(document, "x", roots, error)) << error;
    const auto a = roots[0]->GetComponents<testing_support::Probe>();
    ASSERT_EQ(a.size(), 2u);
    EXPECT_FLOAT_EQ(a[0]->speed, 2.0f);
    EXPECT_EQ(a[0]->count, 4) << "the template's own component, its other fields kept";
    EXPECT_FLOAT_EQ(a[1]->speed, 3.0f);
    EXPECT_EQ(a[1]->count, 0) << "a second one, added";
    const auto b = roots[1]->GetComponents<testing_support::Probe>();
    ASSERT_EQ(b.size(), 2u) << "two entries of one type are two components";
    EXPECT_FLOAT_EQ(b[1]->speed, 6.0f);
}

TEST_F(SceneFileTest, TemplatesThatMultiplyStopTheLoadOnceTheFileWouldPassItsCapOfObjects) {
    // Each template holds two copies of the next: the first makes 2^(depth + 1) - 1 objects.
    const testing_support::ScratchDataFolder data;
    constexpr int depth = 25;
    for (int k = 0; k <= depth; ++k) {
        const std::string name = "Fan" + std::to_string(k);
        const std::string next = R"({"template": "Fan)" + std::to_string(k + 1) + R"("})";
        data.Write("templates/" + name + ".json", R"({"objects": [{"name": ")" + name + R"(", "children": [)" +
                                                      (k < depth ? next + ", " + next : "") + "]}]}");
    }
    data.Write("scenes/Small.json", R"({"objects": [{"template": "Fan15"}, {"template": "Fan15"}]})");
    data.Write("scenes/Huge.json", R"({"objects": [{"template": "Fan0"}]})");
    std::string error;
    ASSERT_NE(SceneFile::Load("Small", error), nullptr) << error;
    EXPECT_EQ(error, "");

    EXPECT_EQ(SceneFile::Load("Huge", error), nullptr);
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    EXPECT_NE(error.find("Huge.json: "), std::string::npos) << error;
    EXPECT_NE(error.find("Fan9.json: object 'Fan9/Fan10': the file makes more than 100000 objects"), std::string::npos) << error;
}

TEST_F(SceneFileTest, MissingSceneNamesIt) {
    std::string error;
    EXPECT_EQ(SceneFile::Load("Atlantis", error), nullptr);
    EXPECT_NE(error.find("scene 'Atlantis' not found"), std::string::npos) << error;
}

} // namespace
