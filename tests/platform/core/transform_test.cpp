/*
 * Checks the arithmetic of object placement, the changes to parents and sibling order, and the
 * helpers for rotations and colours. Most placement tests set local values and compare the derived
 * world values, or go the other way, using ExpectNear because rotation leaves small rounding
 * errors. Colour interpolation is compared exactly.
 */
#include "platform/core/engine.h"
#include "support/engine_test.h"

namespace {

using namespace platform;

class TransformTest : public testing_support::EngineTest {};

// Compares each axis by itself, so a failure shows which one is off.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(TransformTest, WorldPlacementFollowsParents) {
    GameObject& parent = GameObject::Create("P");
    parent.transform().setLocalPosition({10, 0, 0});
    parent.transform().setLocalRotation(fromZ(90));
    parent.transform().setLocalScale({2, 2, 1});
    GameObject& child = GameObject::Create("C", &parent.transform());
    child.transform().setLocalPosition({1, 0, 0});
    // Scale, then rotation, then translation: (1, 0) doubles to (2, 0), turns by 90 degrees to (0,
    // 2) and moves to (10, 2).
    ExpectNear(child.transform().position(), {10, 2, 0});
    child.transform().setPosition({10, 4, 0});
    // The inverse of the above: (10, 4) less (10, 0) is (0, 4), turned back it is (4, 0), and
    // halved it is (2, 0).
    ExpectNear(child.transform().localPosition(), {2, 0, 0});
    ExpectNear(child.transform().lossyScale(), {2, 2, 1});
}

TEST_F(TransformTest, SetParentKeepsWorldPlacementOrLocalValues) {
    GameObject& parent = GameObject::Create("P");
    parent.transform().setLocalPosition({5, 5, 0});
    GameObject& a = GameObject::Create("A");
    a.transform().setLocalPosition({1, 1, 0});
    GameObject& b = GameObject::Create("B");
    b.transform().setLocalPosition({1, 1, 0});
    a.transform().SetParent(&parent.transform(), true);
    b.transform().SetParent(&parent.transform(), false);
    ExpectNear(a.transform().position(), {1, 1, 0});
    // Keeping the local values lets b move with its new parent: 1 + 5 = 6 on both axes.
    ExpectNear(b.transform().position(), {6, 6, 0});
    // Without the second argument the world placement is kept.
    a.transform().SetParent(nullptr);
    ExpectNear(a.transform().position(), {1, 1, 0});
    EXPECT_EQ(a.transform().parent(), nullptr);
    // b is still a child of parent, so this would close a loop; the request is ignored.
    parent.transform().SetParent(&b.transform());
    EXPECT_EQ(parent.transform().parent(), nullptr) << "a parent cannot move under its own child";
}

TEST_F(TransformTest, SiblingOrderCanBeChanged) {
    GameObject& parent = GameObject::Create("P");
    for (const char* name : {"a", "b", "c"}) GameObject::Create(name, &parent.transform());
    Transform& c = *parent.transform().Find("c");
    c.SetAsFirstSibling();
    EXPECT_EQ(parent.transform().GetChild(0), &c);
    EXPECT_EQ(c.GetSiblingIndex(), 0);
    c.SetAsLastSibling();
    EXPECT_EQ(c.GetSiblingIndex(), 2);
    // The order is a, b, c again at this point; moving a to index 1 gives b, a, c.
    parent.transform().Find("a")->SetSiblingIndex(1);
    EXPECT_EQ(parent.transform().GetChild(0)->name(), "b");
    EXPECT_EQ(parent.transform().GetChild(7), nullptr);
}

TEST_F(TransformTest, EulerAnglesReadBackInZeroTo360) {
    // Includes angles outside the range: -90 must read back as 270 and 450 as 90.
    const float cases[][3] = {{0, 0, -90}, {0, 0, 450}, {10, 20, 30}, {0, 0, 359.5f}, {0, 180, 0}};
    for (const auto& angles : cases) {
        const Vector3 back = toEuler(fromEuler({angles[0], angles[1], angles[2]}));
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0.0f);
            EXPECT_LT(back[i], 360.0f);
        }
        const Quaternion a = fromEuler({angles[0], angles[1], angles[2]});
        const Quaternion b = fromEuler(back);
        // Different angle triples can describe one rotation, so the quaternions are compared. q
        // and -q are the same rotation too, hence the absolute value.
        EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, 1e-4f) << "the same rotation";
    }
    EXPECT_NEAR(toEuler(fromZ(-90)).z, 270.0f, 1e-3f);
}

TEST_F(TransformTest, ColourInterpolationReachesTheTargetExactly) {
    const Color from{0.1f, 0.2f, 0.3f, 0.4f};
    const Color to{0.7f, 0.11f, 0.9f, 1.0f};
    // Exact on purpose: from + (to - from) * t can miss the target by a rounding error at t = 1.
    // Values of t outside 0 to 1 are clamped to the ends.
    EXPECT_EQ(lerp(from, to, 1.0f), to);
    EXPECT_EQ(lerp(from, to, 3.0f), to);
    EXPECT_EQ(lerp(from, to, -1.0f), from);
}

} // namespace
