#include <functional>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/scene_file.h"
#include "support/engine_test.h"
#include "support/probe.h"

namespace {

using namespace platform;
using testing_support::Probe;

/// Two kinds of one base, so that a search for the base merges the lists of two types.
struct IndexedKind : Behaviour {};
struct IndexedLeft : IndexedKind {};
struct IndexedRight : IndexedKind {};

/// What a search by type found before the index: a walk over every object in scene order.
template <class T>
std::vector<T*> WalkedObjectsOfType(bool includeInactive) {
    std::vector<T*> found;
    Engine::current().ForEachObject(includeInactive, [&](GameObject& object) {
        for (const auto& component : object.components())
            if (auto* typed = dynamic_cast<T*>(component.get()); typed && !component->isDestroyed()) found.push_back(typed);
    });
    return found;
}

std::vector<Component*> WalkedObjectsOfTypeName(std::string_view typeName, bool includeInactive) {
    std::vector<Component*> found;
    Engine::current().ForEachObject(includeInactive, [&](GameObject& object) {
        for (const auto& component : object.components())
            if (!component->isDestroyed() && component->typeInfo().isA(typeName)) found.push_back(component.get());
    });
    return found;
}

template <class T>
std::vector<std::string> Described(const std::vector<T*>& components) {
    std::vector<std::string> names;
    for (const T* component : components) names.push_back(component->name() + ":" + component->typeInfo().name());
    return names;
}

template <class T>
void ExpectSearchesAsTheWalk(const char* type) {
    for (const bool includeInactive : {false, true}) {
        SCOPED_TRACE(std::string(type) + (includeInactive ? ", inactive included" : ", active only"));
        const std::vector<T*> walked = WalkedObjectsOfType<T>(includeInactive);
        EXPECT_EQ(Described(FindObjectsOfType<T>(includeInactive)), Described(walked));
        EXPECT_EQ(FindObjectOfType<T>(includeInactive), walked.empty() ? nullptr : walked.front());
    }
}

void ExpectEverySearchAsTheWalk() {
    ExpectSearchesAsTheWalk<IndexedLeft>("IndexedLeft");
    ExpectSearchesAsTheWalk<IndexedKind>("IndexedKind");
    ExpectSearchesAsTheWalk<Probe>("Probe");
    ExpectSearchesAsTheWalk<Behaviour>("Behaviour");
    ExpectSearchesAsTheWalk<Transform>("Transform");
    ExpectSearchesAsTheWalk<Component>("Component");
    for (const bool includeInactive : {false, true})
        EXPECT_EQ(Described(Engine::current().FindObjectsOfType("Behaviour", includeInactive)), Described(WalkedObjectsOfTypeName("Behaviour", includeInactive)));
}

class ComponentIndexTest : public testing_support::EngineTest {
protected:
    // A: Left Probe          B: Right           C (inactive): Left   D: Probe Left
    //   A1: Right              B1: Left Probe     C1: Right
    //     A1a: Left Right
    //   A2 (inactive): Left
    void SetUp() override { Build(); }

    void Build() {
        a = &Make("A", nullptr);
        a->AddComponent<IndexedLeft>();
        a->AddComponent<Probe>();
        a1 = &Make("A1", a);
        a1->AddComponent<IndexedRight>();
        a1a = &Make("A1a", a1);
        a1a->AddComponent<IndexedLeft>();
        a1a->AddComponent<IndexedRight>();
        a2 = &Make("A2", a);
        a2->AddComponent<IndexedLeft>();
        a2->SetActive(false);
        b = &Make("B", nullptr);
        b->AddComponent<IndexedRight>();
        b1 = &Make("B1", b);
        b1->AddComponent<IndexedLeft>();
        b1->AddComponent<Probe>();
        c = &Make("C", nullptr);
        c->AddComponent<IndexedLeft>();
        Make("C1", c).AddComponent<IndexedRight>();
        c->SetActive(false);
        d = &Make("D", nullptr);
        d->AddComponent<Probe>();
        d->AddComponent<IndexedLeft>();
        RunFrames(1);
    }

