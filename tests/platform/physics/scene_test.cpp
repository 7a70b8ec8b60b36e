/*
 * Loads physics components from scene and settings JSON and checks both the values read and the
 * motion that follows. The first test plays a scene from the project's data and then clones one of
 * its objects; the others hand small JSON texts straight to SceneFile::Build and
 * PhysicsSettings::FromJson. The two loaders fail differently: a bad component field makes the
 * scene build return false with a message, while a bad setting is logged and its default stays in
 * force. Layer names and the collision matrix are read through static calls, so they are shared
 * state and not part of a scene.
 */
#include "physics_fixture.h"

#include <nlohmann/json.hpp>
#include "platform/core/scene_file.h"
#include "platform/physics/edge_collider2d.h"

namespace {

using namespace physics_testing;

class SceneTest : public PhysicsTest {};

TEST_F(SceneTest, ASceneWithPhysicsComponentsLoadsAndPlays) {
    std::string error;
    Scene* scene = SceneFile::Load("PhysicsPlayground", error);
    ASSERT_NE(scene, nullptr) << error;
    engine->SetActiveScene(*scene);

    GameObject& crate = *GameObject::Find("Crate");
    Rigidbody2D& body = Body(crate);
    EXPECT_FLOAT_EQ(body.mass(), 2.0f);
    EXPECT_TRUE(body.freezeRotation());
    EXPECT_EQ(body.sleepMode(), Rigidbody2D::SleepMode::NeverSleep);
    EXPECT_EQ(GameObject::Find("Ball")->GetComponent<Rigidbody2D>()->collisionDetection(), Rigidbody2D::CollisionDetection::Continuous);
    EXPECT_TRUE(GameObject::Find("Lift")->GetComponent<Rigidbody2D>()->isKinematic());
    EXPECT_FLOAT_EQ(GameObject::Find("Ground")->GetComponent<Collider2D>()->friction(), 0.6f);
    // The slash walks from the parent to its child. The feet collider sits on the child, yet it
    // has to report the crate's body as its own.
    Collider2D& feet = *GameObject::Find("Crate/Feet")->GetComponent<Collider2D>();
    EXPECT_TRUE(feet.isTrigger());
    EXPECT_EQ(feet.attachedRigidbody(), &body);

    Step(150);
    // The crate stands on the ground (its trigger feet hold nothing), the ball on the rail, and
    // the pebble sits in the block's notch, not on its top.
    EXPECT_NEAR(body.position().y, 0.5f, 0.03f);
    EXPECT_NEAR(Position(*GameObject::Find("Ball")).y, 2.25f, 0.03f);
    EXPECT_NEAR(Position(*GameObject::Find("Pebble")).y, 0.75f, 0.03f);

    // A copy has its own body with the same settings, and its own colliders.
    GameObject& copy = engine->Instantiate(crate, Vector3(20.0f, 5.0f, 0.0f), Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_FLOAT_EQ(Body(copy).mass(), 2.0f);
    // Compared with the copy's own body: this fails if the cloned feet still point at the body of
    // the original crate.
    EXPECT_EQ(copy.transform().Find("Feet")->gameObject().GetComponent<Collider2D>()->attachedRigidbody(), &Body(copy));
    Step(150);
    EXPECT_NEAR(Body(copy).position().y, 0.5f, 0.03f);
    // The original must not have moved while its copy fell and landed.
    EXPECT_NEAR(body.position().y, 0.5f, 0.03f);
    // Counted at the very end, so it covers loading, cloning and both runs of 150 steps.
    EXPECT_EQ(Log::CountOf(LogLevel::Error), 0u);
}

TEST_F(SceneTest, BadPhysicsFieldsNameTheFileTheObjectAndTheField) {
    struct Case {
        const char* component;
        const char* error;
    };
    // Four kinds of failure: a word outside an enum, a value of the wrong type, a fault inside a
    // list, and a type that exists but cannot be created. List positions count from 0, so
    // points[1] is the second point, which has one coordinate instead of two.
    const Case cases[] = {
        {R"({"type": "Rigidbody2D", "bodyType": "Floating"})", "field 'bodyType': unknown value \"Floating\" (one of: Dynamic, Kinematic, Static)"},
        {R"({"type": "BoxCollider2D", "size": "big"})", "field 'size'"},
        {R"({"type": "PolygonCollider2D", "points": [[0, 0], [1]]})", "field 'points[1]'"},
        {R"({"type": "Collider2D"})", "an abstract type cannot be created"},
    };
    for (const Case& c : cases) {
        // The component text is spliced into a scene with a single object, so the name 'Thing' in
        // the message can come from nowhere but this document.
        const Json document = Json::parse(std::string(R"({"objects": [{"name": "Thing", "components": [)") + c.component + "]}]}");
        std::vector<std::unique_ptr<GameObject>> roots;
        std::string error;
        EXPECT_FALSE(SceneFile::Build(document, "level.json", roots, error)) << c.component;
        EXPECT_NE(error.find("level.json: object 'Thing'"), std::string::npos) << error;
        // A substring search: the cases spell out just the part of the message that matters, and
        // "field 'size'" leaves the rest of the wording open.
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

TEST_F(SceneTest, TheProjectSettingsNameLayersAndFillTheCollisionMatrix) {
    // tests/fixtures/settings/physics.json, read when the world was installed: phantoms pass
    // through each other and collide with everything else.
    EXPECT_EQ(Layers::NameToLayer("Phantoms"), 30);
    EXPECT_EQ(Layers::LayerToName(30), "Phantoms");
    EXPECT_EQ(Layers::NameToLayer("Ground"), 8);
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(30, 30));
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(30, 8));
    EXPECT_EQ(Physics2D::gravity(), Vector2(0.0f, -9.81f));
    GameObject& below = Box("Below", {0.0f, 0.0f});
    // The boxes have sides of 1, so centres 0.9 apart overlap by 0.1 from the start. If layer 30
    // collided with itself, the upper box would be held up or pushed out instead of falling.
    GameObject& above = Box("Above", {0.0f, 0.9f});
    below.layer = above.layer = 30;
    // Without gravity the lower box hangs still and serves as the mark to fall past.
    Body(below).setGravityScale(0.0f);
    Step(30);
    // The upper box has to drop from 0.9 to under -0.5, that is 1.4 units. In 30 steps of 0.02 s
    // it falls about 1.8.
    EXPECT_LT(Body(above).position().y, Body(below).position().y - 0.5f);
}

TEST_F(SceneTest, EachBadSettingIsOneErrorLineAndKeepsItsDefault) {
    struct Case {
        const char* json;
        const char* error;
    };
    const Case cases[] = {
        {R"({"gravity": "down"})", "physics.json, field 'gravity': expected"},
        {R"({"layers": {"40": "Sky"}})", "\"40\" is not a layer number from 0 to 31"},
        {R"({"layers": {"12": ""}})", "layer 12 needs a name"},
        {R"({"layers": {"12": "Ground"}})", "layers 8 and 12 cannot both be named \"Ground\"; layer 12 keeps its old name"},
        {R"({"ignoredLayerCollisions": [["Nowhere", "Ground"]]})", "no layer is named \"Nowhere\""},
        {R"({"ignoredLayerCollisions": [["Ground"]]})", "expected two layer names"},
        {R"({"velocityIterations": 0})", "at least one velocity and one position iteration"},
        {R"({"wind": 3})", "field 'wind': unknown field"},
    };
    // The clash over "Ground" relies on layer 8 already having that name from the installed
    // project settings; the case's own JSON names layer 12 alone.
    for (const Case& c : cases) {
        // Without this the errors of earlier cases would add up and the count of exactly one would
        // fail from the second case on.
        Log::Clear();
        const PhysicsSettings settings = PhysicsSettings::FromJson(Json::parse(c.json), "physics.json");
        EXPECT_EQ(Log::CountOf(LogLevel::Error), 1u) << c.json;
        EXPECT_TRUE(Log::Contains(c.error)) << c.json << " -> " << (Log::lines().empty() ? "" : Log::lines().back().text);
        // The defaults are checked after each case, whichever field was bad, so a fault in one
        // field must not disturb the others either.
        EXPECT_EQ(settings.gravity, Vector2(0.0f, -9.81f));
        EXPECT_EQ(settings.velocityIterations, 8);
        EXPECT_TRUE(settings.LayersCollide(8, 8));
    }
    // Two cases tried to name layer 12, once with nothing and once with a name already taken.
    // Neither may leave a trace in the shared table.
    EXPECT_EQ(Layers::LayerToName(12), "");
    // Good entries next to a bad one still count.
    Log::Clear();
    const PhysicsSettings mixed = PhysicsSettings::FromJson(Json::parse(R"({"gravity": [0, -20], "wind": 3, "layers": {"13": "Water"}})"), "physics.json");
    EXPECT_EQ(mixed.gravity, Vector2(0.0f, -20.0f));
    // Gravity comes back in the returned settings, but layer names go into the shared Layers table
    // as part of FromJson, with no separate install step.
    EXPECT_EQ(Layers::NameToLayer("Water"), 13);
    EXPECT_EQ(Log::CountOf(LogLevel::Error), 1u);
}

} // namespace
