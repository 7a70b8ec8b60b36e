#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/player.h"
#include "life/enemy_life_manager.h"
#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/scene_file.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/image.h"
#include "support/shipped_level_test.h"

namespace {

using nlohmann::json;
using platform::GameObject;

int ObjectsIn(const GameObject& object) {
    int count = 1;
    for (int i = 0; i < object.transform().childCount(); ++i) count += ObjectsIn(object.transform().GetChild(i)->gameObject());
    return count;
}

std::vector<GameObject*> ChildrenNamed(const GameObject& object, const std::string& name) {
    std::vector<GameObject*> found;
    for (int i = 0; i < object.transform().childCount(); ++i)
        if (GameObject& child = object.transform().GetChild(i)->gameObject(); child.name == name) found.push_back(&child);
    return found;
}

/// Scene entries that list children of the shipped templates' instances.
class TemplateChildrenTest : public testing_support::ShippedLevelTest {
protected:
    /// Builds one instance of `templateName` with `children` listed; nullptr with `error` set.
    std::unique_ptr<GameObject> Instance(const std::string& templateName, json children) {
        const json document = {{"objects", json::array({{{"name", templateName}, {"template", templateName}, {"children", std::move(children)}}})}};
        std::vector<std::unique_ptr<GameObject>> roots;
        if (!platform::SceneFile::Build(document, "level.json", roots, error)) return nullptr;
        return std::move(roots.front());
    }

    std::unique_ptr<GameObject> Plain(const std::string& templateName) { return Instance(templateName, json::array()); }

    std::string error;
};

TEST_F(TemplateChildrenTest, AChildNamedAsTheTemplatesOverridesItAndANewNameAddsOne) {
    const int templateObjects = ObjectsIn(*Plain("Beetle"));
    const auto beetle = Instance("Beetle", json::parse(R"([
        {"name": "Body", "position": [0, 0.5], "components": [{"type": "SpriteRenderer", "color": "#ff0000"}]},
        {"name": "Hat", "position": [0, 1]}
    ])"));
    ASSERT_NE(beetle, nullptr) << error;
    EXPECT_EQ(ObjectsIn(*beetle), templateObjects + 1) << "Body changed in place, Hat added";

    const auto bodies = ChildrenNamed(*beetle, "Body");
    ASSERT_EQ(bodies.size(), 1u);
    const auto* sprite = bodies[0]->GetComponent<platform::SpriteRenderer>();
    EXPECT_EQ(sprite->color, (platform::Color{1, 0, 0, 1})) << "the listed field";
    EXPECT_EQ(sprite->sprite->name(), "enemies:beetle0") << "the template's other fields stay";
    EXPECT_NE(bodies[0]->GetComponent<platform::Animator>(), nullptr) << "and its other components";
    EXPECT_FLOAT_EQ(bodies[0]->transform().localPosition().y, 0.5f);
    EXPECT_EQ(bodies[0]->GetComponents<platform::SpriteRenderer>().size(), 1u);
    EXPECT_EQ(ChildrenNamed(*beetle, "Hat").size(), 1u);
}

TEST_F(TemplateChildrenTest, GrandchildrenOverrideThroughTheirParentsAndTheTemplatesReferencesStay) {
    const int templateObjects = ObjectsIn(*Plain("Beetle"));
    const auto beetle = Instance("Beetle", json::parse(R"([
        {"name": "UIOfLifeOfMonster", "children": [{"name": "Bar", "children": [{"name": "Fill", "components": [{"type": "Image", "color": "#00ff00"}]}]}]}
    ])"));
    ASSERT_NE(beetle, nullptr) << error;
    EXPECT_EQ(ObjectsIn(*beetle), templateObjects);
    const platform::Image* filler = beetle->GetComponent<EnemyLifeManager>()->healthFiller.get();
    ASSERT_NE(filler, nullptr);
    EXPECT_EQ(filler->color, (platform::Color{0, 1, 0, 1})) << "the life manager fills the bar the level recoloured";
}

TEST_F(TemplateChildrenTest, EntriesOfARepeatedNameTakeTheTemplatesChildrenOfThatNameInTurn) {
    // The Player template holds three inactive characters, each a child named "Player".
    const int templateObjects = ObjectsIn(*Plain("Player"));
    const auto player = Instance("Player", json::parse(R"([
        {"name": "Player", "components": [{"type": "Player", "playerIdentification": 7}]},
        {"name": "Player", "active": true},
        {"name": "Player"},
        {"name": "Player", "components": [{"type": "Player", "playerIdentification": 9}]}
    ])"));
    ASSERT_NE(player, nullptr) << error;
    EXPECT_EQ(ObjectsIn(*player), templateObjects + 1) << "three overrides, the fourth entry adds";
    const auto characters = ChildrenNamed(*player, "Player");
    ASSERT_EQ(characters.size(), 4u);
    EXPECT_EQ(characters[0]->GetComponent<Player>()->playerIdentification, 7);
    EXPECT_TRUE(characters[1]->activeSelf());
    EXPECT_EQ(characters[1]->GetComponent<Player>()->playerIdentification, 1);
    EXPECT_EQ(characters[2]->GetComponent<Player>()->playerIdentification, 2);
    EXPECT_EQ(characters[3]->GetComponent<Player>()->playerIdentification, 9);
}

TEST_F(TemplateChildrenTest, AMistakeInAnOverriddenChildNamesItsPath) {
    const struct {
        const char* children;
        const char* message;
    } cases[] = {
        {R"([{"name": "Body", "components": [{"type": "SpriteRenderer", "sortingOrder": "high"}]}])",
         "level.json: object 'Beetle/Body', component 'SpriteRenderer', field 'sortingOrder': expected a whole number, got \"high\""},
        {R"([{"name": "UIOfLifeOfMonster", "children": [{"name": "Bar", "colour": "red"}]}])",
         "level.json: object 'Beetle/UIOfLifeOfMonster/Bar': unknown key 'colour'"},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.children);
        error.clear();
        EXPECT_EQ(Instance("Beetle", json::parse(entry.children)), nullptr);
        EXPECT_NE(error.find(entry.message), std::string::npos) << error;
    }
}

} // namespace
