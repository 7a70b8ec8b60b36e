#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "support/engine_test.h"

namespace {

using namespace platform;

std::vector<std::string> events;

/// Records every hook it gets, tagged with its object's name.
class Recorder : public Behaviour {
public:
    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void Update() override { Record("Update"); }
    void LateUpdate() override { Record("LateUpdate"); }
    void FixedUpdate() override { Record("FixedUpdate"); }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }

private:
    void Record(const char* hook) { events.push_back(name() + "." + hook); }
};

class LifecycleTest : public testing_support::EngineTest {
protected:
    LifecycleTest() { events.clear(); }
};

TEST_F(LifecycleTest, AwakeAndOnEnableRunInsideCreationStartBeforeFirstUpdate) {
    GameObject& object = GameObject::Create("A");
    object.AddComponent<Recorder>();
    EXPECT_EQ(events, (std::vector<std::string>{"A.Awake", "A.OnEnable"}));
    events.clear();
    RunFrames(1, 0.02f);
    EXPECT_EQ(events, (std::vector<std::string>{"A.Start", "A.FixedUpdate", "A.Update", "A.LateUpdate"}));
}

} // namespace
