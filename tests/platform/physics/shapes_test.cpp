#include <cmath>
#include <numbers>

#include "physics_fixture.h"
#include "platform/physics/edge_collider2d.h"
#include "platform/physics/polygon_collider2d.h"
#include "platform/physics/polygon_geometry.h"

namespace {

using namespace physics_testing;

// Sums absolute areas, so the winding of a piece does not matter. Compared with the outline's
// area, a gap between pieces makes the sum too small and an overlap makes it too large.
float TotalArea(const std::vector<std::vector<Vector2>>& pieces) {
    float area = 0.0f;
    for (const auto& piece : pieces) area += std::abs(SignedArea(piece));
    return area;
}

TEST(PolygonGeometryTest, OutlinesAreCutIntoConvexPiecesThatCoverThem) {
    // Twelve corners on a unit circle, 30 degrees apart. The area is 12 · ½ · sin 30° = 3, which
    // the pieces have to add up to.
    std::vector<Vector2> dodecagon;
    for (int i = 0; i < 12; ++i) {
        const float angle = static_cast<float>(i) * std::numbers::pi_v<float> / 6.0f;
        dodecagon.push_back({std::cos(angle), std::sin(angle)});
    }
    struct Case {
        const char* name;
        std::vector<Vector2> outline;
        bool crossed;
    };
    const Case cases[] = {
        {"square, clockwise", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, false},
        {"twelve corners", dodecagon, false},
        {"notched block", {{0, 0}, {3, 0}, {3, 1}, {2, 1}, {2, 0.5f}, {1, 0.5f}, {1, 1}, {0, 1}}, false},
        {"L with a corner on a straight run", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}, {0, 1}}, false},
        {"bow tie", {{0, 0}, {1, 1}, {1, 0}, {0, 1}}, true},
    };
    for (const Case& c : cases) {
        bool crossed = false;
        const auto pieces = ConvexPieces(c.outline, ColliderShape::maxCorners, crossed);
        EXPECT_EQ(crossed, c.crossed) << c.name;
        ASSERT_FALSE(pieces.empty()) << c.name;
        for (const auto& piece : pieces) {
            EXPECT_LE(piece.size(), static_cast<size_t>(ColliderShape::maxCorners)) << c.name;
            EXPECT_TRUE(IsConvex(piece)) << c.name;
        }
        // A crossed outline is replaced by its convex hull. The two halves of the bow tie wind in
        // opposite directions, so its own signed area is 0, while its hull is the unit square with
        // area 1. The notched block keeps its shape: 3 less a notch of 1 by 0.5 is 2.5.
        const float expected = c.crossed ? std::abs(SignedArea(ConvexHull(c.outline))) : std::abs(SignedArea(c.outline));
        EXPECT_NEAR(TotalArea(pieces), expected, 1e-4f) << c.name;
    }
    bool crossed = false;
    // Two points enclose nothing, so the result is an empty list and not a degenerate piece.
    EXPECT_TRUE(ConvexPieces(std::vector<Vector2>{{0, 0}, {1, 1}}, 8, crossed).empty());
    // The corner at (1, 0.2) is dented inwards: the outline turns right there and left at its
    // neighbours.
    EXPECT_FALSE(IsConvex(std::vector<Vector2>{{0, 0}, {2, 0}, {1, 0.2f}, {2, 2}, {0, 2}}));
}

class ShapesTest : public PhysicsTest {};

TEST_F(ShapesTest, TheObjectsScaleSizesItsColliders) {
    GameObject& wide = GameObject::Create("Wide");
    wide.transform().setLocalScale({3.0f, 1.0f, 1.0f});
    wide.AddComponent<BoxCollider2D>().setOffset({0.5f, 0.0f});
    GameObject& ball = GameObject::Create("Ball");
    ball.transform().setPosition({0.0f, 10.0f, 0.0f});
    ball.transform().setLocalScale({1.0f, 4.0f, 1.0f});
    ball.AddComponent<CircleCollider2D>();
    // The box spans 1.5 ± 1.5 (its offset scales too); the circle's radius grows to 2.
    EXPECT_NE(Physics2D::OverlapCircle({2.9f, 0.0f}, 0.01f), nullptr);
    EXPECT_EQ(Physics2D::OverlapCircle({-0.1f, 0.0f}, 0.01f), nullptr);
    // This point lies along x, where the scale is 1. It is hit because a circle stays a circle and
    // takes the larger scale, 4, in both directions.
    EXPECT_NE(Physics2D::OverlapCircle({1.9f, 10.0f}, 0.01f), nullptr);
    // Back at scale 1 the box spans 0.5 ± 0.5, so x = 2.9 is far outside once a step has run.
    wide.transform().setLocalScale({1.0f, 1.0f, 1.0f});
    Step(1);
    EXPECT_EQ(Physics2D::OverlapCircle({2.9f, 0.0f}, 0.01f), nullptr);
}

