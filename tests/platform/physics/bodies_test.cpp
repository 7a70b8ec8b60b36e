#include <algorithm>
#include <cmath>
#include <string>

#include "physics_fixture.h"

namespace {

using namespace physics_testing;

/// Semi-implicit Euler, as the solver integrates a free fall: the step after which a box
/// falling from `gap` metres above the ground has closed the gap to `reach`, and its speed then.
struct FreeFall {
    int step = 0;
    float speed = 0.0f;
};
FreeFall FallUntil(float gap, float reach, float dt, float gravity = 9.81f) {
    FreeFall fall;
    while (gap > reach) {
        fall.speed += gravity * dt;
        gap -= fall.speed * dt;
        ++fall.step;
    }
    return fall;
}

class BodiesTest : public PhysicsTest {};

TEST_F(BodiesTest, ADroppedBoxLandsWhenTheFallTakesItThereAndComesToRest) {
    Ground(0.0f);
    GameObject& box = Box("Crate", {0.0f, 3.5f});
    auto& recorder = box.AddComponent<ContactRecorder>();
    Vector2 impactVelocity{0.0f};
    Vector2 impactNormal{0.0f};
    std::string hitObject;
    recorder.onCollisionEnter = [&](Collision2D& collision) {
        impactVelocity = collision.relativeVelocity();
        hitObject = collision.gameObject().name;
        if (collision.contactCount() > 0) impactNormal = collision.contacts()[0].normal;
    };

    Step(150);

    // The box touches once the shapes (each with a 0.01 skin) come within 0.02 of each other.
    const FreeFall fall = FallUntil(3.0f, 0.02f, Time::fixedDeltaTime());
    const auto* enter = recorder.First("CollisionEnter");
    ASSERT_NE(enter, nullptr);
    EXPECT_NEAR(static_cast<double>(enter->frame), fall.step, 1.0);
    EXPECT_EQ(recorder.Count("CollisionEnter"), 1);
    EXPECT_EQ(recorder.Count("CollisionExit"), 0);
    EXPECT_EQ(hitObject, "Ground");
    // Seen from the box: the ground comes up at it, and the normal points from the ground to the box.
    EXPECT_NEAR(impactVelocity.y, fall.speed, 0.25f);
    EXPECT_NEAR(impactNormal.y, 1.0f, 1e-4f);
    // At rest on the ground, asleep, and the object stands where its body is.
    Rigidbody2D& body = Body(box);
    EXPECT_NEAR(body.position().y, 0.5f, 0.03f);
    EXPECT_NEAR(glm::length(body.velocity()), 0.0f, 1e-3f);
    EXPECT_FALSE(body.IsAwake());
    EXPECT_EQ(Position(box), body.position());
    EXPECT_GT(recorder.Count("CollisionStay"), 100);
}

TEST_F(BodiesTest, MovingATransformInCodeTeleportsItsBodyAndKeepsTheVelocity) {
    GameObject& box = Box("Crate", {0.0f, 0.0f});
    Rigidbody2D& body = Body(box);
    body.setGravityScale(0.0f);
    body.setVelocity({1.0f, 0.0f});
    Step(5);
    box.transform().setPosition({10.0f, 5.0f, 2.0f});
    Step(1);
    EXPECT_NEAR(body.position().x, 10.0f + Time::fixedDeltaTime(), 1e-4f);
    EXPECT_NEAR(body.position().y, 5.0f, 1e-4f);
    EXPECT_NEAR(body.velocity().x, 1.0f, 1e-5f);
    // The depth is the transform's own business.
    EXPECT_EQ(box.transform().position().z, 2.0f);
}

TEST_F(BodiesTest, CollidersOnChildrenShapeTheBodyAndFollowAReparenting) {
    Ground(0.0f);
    GameObject& cart = Box("Cart", {0.0f, 4.0f});
    GameObject& wheel = GameObject::Create("Wheel", &cart.transform());
    wheel.transform().setLocalPosition({0.0f, -1.0f, 0.0f});
    wheel.AddComponent<CircleCollider2D>().setRadius(0.5f);
    EXPECT_EQ(wheel.GetComponent<CircleCollider2D>()->attachedRigidbody(), &Body(cart));

    Step(150);
    // Resting on the wheel: the body's centre stands 1.5 above the ground.
    EXPECT_NEAR(Body(cart).position().y, 1.5f, 0.03f);
    EXPECT_NEAR(wheel.transform().position().y, 0.5f, 0.03f);

    // A collider taken from under the body becomes static where it is put.
    wheel.transform().SetParent(nullptr);
    wheel.transform().setPosition({5.0f, 2.0f, 0.0f});
    Step(100);
    EXPECT_EQ(wheel.GetComponent<CircleCollider2D>()->attachedRigidbody(), nullptr);
    EXPECT_EQ(Position(wheel), Vector2(5.0f, 2.0f));
    EXPECT_NEAR(Body(cart).position().y, 0.5f, 0.03f);
}

TEST_F(BodiesTest, AKinematicBodyCarriesWhatStandsOnItByFriction) {
    GameObject& platform = Box("Platform", {0.0f, -0.5f}, {10.0f, 1.0f}, Rigidbody2D::BodyType::Kinematic);
    GameObject& crate = Box("Crate", {0.0f, 0.6f});
    Step(30);
    Body(platform).setVelocity({2.0f, 0.0f});
    Step(50);
    // Friction (0.4 on both) brings the crate up to the platform's speed within about half a
    // second (at 0.4 g); from then on it rides along.
    EXPECT_NEAR(Body(platform).position().x, 2.0f, 1e-3f);
    EXPECT_NEAR(Body(crate).velocity().x, 2.0f, 0.01f);
    EXPECT_NEAR(Body(crate).position().x, 2.0f - 0.5f * 2.0f * 2.0f / (0.4f * 9.81f), 0.05f);
    EXPECT_NEAR(Body(crate).position().y, 0.5f, 0.03f);
}

/// Sweeps its kinematic body along x at a fixed speed, one MovePosition per physics step.
class Conveyor : public Behaviour {
public:
    void FixedUpdate() override {
        Rigidbody2D& body = *GetComponent<Rigidbody2D>();
        body.MovePosition(body.position() + Vector2(speed * Time::deltaTime(), 0.0f));
    }
    float speed = 2.0f;
};

TEST_F(BodiesTest, MovePositionSweepsAKinematicBodyThatCarriesWhatRidesOnIt) {
    GameObject& platform = Box("Platform", {0.0f, -0.5f}, {10.0f, 1.0f}, Rigidbody2D::BodyType::Kinematic);
    GameObject& crate = Box("Crate", {0.0f, 0.6f});
    Step(30);
    platform.AddComponent<Conveyor>();
    Step(100);
    EXPECT_NEAR(Body(platform).position().x, 4.0f, 1e-3f);
    // Between steps the platform stands still: its velocity is only for the sweep.
    EXPECT_EQ(Body(platform).velocity(), Vector2(0.0f));
    EXPECT_NEAR(Body(crate).velocity().x, 2.0f, 0.05f);
    EXPECT_GT(Body(crate).position().x, 3.0f);
}

TEST_F(BodiesTest, MovingAStaticColliderWakesWhatRestsOnIt) {
    GameObject& shelf = Ground(0.0f, 4.0f, "Shelf");
    GameObject& crate = Box("Crate", {0.0f, 0.6f});
    Step(120);
    ASSERT_FALSE(Body(crate).IsAwake());
    shelf.transform().Translate({0.0f, -2.0f, 0.0f});
    Step(60);
    EXPECT_NEAR(Body(crate).position().y, -1.5f, 0.03f);
}

TEST_F(BodiesTest, ARigidbodyAddedOrRemovedTakesOrLeavesTheCollidersBelowIt) {
    Ground(0.0f);
    GameObject& crate = GameObject::Create("Crate");
    crate.transform().setPosition({0.0f, 3.0f, 0.0f});
    auto& collider = crate.AddComponent<BoxCollider2D>();
    Step(10);
    EXPECT_EQ(collider.attachedRigidbody(), nullptr);
    EXPECT_EQ(Position(crate).y, 3.0f);

    Rigidbody2D& body = crate.AddComponent<Rigidbody2D>();
    EXPECT_EQ(collider.attachedRigidbody(), &body);
    Step(30);
    const float falling = Position(crate).y;
    EXPECT_LT(falling, 3.0f);

    platform::DestroyImmediate(&body);
    Step(10);
    // Static again, where it was when its body went.
    EXPECT_EQ(collider.attachedRigidbody(), nullptr);
    EXPECT_EQ(Position(crate).y, falling);
    EXPECT_EQ(Physics2D::OverlapCircle({0.0f, falling}, 0.1f), &collider);
}

TEST_F(BodiesTest, TheKinematicFlagStopsAndRestoresFalling) {
    GameObject& box = Box("Crate", {0.0f, 100.0f});
    Rigidbody2D& body = Body(box);
    Step(10);
    body.setIsKinematic(true);
    const float speed = body.velocity().y;
    Step(10);
    EXPECT_TRUE(body.isKinematic());
    EXPECT_FLOAT_EQ(body.velocity().y, speed);
    body.setIsKinematic(false);
    Step(10);
    EXPECT_LT(body.velocity().y, speed - 1.0f);
}

TEST_F(BodiesTest, AnInactiveObjectLeavesTheWorldAndComesBackWithItsMotion) {
    GameObject& box = Box("Crate", {0.0f, 0.0f});
    Rigidbody2D& body = Body(box);
    body.setGravityScale(0.0f);
    body.setVelocity({3.0f, 0.0f});
    Step(10);
    box.SetActive(false);
    const Vector2 where = Position(box);
    Step(10);
    EXPECT_EQ(Position(box), where);
    EXPECT_EQ(Physics2D::OverlapCircle(where, 0.1f), nullptr);
    box.SetActive(true);
    Step(10);
    EXPECT_NEAR(Position(box).x, where.x + 3.0f * 10.0f * Time::fixedDeltaTime(), 1e-4f);
}

TEST_F(BodiesTest, MassLinearDragAndGravityScaleShapeTheMotion) {
    GameObject& heavy = Box("Heavy", {0.0f, 0.0f});
    GameObject& light = Box("Light", {0.0f, 5.0f});
    GameObject& draggy = Box("Draggy", {0.0f, 10.0f});
    for (GameObject* object : {&heavy, &light, &draggy}) Body(*object).setGravityScale(0.0f);
    Body(heavy).setMass(4.0f);
    Body(draggy).setLinearDrag(5.0f);
    EXPECT_FLOAT_EQ(Body(heavy).mass(), 4.0f);
    for (GameObject* object : {&heavy, &light, &draggy}) Body(*object).AddForce({8.0f, 0.0f}, Rigidbody2D::ForceMode::Impulse);
    EXPECT_NEAR(Body(heavy).velocity().x, 2.0f, 1e-5f);
    EXPECT_NEAR(Body(light).velocity().x, 8.0f, 1e-5f);
    Step(50);
    EXPECT_NEAR(Body(light).velocity().x, 8.0f, 1e-4f);
    EXPECT_LT(Body(draggy).velocity().x, 0.1f);
    // A gravity scale of 2 falls twice as fast.
    GameObject& falling = Box("Falling", {20.0f, 0.0f});
    Body(falling).setGravityScale(2.0f);
    Step(1);
    EXPECT_NEAR(Body(falling).velocity().y, -2.0f * 9.81f * Time::fixedDeltaTime(), 1e-4f);
}

TEST_F(BodiesTest, BadSettingsAreRefusedWithOneErrorLine) {
    Rigidbody2D& body = Body(Box("Crate", {0.0f, 0.0f}));
    body.setMass(-1.0f);
    body.setLinearDrag(-3.0f);
    body.setVelocity({NAN, 0.0f});
    EXPECT_FLOAT_EQ(body.mass(), 1.0f);
    EXPECT_FLOAT_EQ(body.linearDrag(), 0.0f);
    EXPECT_FALSE(std::isnan(body.velocity().x));
    EXPECT_EQ(Log::CountOf(LogLevel::Error), 3u);
    EXPECT_TRUE(Log::Contains("object 'Crate': Rigidbody2D mass must be above 0, not -1"));
}

TEST_F(BodiesTest, APositionBox2DCannotTakeIsRefusedWithAnErrorLine) {
    auto linesWith = [](const std::string& fragment) {
        return std::count_if(Log::lines().begin(), Log::lines().end(), [&](const LogLine& line) { return line.text.find(fragment) != std::string::npos; });
    };
    for (const Vector2 bad : {Vector2(0.0f, INFINITY), Vector2(NAN, 0.0f), Vector2(1e30f, 0.0f), Vector2(0.0f, -2e6f)}) {
        SCOPED_TRACE(testing::Message() << bad.x << ", " << bad.y);
        Log::Clear();
        // A new body and a new static collider start at the origin (their colliders, out there, take no part).
        GameObject& crate = Box("Crate", bad);
        GameObject& zone = Zone("Zone", bad, {1.0f, 1.0f});
        Step(2);
        EXPECT_TRUE(Log::Contains("object 'Crate': its position or rotation is not finite or lies beyond 1000000 units; its body starts at the origin"));
        EXPECT_TRUE(Log::Contains("object 'Zone': its position or rotation is not finite or lies beyond 1000000 units; its body starts at the origin"));

        // A body moved there in code stays where it was.
        GameObject& moved = Box("Moved", {5.0f, 5.0f}, {1.0f, 1.0f}, Rigidbody2D::BodyType::Kinematic);
        Step();
        moved.transform().setPosition({bad.x, bad.y, 0.0f});
        Step(2);
        EXPECT_EQ(linesWith("object 'Moved': its position or rotation is not finite or lies beyond 1000000 units; its body stays where it was"), 1);
        EXPECT_EQ(Body(moved).position(), Vector2(5.0f, 5.0f));
        for (GameObject* object : {&crate, &zone, &moved}) platform::Destroy(object);
        Step();
    }
}

TEST_F(BodiesTest, ABodyAStepLeavesNotFiniteStopsWhereItLastStoodWithOneError) {
    GameObject& zone = Zone("Goal", {40.0f, 40.0f}, {2.0f, 2.0f});
    auto& goal = zone.AddComponent<ContactRecorder>();
    GameObject& runaway = Box("Runaway", {0.0f, 5.0f});
    // Gravity scaled this far is a finite setting and an infinite speed in the first step.
    Body(runaway).setGravityScale(1e38f);
    auto& hits = runaway.AddComponent<ContactRecorder>();
    Step(30);
    const Vector3 position = runaway.transform().position();
    EXPECT_TRUE(std::isfinite(position.x) && std::isfinite(position.y)) << position.x << ", " << position.y;
    EXPECT_LT(std::abs(position.x), 10.0f);
    EXPECT_TRUE(std::isfinite(Body(runaway).velocity().x));
    EXPECT_EQ(Log::CountOf(LogLevel::Error), 1u);
    EXPECT_TRUE(Log::Contains("object 'Runaway': its position or rotation is not finite or lies beyond 1000000 units after a physics step; "
                              "its body stops where it last stood"));
    EXPECT_TRUE(goal.events.empty());
    EXPECT_TRUE(hits.events.empty());
}

} // namespace

