#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/scene_file.h"
#include "support/engine_test.h"
#include "support/probe.h"

namespace {

using namespace platform;
using testing_support::Probe;

class TemplateTest : public testing_support::EngineTest {};

TEST_F(TemplateTest, CopyDeepCopiesFieldsAndRepointsInnerReferences) {
    GameObject& outside = GameObject::Create("Outside");
    GameObject& root = GameObject::Create("Root");
    GameObject& child = GameObject::Create("Child", &root.transform());
    Probe& rootProbe = root.AddComponent<Probe>();
    Probe& childProbe = child.AddComponent<Probe>();
    rootProbe.numbers = {4, 5};
    rootProbe.label = "root";
    // The three references cover the cases a copy must tell apart: `target` leaves the tree,
    // `partner` points down to a component in the child, and the child's `target` points back up
    // to the root.
    rootProbe.target = &outside;
    rootProbe.partner = &childProbe;
    childProbe.target = &root;

    GameObject* copy = Instantiate(&root);
    ASSERT_NE(copy, nullptr);
    Probe* copyProbe = copy->GetComponent<Probe>();
    Probe* copyChildProbe = copy->transform().GetChild(0)->gameObject().GetComponent<Probe>();
    EXPECT_EQ(copyProbe->numbers, (std::vector<int>{4, 5}));
    EXPECT_EQ(copyProbe->label, "root");
    EXPECT_EQ(copyProbe->target.get(), &outside) << "references outside the copy stay";
    EXPECT_EQ(copyProbe->partner.get(), copyChildProbe) << "references inside point into the copy";
    // The reference up to the root must lead to the new root, or the copied child would act on the
    // original.
    EXPECT_EQ(copyChildProbe->target.get(), copy);
    rootProbe.numbers.push_back(6);
    EXPECT_EQ(copyProbe->numbers.size(), 2u) << "lists are copied, not shared";
}

// A copy placed under a parent belongs to the parent's scene down to its deepest child, so a
// part of it switched on later (a state of a menu box) wakes and shows.
TEST_F(TemplateTest, ACopyUnderAParentBelongsToItsSceneDownToTheDeepestChild) {
    GameObject& holder = GameObject::Create("Holder");
    GameObject& box = GameObject::Create("Box");
    GameObject& state = GameObject::Create("State", &box.transform());
    GameObject& label = GameObject::Create("Label", &state.transform());
    label.AddComponent<Probe>();
    state.SetActive(false);

    GameObject* copy = Instantiate(&box, &holder.transform());
    ASSERT_NE(copy, nullptr);
    GameObject& copiedState = copy->transform().GetChild(0)->gameObject();
    GameObject& copiedLabel = copiedState.transform().GetChild(0)->gameObject();
    EXPECT_EQ(copiedLabel.scene(), holder.scene());
    testing_support::ProbeEvents().clear();
    copiedState.SetActive(true);
    EXPECT_TRUE(copiedState.activeInHierarchy());
    EXPECT_TRUE(copiedLabel.activeInHierarchy());
    EXPECT_EQ(testing_support::EventsMatching("Label.Awake").size(), 1u);
}

TEST_F(TemplateTest, TemplateFromFileIsDormantAndCopiesWakeUp) {
    std::string error;
    GameObject* original = engine->templates().Get("Coin", error);
    ASSERT_NE(original, nullptr) << error;
    // The original belongs to no scene and counts as inactive in the hierarchy, which keeps it out
    // of callbacks.
    EXPECT_EQ(original->scene(), nullptr);
    EXPECT_FALSE(original->activeInHierarchy());
    EXPECT_TRUE(testing_support::ProbeEvents().empty()) << "the original gets no callbacks";
    EXPECT_EQ(engine->templates().Get("Coin", error), original) << "loaded once";

    GameObject* copy = Instantiate(original, Vector3(3, 4, 0), fromZ(90.0f));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform().position(), Vector3(3, 4, 0));
    EXPECT_NEAR(copy->transform().eulerAngles().z, 90.0f, 1e-3f);
    Probe* probe = copy->GetComponent<Probe>();
    EXPECT_EQ(probe->label, "coin");
    // The template's probe refers to its own child, so the copy's must refer to the copy's child.
    EXPECT_EQ(probe->target.get(), &copy->transform().GetChild(0)->gameObject());
    // The original has produced no events, so both Awakes come from the copy.
    EXPECT_EQ(testing_support::EventsMatching(".Awake").size(), 2u);
}

TEST_F(TemplateTest, SceneInstanceOverridesTemplateFieldsAndFieldsReferToTemplates) {
    std::string error;
    ASSERT_NE(SceneFile::Load("Lifecycle", error), nullptr) << error;
    GameObject* instance = GameObject::Find("Coin Instance");
    ASSERT_NE(instance, nullptr);
    // The scene entry lists a Probe that the template already has; its fields go into the existing
    // component, and a second one would be wrong.
    EXPECT_EQ(instance->GetComponents<Probe>().size(), 1u) << "the entry overrides, it does not add";
    EXPECT_EQ(instance->GetComponent<Probe>()->label, "overridden");
    EXPECT_EQ(instance->tag, "Pickup");
    EXPECT_EQ(instance->transform().position(), Vector3(5, 0, 0));
    GameObject* b = GameObject::Find("B");
    // The `prefab` field holds the shared original itself, not a copy of it.
    EXPECT_EQ(b->GetComponent<Probe>()->prefab.get(), engine->templates().Get("Coin", error));
}

TEST_F(TemplateTest, MissingTemplateIsAnErrorNotACrash) {
    std::string error;
    EXPECT_EQ(engine->templates().Get("Nope", error), nullptr);
    EXPECT_NE(error.find("template 'Nope' not found"), std::string::npos) << error;
    // The cast gives the null pointer an object type. A null original yields null and a logged
    // message.
    EXPECT_EQ(Instantiate(static_cast<GameObject*>(nullptr)), nullptr);
    EXPECT_TRUE(Log::Contains("cannot create a copy of nothing"));
}

} // namespace