    static GameObject& Make(const char* name, GameObject* parent) { return GameObject::Create(name, parent ? &parent->transform() : nullptr); }

    GameObject* a = nullptr;
    GameObject* a1 = nullptr;
    GameObject* a1a = nullptr;
    GameObject* a2 = nullptr;
    GameObject* b = nullptr;
    GameObject* b1 = nullptr;
    GameObject* c = nullptr;
    GameObject* d = nullptr;
};

TEST_F(ComponentIndexTest, SearchesByTypeFindWhatTheWalkFoundInItsOrderThroughEveryChange) {
    const struct {
        const char* change;
        std::function<void()> make;
    } cases[] = {
        {"nothing", [] {}},
        {"a component added in the middle", [&] { a1->AddComponent<IndexedLeft>(); }},
        {"a component added to an inactive object", [&] { a2->AddComponent<IndexedRight>(); }},
        {"a component destroyed at the frame's end", [&] { Destroy(a1a->GetComponent<IndexedLeft>()); }},
        {"a component destroyed at once", [&] { DestroyImmediate(a->GetComponent<IndexedLeft>()); }},
        {"an object destroyed at the frame's end", [&] { Destroy(a1); }},
        {"an object destroyed at once", [&] { DestroyImmediate(b); }},
        {"an object deactivated", [&] { a1->SetActive(false); }},
        {"an inactive root activated", [&] { c->SetActive(true); }},
        {"a child moved under a later root", [&] { a1->transform().SetParent(&d->transform()); }},
        {"a child made a root", [&] { b1->transform().SetParent(nullptr); }},
        {"the last root moved first", [&] { d->transform().SetAsFirstSibling(); }},
        {"a child moved after its sibling", [&] { a1->transform().SetAsLastSibling(); }},
        {"a copy placed under an earlier parent", [&] { Instantiate(d, &a->transform()); }},
        {"a copy at the roots", [&] { Instantiate(a); }},
        {"a scene loaded besides", [] {
             std::string error;
             ASSERT_NE(SceneFile::Load("Lifecycle", error), nullptr) << error;
         }},
        {"an object kept across scene loads", [&] { DontDestroyOnLoad(a); }},
        {"a scene of its own made active, with an object in it", [&] {
             Engine& engine = Engine::current();
             engine.SetActiveScene(engine.CreateScene("Second"));
             GameObject::Create("E").AddComponent<IndexedLeft>();
         }},
        {"the scene unloaded", [] { Engine::current().UnloadScene(Engine::current().activeScene()); }},
        {"objects moved, then some destroyed, then more added", [&] {
             d->transform().SetAsFirstSibling();
             a1a->transform().SetParent(&b1->transform());
             Destroy(a1);
             b->AddComponent<IndexedLeft>();
             Instantiate(b1, &d->transform());
         }},
    };
    for (const auto& step : cases) {
        SCOPED_TRACE(step.change);
        engine.reset();
        engine = std::make_unique<Engine>();
        Build();
        // Searched once before, so that what the change moves was in order.
        ExpectEverySearchAsTheWalk();
        step.make();
        ExpectEverySearchAsTheWalk();
        RunFrames(1);
        ExpectEverySearchAsTheWalk();
    }
}

// A search from OnDestroy does not see the parts of an object that is being destroyed, as the
// walk, which stops at a destroyed object, did not.
struct SearchesWhenDestroyed : Behaviour {
    static inline std::vector<IndexedLeft*>* report = nullptr;
    void OnDestroy() override { *report = FindObjectsOfType<IndexedLeft>(true); }
};

TEST_F(ComponentIndexTest, ASearchWhileAnObjectIsDestroyedLeavesOutEverythingUnderIt) {
    std::vector<IndexedLeft*> seen;
    SearchesWhenDestroyed::report = &seen;
    a->AddComponent<SearchesWhenDestroyed>();
    DestroyImmediate(a);
    EXPECT_EQ(Described(seen), (std::vector<std::string>{"B1:IndexedLeft", "C:IndexedLeft", "D:IndexedLeft"}));
}

} // namespace
