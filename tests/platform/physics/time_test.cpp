/*
 * Checks how the time scale and the fixed step length turn frames into physics steps. Both are
 * static settings of Time that take effect on the next frames, so a test can change them between
 * two runs of the same world.
 */
#include "physics_fixture.h"

namespace {

using namespace physics_testing;

class TimeTest : public PhysicsTest {
protected:
    /// How far a body at 4 units per second gets in `frames` frames of 0.02 s.
    float DistanceCovered(float timeScale, int frames, float y) {
        Time::SetTimeScale(timeScale);
        // Earlier runners stay in the world, so each call passes its own y to keep the new one out
        // of their way.
        GameObject& runner = Box("Runner", {0.0f, y});
        Body(runner).setGravityScale(0.0f);
        Body(runner).setVelocity({4.0f, 0.0f});
        const float start = Position(runner).x;
        RunFrames(frames, 0.02f);
        return Position(runner).x - start;
    }
};

TEST_F(TimeTest, ScaleZeroStopsBodiesAndHalfScaleHalvesTheDistance) {
    // One step of travel, 0.08 units, is the tolerance, as a run may end just before or after a
    // step is due.
    const float oneStep = 4.0f * 0.02f;
    const float full = DistanceCovered(1.0f, 100, 0.0f);
    EXPECT_NEAR(full, 8.0f, oneStep);
    EXPECT_NEAR(DistanceCovered(0.5f, 100, 5.0f), full / 2.0f, oneStep);
    EXPECT_EQ(DistanceCovered(0.0f, 100, 10.0f), 0.0f);
}

TEST_F(TimeTest, NoStepsNoHooksWhilePaused) {
    GameObject& zone = Zone("Zone", {0.0f, 0.0f}, {3.0f, 3.0f});
    auto& recorder = zone.AddComponent<ContactRecorder>();
    Body(Box("Crate", {0.0f, 0.0f})).setGravityScale(0.0f);
    Step(3);
    const size_t heard = recorder.events.size();
    Time::SetTimeScale(0.0f);
    RunFrames(30);
    EXPECT_EQ(recorder.events.size(), heard);
    Time::SetTimeScale(1.0f);
    // The crate stays inside the zone, so one step adds exactly one event; the 30 paused frames
    // must not be made up for.
    Step(1);
    EXPECT_EQ(recorder.events.size(), heard + 1);
}

TEST_F(TimeTest, AShorterFixedStepKeepsTheMotionPerSecond) {
    GameObject& runner = Box("Runner", {0.0f, 0.0f});
    Body(runner).setGravityScale(0.0f);
    Body(runner).setVelocity({4.0f, 0.0f});
    Time::SetFixedDeltaTime(0.01f);
    RunFrames(50, 0.02f);
    EXPECT_NEAR(Position(runner).x, 4.0f, 0.04f);
    // A slow-motion zone sets both: a quarter of the speed, in steps four times as short.
    Time::SetTimeScale(0.25f);
    Time::SetFixedDeltaTime(0.25f * 0.02f);
    RunFrames(50, 0.02f);
    // One second at a quarter of the speed adds 4 · 0.25 = 1 unit to the 4 already covered.
    EXPECT_NEAR(Position(runner).x, 5.0f, 0.04f);
}

} // namespace