namespace {

class InterpolationTest : public PhysicsTest {
protected:
    /// A floating box moving right at 3 units per second, and a child one unit above it.
    GameObject& Mover(Rigidbody2D::Interpolation interpolation) {
        GameObject& box = Box("Mover", {0.0f, 0.0f});
        Body(box).setGravityScale(0.0f);
        Body(box).setVelocity({3.0f, 0.0f});
        Body(box).setInterpolation(interpolation);
        GameObject::Create("Hat", &box.transform()).transform().setLocalPosition({0.0f, 1.0f, 0.0f});
        return box;
    }
};

TEST_F(InterpolationTest, AnInterpolatedBodyIsDrawnBetweenItsStepsAndTheLogicReadsTheSteps) {
    GameObject& box = Mover(Rigidbody2D::Interpolation::Interpolate);
    const Transform& hat = *box.transform().Find("Hat");
    RunFrames(10);
    float drawnBefore = box.transform().drawnPosition().x;
    int framesWithoutAStep = 0;
    for (int frame = 0; frame < 30; ++frame) {
        const float before = box.transform().position().x;
        RunFrames(1);
        const float drawn = box.transform().drawnPosition().x;
        EXPECT_NEAR(drawn - drawnBefore, 3.0f / 60.0f, 1e-4f) << "frame " << frame;
        // One step behind the body at most, and the child is drawn with it.
        EXPECT_LE(drawn, box.transform().position().x + 1e-5f);
        EXPECT_GE(drawn, box.transform().position().x - 3.0f * Time::fixedDeltaTime() - 1e-5f);
        EXPECT_NEAR(glm::distance(hat.drawnPosition(), box.transform().drawnPosition() + Vector3(0.0f, 1.0f, 0.0f)), 0.0f, 1e-5f);
        EXPECT_EQ(hat.position(), box.transform().position() + Vector3(0.0f, 1.0f, 0.0f));
        framesWithoutAStep += box.transform().position().x == before;
        drawnBefore = drawn;
    }
    EXPECT_EQ(framesWithoutAStep, 5);
}

TEST_F(InterpolationTest, WithoutInterpolationOrAfterATeleportTheBodyIsDrawnWhereItIs) {
    GameObject& plain = Mover(Rigidbody2D::Interpolation::None);
    GameObject& smooth = Mover(Rigidbody2D::Interpolation::Interpolate);
    RunFrames(10);
    EXPECT_EQ(plain.transform().drawnPosition(), plain.transform().position());
    smooth.transform().setPosition({50.0f, 0.0f, 0.0f});
    Step(1);
    EXPECT_NEAR(smooth.transform().drawnPosition().x, 50.0f, 3.0f * Time::fixedDeltaTime() + 1e-4f);
    // A body that leaves the simulation is drawn where it is again.
    Body(smooth).setSimulated(false);
    RunFrames(1);
    EXPECT_EQ(smooth.transform().drawnPosition(), smooth.transform().position());
}

/// A fast small box shot at a thin wall, in a world with continuous collision on or off.
class ContinuousCollisionTest : public testing_support::EngineTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ContinuousCollisionTest, AFastBoxStopsAtAThinWallOnlyWhenSwept) {
    PhysicsSettings settings;
    settings.continuousCollision = GetParam();
    engine->AddModule(std::make_unique<PhysicsWorld>(settings));
    GameObject& wall = GameObject::Create("Wall");
    wall.transform().setPosition({5.0f, 0.0f, 0.0f});
    wall.AddComponent<BoxCollider2D>().setSize({0.1f, 4.0f});
    GameObject& bullet = GameObject::Create("Bullet");
    auto& body = bullet.AddComponent<Rigidbody2D>();
    bullet.AddComponent<BoxCollider2D>().setSize({0.2f, 0.2f});
    body.setGravityScale(0.0f);
    body.setVelocity({400.0f, 0.0f});
    RunFrames(5, Time::fixedDeltaTime());
    EXPECT_EQ(bullet.transform().position().x < 5.0f, GetParam()) << bullet.transform().position().x;
}

INSTANTIATE_TEST_SUITE_P(OnAndOff, ContinuousCollisionTest, ::testing::Bool());

} // namespace
