#include "platform/core/engine.h"
#include "platform/core/time.h"
#include "support/engine_test.h"

namespace {

using namespace platform;

class RoutineTest : public testing_support::EngineTest {};

/// Counts ticks of a routine that waits `interval` between them.
struct Ticker : Behaviour {
    int ticks = 0;
    double interval = 0.1;
    Routine Tick() {
        while (true) {
            ++ticks;
            co_await WaitForSeconds{interval};
        }
    }
};

TEST_F(RoutineTest, RunsAtOnceThenResumesInGameTime) {
    GameObject& object = GameObject::Create("T");
    Ticker& ticker = object.AddComponent<Ticker>();
    ticker.StartCoroutine(ticker.Tick());
    EXPECT_EQ(ticker.ticks, 1) << "runs up to its first wait at once";
    // Five frames make 0.05 s, short of the 0.1 s wait. The six below bring it to 0.11 s, enough
    // for one resume but not two.
    RunFrames(5, 0.01f);
    EXPECT_EQ(ticker.ticks, 1);
    RunFrames(6, 0.01f);
    EXPECT_EQ(ticker.ticks, 2);
}

TEST_F(RoutineTest, FreezesWhileTheTimeScaleIsZero) {
    GameObject& object = GameObject::Create("T");
    Ticker& ticker = object.AddComponent<Ticker>();
    ticker.StartCoroutine(ticker.Tick());
    Time::SetTimeScale(0.0f);
    // Two seconds of real time pass, but none of game time, so the wait makes no progress.
    RunFrames(100, 0.02f);
    EXPECT_EQ(ticker.ticks, 1);
    Time::SetTimeScale(1.0f);
    // 6 × 0.02 s = 0.12 s of game time, past the interval once.
    RunFrames(6, 0.02f);
    EXPECT_EQ(ticker.ticks, 2);
}

TEST_F(RoutineTest, EndsWithItsObjectButNotWithItsComponent) {
    GameObject& object = GameObject::Create("T");
    Ticker& ticker = object.AddComponent<Ticker>();
    ticker.StartCoroutine(ticker.Tick());
    ticker.setEnabled(false);
    RunFrames(12, 0.01f);
    EXPECT_EQ(ticker.ticks, 2) << "disabling only the component keeps it running";

    object.SetActive(false);
    EXPECT_EQ(engine->routineCount(), 0u);
    object.SetActive(true);
    RunFrames(30, 0.01f);
    EXPECT_EQ(ticker.ticks, 2) << "deactivating the object ended it for good";

    // Gives the object a live routine again, so the zero count after Destroy shows that
    // destruction ended it.
    ticker.StartCoroutine(ticker.Tick());
    Destroy(&object);
    RunFrames(1);
    EXPECT_EQ(engine->routineCount(), 0u);
}

/// A routine that starts another in its first run, before its own id is known.
struct Nester : Behaviour {
    Ticker* inner = nullptr;
    RoutineId innerId = 0;
    int outerTicks = 0;
    Routine Outer() {
        innerId = StartCoroutine(inner->Tick());
        while (true) {
            ++outerTicks;
            co_await WaitForSeconds{0.1};
        }
    }
};

// Stopping by id finds the routine meant, among routines that started others as they began.
TEST_F(RoutineTest, StoppingByIdStopsThatRoutineAloneWhenItStartedAnotherInItsFirstRun) {
    for (const bool stopOuter : {true, false}) {
        SCOPED_TRACE(stopOuter ? "the outer one stopped" : "the inner one stopped");
        GameObject& object = GameObject::Create("N");
        Nester& nester = object.AddComponent<Nester>();
        nester.inner = &object.AddComponent<Ticker>();
        const RoutineId outerId = nester.StartCoroutine(nester.Outer());
        ASSERT_NE(outerId, nester.innerId);
        nester.StopCoroutine(stopOuter ? outerId : nester.innerId);
        RunFrames(11, 0.01f);
        EXPECT_EQ(nester.outerTicks, stopOuter ? 1 : 2);
        EXPECT_EQ(nester.inner->ticks, stopOuter ? 2 : 1);
        DestroyImmediate(&object);
    }
}

TEST_F(RoutineTest, ARoutineMayDestroyItsOwnObject) {
    struct SelfDestruct : Behaviour {
        bool after = false;
        Routine Run() {
            co_await WaitForSeconds{0.05};
            // The routine is still executing when its owner goes. It has to reach the next wait
            // and then be dropped: resuming it would write `after` into a destroyed component.
            DestroyImmediate(&gameObject());
            co_await NextFrame{};
            after = true;
        }
    };
    GameObject& object = GameObject::Create("S");
    auto& routine = object.AddComponent<SelfDestruct>();
    // The handle turns false once the object is gone, whereas the reference `object` would dangle.
    Handle<GameObject> handle(&object);
    routine.StartCoroutine(routine.Run());
    RunFrames(10, 0.01f);
    EXPECT_FALSE(handle);
    EXPECT_EQ(engine->routineCount(), 0u);
}

TEST_F(RoutineTest, RealtimeWaitsRunWhilePaused) {
    struct Waiter : Behaviour {
        bool done = false;
        Routine Run() {
            co_await WaitForSecondsRealtime{0.1};
            done = true;
        }
    };
    GameObject& object = GameObject::Create("W");
    auto& waiter = object.AddComponent<Waiter>();
    Time::SetTimeScale(0.0f);
    waiter.StartCoroutine(waiter.Run());
    // 0.11 s of real time, just past the 0.1 s wait, while game time stands still.
    RunFrames(11, 0.01f);
    EXPECT_TRUE(waiter.done);
}

} // namespace