TEST_F(ShapesTest, TurningAroundByMirroringKeepsTheContact) {
    Ground(0.0f);
    GameObject& player = Box("Player", {0.0f, 0.52f});
    auto& recorder = player.AddComponent<ContactRecorder>();
    Step(10);
    // Each flip changes the sign of the scale, and with it the collider's shape, while the player
    // stands on the ground. A contact dropped and made anew would show up as extra Enter and Exit
    // events.
    for (int i = 0; i < 10; ++i) {
        Vector3 scale = player.transform().localScale();
        scale.x = -scale.x;
        player.transform().setLocalScale(scale);
        Step(1);
    }
    EXPECT_EQ(recorder.Count("CollisionEnter"), 1);
    EXPECT_EQ(recorder.Count("CollisionExit"), 0);
}

TEST_F(ShapesTest, AnEdgeStopsBodiesFromBothSides) {
    GameObject& line = GameObject::Create("Line");
    line.AddComponent<EdgeCollider2D>().setPoints({{-2.0f, 0.0f}, {0.0f, 0.0f}, {2.0f, 0.0f}});
    GameObject& above = Box("Above", {0.0f, 2.0f});
    GameObject& below = Box("Below", {0.0f, -2.0f});
    // Negative gravity makes the lower box fall upwards, so it meets the line from beneath and
    // comes to rest at -0.5.
    Body(below).setGravityScale(-1.0f);
    Step(100);
    EXPECT_NEAR(Body(above).position().y, 0.5f, 0.03f);
    EXPECT_NEAR(Body(below).position().y, -0.5f, 0.03f);
}

TEST_F(ShapesTest, AColliderWithoutAreaIsOneErrorUntilItGetsOne) {
    Ground(0.0f);
    // A width of 0 leaves the box without area. The five steps that follow must not repeat the
    // error.
    GameObject& flat = Box("Flat", {0.0f, 3.0f}, {0.0f, 1.0f});
    Step(5);
    EXPECT_EQ(Log::CountOf(LogLevel::Error), 1u);
    EXPECT_TRUE(Log::Contains("object 'Flat': its BoxCollider2D has no usable shape"));
    flat.GetComponent<BoxCollider2D>()->setSize({1.0f, 1.0f});
    // Falling the 2.5 units from 3 to 0.5 takes about 0.7 s, or 36 steps of 0.02 s; the rest lets
    // the box settle.
    Step(120);
    EXPECT_NEAR(Body(flat).position().y, 0.5f, 0.03f);
    EXPECT_EQ(Log::CountOf(LogLevel::Error), 1u);
}

TEST_F(ShapesTest, AColliderReachingBeyondTheWorldIsOneErrorAndNeverReachesBox2D) {
    struct Case {
        const char* name;
        Vector2 boxSize;
        float circleRadius;
        float scale;
    };
    const Case cases[] = {
        {"box of 1e19 by 1e19", {1e19f, 1e19f}, 0.0f, 1.0f},
        {"box of 1e20 by 1", {1e20f, 1.0f}, 0.0f, 1.0f},
        {"circle of radius 1e20", {}, 1e20f, 1.0f},
        {"unit box scaled by 1e20", {1.0f, 1.0f}, 0.0f, 1e20f},
        {"box just past the limit", {2.000002e6f, 1.0f}, 0.0f, 1.0f},
    };
    for (const Case& c : cases) {
        Log::Clear();
        GameObject& huge = GameObject::Create("Huge");
        huge.transform().setLocalScale({c.scale, c.scale, 1.0f});
        huge.AddComponent<Rigidbody2D>();
        if (c.circleRadius > 0.0f) huge.AddComponent<CircleCollider2D>().setRadius(c.circleRadius);
        else huge.AddComponent<BoxCollider2D>().setSize(c.boxSize);
        Step(5);
        EXPECT_EQ(Log::CountOf(LogLevel::Error), 1u) << c.name;
        EXPECT_TRUE(Log::Contains("object 'Huge': its " + std::string(c.circleRadius > 0.0f ? "CircleCollider2D" : "BoxCollider2D") +
                                  " has no usable shape"))
            << c.name;
        EXPECT_EQ(Physics2D::OverlapCircle({0.0f, 0.0f}, 1.0f), nullptr) << c.name;
        Destroy(&huge);
        Step(1);
    }
    GameObject& wide = Box("Wide", {0.0f, 0.0f}, {2.0e6f, 1.0f}, Rigidbody2D::BodyType::Static);
    Step(1);
    EXPECT_EQ(Physics2D::OverlapCircle({999999.0f, 0.0f}, 0.5f), wide.GetComponent<Collider2D>());
}

TEST_F(ShapesTest, ATriggerFlagSwitchedOnLetsTheBodyFallThroughAndReportsAnOverlap) {
    GameObject& floor = Ground(0.0f);
    auto& recorder = floor.AddComponent<ContactRecorder>();
    GameObject& crate = Box("Crate", {0.0f, 0.6f});
    Step(20);
    // The switch happens while the crate rests on the floor, so the solid contact has to end with
    // an Exit and the same pair has to start again as a trigger overlap.
    floor.GetComponent<Collider2D>()->setIsTrigger(true);
    Step(10);
    EXPECT_EQ(recorder.Count("CollisionEnter"), 1);
    EXPECT_EQ(recorder.Count("CollisionExit"), 1);
    EXPECT_EQ(recorder.Count("TriggerEnter"), 1);
    // A crate still held up would rest at 0.5; under 0.4 it has sunk into the floor.
    EXPECT_LT(Body(crate).position().y, 0.4f);
}

} // namespace
