/*
 * Looks up objects by name, path and tag, and components by type and type name, in the "Lifecycle"
 * scene that SetUp loads for each test. The expected names depend on the contents of that scene
 * file, so a change there can break these tests. NamesOf turns probe pointers into names, which
 * makes order as well as membership comparable.
 */
#include "platform/core/engine.h"
#include "platform/core/scene_file.h"
#include "support/engine_test.h"
#include "support/probe.h"

namespace {

using namespace platform;
using testing_support::Probe;

class LookupTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        std::string error;
        // A failure here is fatal, and GoogleTest then skips the test body; a failed load does not
        // lead to tests dereferencing null Find results.
        ASSERT_NE(SceneFile::Load("Lifecycle", error), nullptr) << error;
    }
    static std::vector<std::string> NamesOf(const std::vector<Probe*>& probes) {
        std::vector<std::string> names;
        for (Probe* probe : probes) names.push_back(probe->name());
        return names;
    }
};

TEST_F(LookupTest, FindsObjectsByNamePathAndTag) {
    EXPECT_EQ(GameObject::Find("B")->tag, "Enemy");
    EXPECT_EQ(GameObject::Find("B/Child")->name, "Child");
    EXPECT_EQ(GameObject::Find("Hidden"), nullptr) << "inactive objects are not found by name";
    EXPECT_EQ(GameObject::Find("A/Nope"), nullptr);
    EXPECT_EQ(GameObject::FindWithTag("Enemy"), GameObject::Find("B"));
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Pickup").size(), 1u);
}

TEST_F(LookupTest, ComponentsByTypeAndByTypeName) {
    GameObject* b = GameObject::Find("B");
    EXPECT_EQ(b->GetComponent("Probe"), b->GetComponent<Probe>());
    EXPECT_EQ(b->GetComponent("Behaviour"), b->GetComponent<Probe>()) << "a base type name finds derived components";
    EXPECT_EQ(b->GetComponent("Transform"), &b->transform());
    EXPECT_EQ(b->GetComponent("NoSuchType"), nullptr);
}

TEST_F(LookupTest, InChildrenInParentsAndInactiveOnRequest) {
    GameObject* a = GameObject::Find("A");
    EXPECT_EQ(NamesOf(a->GetComponentsInChildren<Probe>()), (std::vector<std::string>{"A"}));
    // Passing true adds the inactive Hidden below A; by default the search leaves it out.
    EXPECT_EQ(NamesOf(a->GetComponentsInChildren<Probe>(true)), (std::vector<std::string>{"A", "Hidden"}));
    GameObject* child = GameObject::Find("B/Child");
    // The search upwards starts at the object itself, so Child's own probe is found before B's.
    EXPECT_EQ(child->GetComponentInParent<Probe>(), child->GetComponent<Probe>());
    EXPECT_EQ(child->transform().parent()->gameObject().GetComponentInChildren<Probe>()->name(), "B");
}

TEST_F(LookupTest, EveryComponentOfATypeInSceneOrderTheSameAtEveryLoad) {
    // Child follows its parent B directly, before the next root.
    const std::vector<std::string> expected{"A", "B", "Child", "Coin Instance", "Sparkle"};
    EXPECT_EQ(NamesOf(FindObjectsOfType<Probe>()), expected);
    std::string error;
    ASSERT_NE(SceneFile::Load("Lifecycle", error), nullptr);
    auto twice = NamesOf(FindObjectsOfType<Probe>());
    // Loading again adds to the objects already there: 5 from each load, the later ones behind the
    // earlier.
    ASSERT_EQ(twice.size(), 10u);
    EXPECT_EQ(std::vector<std::string>(twice.begin() + 5, twice.end()), expected);
    // Each load holds 5 probes on active objects and 1 on Hidden, so two loads give 2 × 6 = 12.
    EXPECT_EQ(engine->FindObjectsOfType("Probe", true).size(), 12u) << "with the inactive ones";
}

} // namespace
