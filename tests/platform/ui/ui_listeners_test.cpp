/*
 * Tests how UI events call their listeners, both the persistent calls that a scene file or
 * template stores by method name and those added in code. The fixture registers a counting
 * component and its methods, then loads a scene whose bindings refer to them. Tests fire events
 * with synthetic clicks or value changes and read the counter to see which calls arrived and with
 * what values.
 */
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "platform/core/scene_file.h"
#include "platform/render/screen.h"
#include "platform/ui/button.h"
#include "platform/ui/method_registry.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_event_system.h"
#include "support/engine_test.h"

namespace {

using namespace platform;

/// A component whose methods scene files bind to UI events.
class TestCounter : public Behaviour {
public:
    // The three methods differ in signature, with no argument, an int or a float, so that bindings
    // of each kind can be tested.
    void Increment() { ++count; }
    void Add(int amount) { count += amount; }
    void Remember(float value) { remembered.push_back(value); }

    int count = 0;
    std::vector<float> remembered;
};

class UiListenersTest : public testing_support::EngineTest {
protected:
    UiListenersTest() {
        // Registration comes before the load, because the scene file refers to the component and
        // its methods by name.
        PLATFORM_REGISTER_COMPONENT(TestCounter, Behaviour);
        auto& methods = MethodRegistry::instance();
        methods.Register<TestCounter>("Increment", &TestCounter::Increment);
        methods.Register<TestCounter>("Add", &TestCounter::Add);
        methods.Register<TestCounter>("Remember", &TestCounter::Remember);
        std::string error;
        scene = SceneFile::Load("UiListeners", error);
        EXPECT_NE(scene, nullptr) << error;
        // The counter that belongs to the loaded scene; tests read the effect of the file's calls
        // from it.
        counter = GameObject::Find("Counter")->GetComponent<TestCounter>();
    }

    template <class T>
    T& Find(const char* path) {
        // The path must lead to an existing object that has a T, since both results are
        // dereferenced directly.
        return *GameObject::Find(path)->GetComponent<T>();
    }

    Scene* scene = nullptr;
    TestCounter* counter = nullptr;
};

TEST_F(UiListenersTest, CallsFromTheFileSurviveTheRemovalOfRunTimeListeners) {
    Button& button = Find<Button>("Canvas/Button");
    int runTimeClicks = 0;
    button.onClick.AddListener([&] { ++runTimeClicks; });
    UiEventSystem::Click(button.gameObject());
    // Two stored calls add 11 per click. Two increments would give just 2, so at least one of them
    // passes an amount.
    EXPECT_EQ(counter->count, 11);
    EXPECT_EQ(runTimeClicks, 1);

    button.onClick.RemoveAllListeners();
    // This count covers listeners added in code; the stored calls are counted separately and keep
    // working, so the next click brings 11 + 11 = 22.
    EXPECT_EQ(button.onClick.listenerCount(), 0u);
    EXPECT_EQ(button.onClick.persistentCallCount(), 2u);
    UiEventSystem::Click(button.gameObject());
    EXPECT_EQ(counter->count, 22);
    EXPECT_EQ(runTimeClicks, 1);
}

TEST_F(UiListenersTest, ACallWithoutAnArgumentReceivesTheEventsValue) {
    Slider& slider = Find<Slider>("Canvas/Slider");
    slider.SetValue(3.0f);
    slider.SetValue(9.0f);
    // The second value arrives as 4 rather than the 9 passed in, so listeners get the value the
    // slider settled on.
    EXPECT_EQ(counter->remembered, (std::vector<float>{3.0f, 4.0f}));

    GameObject& hidden = *GameObject::Find("Canvas/Hidden");
    Toggle& toggle = Find<Toggle>("Canvas/Toggle");
    EXPECT_FALSE(toggle.isOn()) << "the file's value";
    UiEventSystem::Click(toggle.gameObject());
    EXPECT_TRUE(hidden.activeSelf());
    UiEventSystem::Click(toggle.gameObject());
    EXPECT_FALSE(hidden.activeSelf());
}

TEST_F(UiListenersTest, AListenerOwnedByAComponentEndsWithIt) {
    Button& button = Find<Button>("Canvas/Button");
    GameObject& listener = GameObject::Create("Listener");
    TestCounter& owner = listener.AddComponent<TestCounter>();
    int heard = 0;
    // Passing the owner ties the listener's life to that component, although the lambda itself
    // does not use it.
    button.onClick.AddListener(owner, [&] { ++heard; });
    UiEventSystem::Click(button.gameObject());
    // Destroyed at once rather than later, so that the owner is already gone when the second click
    // comes.
    DestroyImmediate(&listener);
    UiEventSystem::Click(button.gameObject());
    EXPECT_EQ(heard, 1);
}

TEST_F(UiListenersTest, ACopyOfATemplateCallsItsOwnCopies) {
    std::string error;
    GameObject* original = engine->templates().Get("CountingButton", error);
    ASSERT_NE(original, nullptr) << error;
    // Two copies are needed to tell the outcomes apart: a reference still pointing at the template
    // would raise the original's count, and a shared one could raise the second's.
    GameObject& first = *Instantiate(original);
    GameObject& second = *Instantiate(original);
    UiEventSystem::Click(first.transform().Find("Button")->gameObject());
    EXPECT_EQ(first.GetComponent<TestCounter>()->count, 1);
    EXPECT_EQ(second.GetComponent<TestCounter>()->count, 0);
    EXPECT_EQ(original->GetComponent<TestCounter>()->count, 0);
}

} // namespace
