/*
 * Feeds JSON text to ParseJson and SceneFile::Build and checks the error text or the objects that
 * result. BuildError handles the failing inputs: it reports the first stage that refuses the text
 * and checks that a refused build leaves no roots. A well-formed scene is read property by
 * property, and loading an unknown scene must name it in the error.
 */
#include "platform/core/engine.h"

#include <nlohmann/json.hpp>
#include "platform/core/data_folder.h"
#include "platform/core/layers.h"
#include "platform/core/scene_file.h"
#include "support/bad_scene_texts.h"
#include "support/engine_test.h"
#include "support/probe.h"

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

TEST_F(SceneFileTest, MissingSceneNamesIt) {
    std::string error;
    EXPECT_EQ(SceneFile::Load("Atlantis", error), nullptr);
    EXPECT_NE(error.find("scene 'Atlantis' not found"), std::string::npos) << error;
}

} // namespace
