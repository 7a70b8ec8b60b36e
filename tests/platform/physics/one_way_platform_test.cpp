/*
 * Checks that a one-way platform holds bodies coming from above and lets those from below or from
 * the side through. Each test builds a platform, throws a box at it and judges the result by where
 * the box ends up and by how many enters its recorder holds. The last test turns off one of the
 * two needed settings at a time and expects a solid platform.
 */
#include "platform/physics/platform_effector2d.h"
#include "physics_fixture.h"

namespace {

using namespace physics_testing;

/// A static platform 4 units wide whose top is at y = 0, one-way unless a test says otherwise.
class OneWayPlatformTest : public PhysicsTest {
protected:
    // One-way behaviour needs both flags: the collider must hand its contacts to the effector, and
    // the effector must be one-way. The slab spans x = -2 to 2 and y = -1 to 0.
    GameObject& Platform(bool usedByEffector = true, bool useOneWay = true) {
        GameObject& platform = Ground(0.0f, 4.0f, "Platform");
        platform.GetComponent<BoxCollider2D>()->setUsedByEffector(usedByEffector);
        platform.AddComponent<PlatformEffector2D>().useOneWay = useOneWay;
        return platform;
    }

    /// A body thrown from `from` at `velocity`, with a recorder of its contacts.
    ContactRecorder& Throw(Vector2 from, Vector2 velocity, float gravityScale = 1.0f) {
        // The box is 0.8 high, so it rests with its centre at y = 0.4 on a platform whose top is
        // at 0.
        GameObject& box = Box("Box", from, {0.8f, 0.8f});
        Body(box).setGravityScale(gravityScale);
        Body(box).setVelocity(velocity);
        return box.AddComponent<ContactRecorder>();
    }
};

TEST_F(OneWayPlatformTest, ABodyFallingOntoItLands) {
    Platform();
    ContactRecorder& box = Throw({0.0f, 2.0f}, {0.0f, 0.0f});
    Step(120);
    EXPECT_NEAR(Position(box.gameObject()).y, 0.4f, 0.02f);
    EXPECT_EQ(box.Count("CollisionEnter"), 1);
}

TEST_F(OneWayPlatformTest, ABodyFromBelowPassesThroughAndLandsOnTheWayDown) {
    Platform();
    ContactRecorder& box = Throw({0.0f, -1.5f}, {0.0f, 9.0f});
    float highest = -10.0f;
    for (int step = 0; step < 180; ++step) {
        Step();
        highest = std::max(highest, Position(box.gameObject()).y);
        // Below 0.4 the box has not yet cleared the top, and a positive speed means it is still
        // rising. A contact in that phase would mean the platform touched it on the way through.
        if (Position(box.gameObject()).y < 0.4f && Body(box.gameObject()).velocity().y > 0.0f) {
            ASSERT_EQ(box.Count("CollisionEnter"), 0) << "no contact hooks while it passes, step " << step;
        }
    }
    EXPECT_GT(highest, 1.0f) << "it went through";
    EXPECT_NEAR(Position(box.gameObject()).y, 0.4f, 0.02f) << "and stands on top";
    EXPECT_EQ(box.Count("CollisionEnter"), 1);
}

TEST_F(OneWayPlatformTest, ABodyFromTheSidePassesThrough) {
    Platform();
    // The box spans y = -0.6 to 0.2, so it meets the platform's left side. Without gravity it
    // flies level; if blocked it would stop near x = -2.4 and never pass 3.
    ContactRecorder& box = Throw({-4.0f, -0.2f}, {8.0f, 0.0f}, 0.0f);
    Step(90);
    EXPECT_GT(Position(box.gameObject()).x, 3.0f);
    EXPECT_EQ(box.Count("CollisionEnter"), 0);
}

TEST_F(OneWayPlatformTest, WithoutTheEffectorsSayTheColliderIsSolidFromBelow) {
    const struct {
        const char* what;
        bool usedByEffector;
        bool useOneWay;
    } cases[] = {{"a collider not used by the effector", false, true}, {"an effector that is not one-way", true, false}};
    for (const auto& solid : cases) {
        SCOPED_TRACE(solid.what);
        GameObject& platform = Platform(solid.usedByEffector, solid.useOneWay);
        ContactRecorder& box = Throw({0.0f, -1.5f}, {0.0f, 9.0f});
        Step(120);
        // A box stopped by the underside at y = -1 has its centre at -1.4 or lower, while one that
        // went through would stand at 0.4.
        EXPECT_LT(Position(box.gameObject()).y, -0.4f) << "it bounced off the underside";
        EXPECT_GE(box.Count("CollisionEnter"), 1);
        // Both cases share one engine, so the objects are removed and a step is run before the
        // next platform is built in the same place.
        Destroy(&box.gameObject());
        Destroy(&platform);
        Step();
    }
}

} // namespace
