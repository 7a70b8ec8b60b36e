/*
 * Checks in which order the phases of one engine frame run and how many fixed steps a frame makes.
 * A module and two behaviours append words to the shared `order` list, which the first test
 * clears, fills by running a single frame and compares as a whole. The second test counts
 * FixedUpdate calls through a pointer to a local variable.
 */
#include "platform/core/engine.h"
#include "platform/core/time.h"
#include "support/engine_test.h"

namespace {

using namespace platform;

class FrameTest : public testing_support::EngineTest {};

std::vector<std::string> order;

struct Recorder : EngineModule {
    void BeginFrame() override { order.push_back("begin"); }
    void FixedStep(float) override { order.push_back("physics"); }
    void EndFrame() override { order.push_back("end"); }
    void Draw() override { order.push_back("draw"); }
};

struct Worker : Behaviour {
    Handle<GameObject> doomed;
    void FixedUpdate() override { order.push_back("FixedUpdate"); }
    void Update() override {
        order.push_back("Update");
        // Only requests the destruction: "destroyed" is expected after "routine", so the object
        // outlives the rest of Update, LateUpdate and the coroutines.
        if (doomed) Destroy(doomed.get());
    }
    void LateUpdate() override { order.push_back("LateUpdate"); }
    Routine Wait() {
        while (true) {
            // The wait comes first, so starting the routine logs nothing before the frame.
            co_await NextFrame{};
            order.push_back("routine");
        }
    }
};

struct Doomed : Behaviour {
    void OnDestroy() override { order.push_back("destroyed"); }
};

TEST_F(FrameTest, PhasesRunInTheirOrder) {
    order.clear();
    engine->AddModule(std::make_unique<Recorder>());
    GameObject& object = GameObject::Create("W");
    Worker& worker = object.AddComponent<Worker>();
    GameObject& doomed = GameObject::Create("D");
    doomed.AddComponent<Doomed>();
    worker.doomed = &doomed;
    worker.StartCoroutine(worker.Wait());
    RunFrames(1, 0.02f);
    EXPECT_EQ(order, (std::vector<std::string>{"begin", "FixedUpdate", "physics", "Update", "LateUpdate", "routine", "destroyed",
                                               "end", "draw"}));
}

TEST_F(FrameTest, FixedStepsFollowGameTimeAndStallsAreClamped) {
    int steps = 0;
    struct Counter : Behaviour {
        int* steps = nullptr;
        void FixedUpdate() override { ++*steps; }
    };
    GameObject::Create("C").AddComponent<Counter>().steps = &steps;
    RunFrames(60, 1.0f / 60.0f);
    EXPECT_EQ(steps, 50) << "one second of 0.02 s steps";
    steps = 0;
    RunFrames(1, 5.0f);
    // A third of a second holds 16 whole steps of 0.02 s (16 × 0.02 = 0.32).
    EXPECT_EQ(steps, 16) << "a five-second stall counts as a third of a second";
    EXPECT_FLOAT_EQ(Time::deltaTime(), Time::maximumDeltaTime());
    steps = 0;
    Time::SetFixedDeltaTime(0.01f);
    Time::SetTimeScale(0.5f);
    // One second at half speed is 0.5 s of game time, or 50 steps of 0.01 s; the tolerance leaves
    // room for a partly filled step.
    RunFrames(60, 1.0f / 60.0f);
    EXPECT_NEAR(steps, 50, 1) << "half speed with half-length steps";
}

} // namespace
