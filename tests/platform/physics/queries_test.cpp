/*
 * Checks casts and overlap queries against known boxes, then the two ways of keeping colliders
 * apart: by pair and by layer. Query tests mostly place static blocks and ask at once, without a
 * step, so colliders must be visible to queries as soon as they are set up. The collision tests
 * step the world and read the result from a body's height. Expected numbers follow from boxes 1
 * unit wide, whose faces lie 0.5 from their centres.
 */
#include <algorithm>

#include "physics_fixture.h"

namespace {

using namespace physics_testing;

class QueriesTest : public PhysicsTest {
protected:
    // The names must exist before a test looks up a layer or builds a mask from them, so they are
    // set in the constructor.
    QueriesTest() {
        Layers::SetName(9, "Walls");
        Layers::SetName(10, "Water");
    }

    /// A static box on a named layer.
    GameObject& Block(std::string name, Vector2 position, std::string_view layer, bool trigger = false) {
        GameObject& block = GameObject::Create(std::move(name));
        block.layer = Layers::NameToLayer(layer);
        block.transform().setPosition({position.x, position.y, 0.0f});
        auto& collider = block.AddComponent<BoxCollider2D>();
        collider.setIsTrigger(trigger);
        return block;
    }
};

// Removing the nearest layer from the mask must reveal the next block behind it, and a mask that
// matches none of them must give no hit.
TEST_F(QueriesTest, ALineCastSeesOnlyTheLayersInItsMask) {
    // Along the x axis, from the left: a wall at 2, water at 4, ground at 6.
    Block("Wall", {2.0f, 0.0f}, "Walls");
    Block("Pool", {4.0f, 0.0f}, "Water");
    Block("Floor", {6.0f, 0.0f}, "Ground");
    struct Case {
        std::initializer_list<std::string_view> layers;
        const char* hit;
        float distance;
    };
    const Case cases[] = {
        {{"Walls", "Water", "Ground"}, "Wall", 1.5f},
        {{"Water", "Ground"}, "Pool", 3.5f},
        {{"Ground"}, "Floor", 5.5f},
        {{"Default"}, nullptr, 0.0f},
    };
    for (const Case& c : cases) {
        const RaycastHit2D hit = Physics2D::Linecast({0.0f, 0.0f}, {10.0f, 0.0f}, Layers::GetMask(c.layers));
        // A null name marks the case that expects no hit. It is handled first because the checks
        // below read the collider, which a miss does not have.
        if (!c.hit) {
            EXPECT_FALSE(hit);
            continue;
        }
        ASSERT_TRUE(hit) << c.hit;
        EXPECT_EQ(hit.collider->name(), c.hit);
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
        // The fraction is the share of the 10 unit segment: the wall's near face at 1.5 gives
        // 0.15.
        EXPECT_NEAR(hit.fraction, c.distance / 10.0f, 1e-5f);
        EXPECT_NEAR(hit.point.x, c.distance, 1e-4f);
        EXPECT_EQ(hit.normal, Vector2(-1.0f, 0.0f));
    }
    // The segment ends before the wall: nothing.
    EXPECT_FALSE(Physics2D::Linecast({0.0f, 0.0f}, {1.0f, 0.0f}));
}

TEST_F(QueriesTest, ARaycastReportsTheBodyAndStopsAtItsDistance) {
    GameObject& crate = Box("Crate", {0.0f, -3.0f});
    Body(crate).setGravityScale(0.0f);
    Step(1);
    // The direction has length 2, but the distance is still measured in world units: the crate's
    // top is at -3 + 0.5 = -2.5, so 2.5 is expected and not 1.25.
    const RaycastHit2D down = Physics2D::Raycast({0.0f, 0.0f}, {0.0f, -2.0f});
    ASSERT_TRUE(down);
    EXPECT_EQ(down.rigidbody, &Body(crate));
    EXPECT_NEAR(down.distance, 2.5f, 1e-4f);
    EXPECT_EQ(down.normal, Vector2(0.0f, 1.0f));
    // A limit of 2 ends the ray half a unit above the crate. A direction of zero length, on the
    // next line, must simply find nothing.
    EXPECT_FALSE(Physics2D::Raycast({0.0f, 0.0f}, {0.0f, -1.0f}, 2.0f));
    EXPECT_FALSE(Physics2D::Raycast({0.0f, 0.0f}, {0.0f, 0.0f}));
}

TEST_F(QueriesTest, OverlapCircleFindsTheFirstOrEveryColliderInTheMask) {
    Block("Wall", {0.0f, 0.0f}, "Walls");
    Block("Floor", {1.5f, 0.0f}, "Ground");
    Block("Far", {10.0f, 0.0f}, "Ground");
    const uint32_t ground = Layers::GetMask({"Ground"});
    // The circle covers x = 0.25 to 1.25, so it reaches both the wall, which ends at 0.5, and the
    // floor, which starts at 1. The mask alone decides that the floor is returned.
    Collider2D* first = Physics2D::OverlapCircle({0.75f, 0.0f}, 0.5f, ground);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name(), "Floor");
    EXPECT_EQ(Physics2D::OverlapCircle({0.75f, 0.0f}, 0.1f, Layers::GetMask({"Water"})), nullptr);

    std::vector<std::string> names;
    for (Collider2D* collider : Physics2D::OverlapCircleAll({0.75f, 0.0f}, 0.5f)) names.push_back(collider->name());
    // Sorting makes the comparison independent of the order in which the query returns its
    // colliders.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Floor", "Wall"}));
    EXPECT_TRUE(Physics2D::OverlapCircleAll({5.0f, 5.0f}, 1.0f).empty());
}

TEST_F(QueriesTest, TriggersAndStartingInsideFollowTheQuerySettings) {
    Block("Zone", {0.0f, 0.0f}, "Water", true);
    Block("Wall", {3.0f, 0.0f}, "Walls");
    EXPECT_NE(Physics2D::OverlapCircle({0.0f, 0.0f}, 0.1f), nullptr);
    // A cast from inside the zone hits it at once, against the cast.
    const RaycastHit2D inside = Physics2D::Linecast({0.0f, 0.0f}, {5.0f, 0.0f});
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside.collider->name(), "Zone");
    EXPECT_EQ(inside.distance, 0.0f);
    EXPECT_EQ(inside.normal, Vector2(-1.0f, 0.0f));

    // With this setting off, the cast ignores the zone it starts in and goes on to the wall. The
    // earlier cast along the same segment stopped in the zone at distance 0.
    Physics2D::setQueriesStartInColliders(false);
    const RaycastHit2D leaving = Physics2D::Linecast({0.0f, 0.0f}, {5.0f, 0.0f});
    ASSERT_TRUE(leaving);
    EXPECT_EQ(leaving.collider->name(), "Wall");

    Physics2D::setQueriesHitTriggers(false);
    // Starting inside colliders is allowed again, so the empty overlap that follows can only come
    // from leaving out triggers. The last cast starts outside and crosses the zone before the
    // wall, yet must report the wall.
    Physics2D::setQueriesStartInColliders(true);
    EXPECT_EQ(Physics2D::OverlapCircle({0.0f, 0.0f}, 0.1f), nullptr);
    EXPECT_EQ(Physics2D::Linecast({-5.0f, 0.0f}, {5.0f, 0.0f}).collider->name(), "Wall");
}

TEST_F(QueriesTest, AnIgnoredPairPassesThroughAndCollidesAgainOnceUnignored) {
    GameObject& floor = Ground(0.0f);
    GameObject& crate = Box("Crate", {0.0f, 3.0f});
    auto& onFloor = floor.AddComponent<ContactRecorder>();
    Collider2D& floorCollider = *floor.GetComponent<Collider2D>();
    Collider2D& crateCollider = *crate.GetComponent<Collider2D>();
    Physics2D::IgnoreCollision(floorCollider, crateCollider);
    // The pair is read back in the opposite order, because ignoring has to hold whichever collider
    // is named first.
    EXPECT_TRUE(Physics2D::GetIgnoreCollision(crateCollider, floorCollider));
    Step(60);
    // On the floor the crate would rest at y = 0.5, so a height below -2 shows that it fell
    // straight through.
    EXPECT_LT(Body(crate).position().y, -2.0f);
    EXPECT_TRUE(onFloor.events.empty());

    Physics2D::IgnoreCollision(floorCollider, crateCollider, false);
    EXPECT_FALSE(Physics2D::GetIgnoreCollision(floorCollider, crateCollider));
    crate.transform().setPosition({0.0f, 3.0f, 0.0f});
    // Moving the crate back does not take away the speed it gained while falling, so that is
    // cleared too and the second drop starts from rest.
    Body(crate).setVelocity({0.0f, 0.0f});
    // The run has to be long enough for the crate not just to land but to fall asleep, as the
    // check on IsAwake further down requires.
    Step(120);
    EXPECT_NEAR(Body(crate).position().y, 0.5f, 0.03f);
    EXPECT_EQ(onFloor.Count("CollisionEnter"), 1);

    // Ignoring a resting pair wakes the sleeper: it falls, and the contact ends.
    ASSERT_FALSE(Body(crate).IsAwake());
    Physics2D::IgnoreCollision(crateCollider, floorCollider);
    Step(30);
    EXPECT_LT(Body(crate).position().y, 0.0f);
    EXPECT_EQ(onFloor.Count("CollisionExit"), 1);
}

TEST_F(QueriesTest, TheLayerMatrixDecidesWhoCollides) {
    Ground(0.0f);
    GameObject& ghost = Box("Ghost", {0.0f, 2.0f});
    // The layer is set before the first step, so the ghost never meets the ground as a member of
    // its first layer.
    ghost.layer = Layers::NameToLayer("Water");
    Physics2D::IgnoreLayerCollision(Layers::NameToLayer("Water"), Layers::NameToLayer("Ground"));
    // The layers are swapped in this lookup: the matrix must give the same answer in both orders.
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(Layers::NameToLayer("Ground"), Layers::NameToLayer("Water")));
    Step(60);
    EXPECT_LT(Body(ghost).position().y, -1.0f);
    // Changing the object's layer takes effect at the next step.
    ghost.layer = 0;
    ghost.transform().setPosition({0.0f, 2.0f, 0.0f});
    Body(ghost).setVelocity({0.0f, 0.0f});
    Step(120);
    // The Water and Ground pair is still ignored here. The ghost lands at 0.5 because it has left
    // the Water layer, not because the matrix changed.
    EXPECT_NEAR(Body(ghost).position().y, 0.5f, 0.03f);
}

} // namespace
