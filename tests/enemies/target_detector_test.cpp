/*
 * Places tagged bodies in a trigger zone and checks which of them its TargetDetector selects. The
 * detector lists matching objects in objectsInTrigger while they are inside and points
 * locatedTarget at the nearest; at equal distance the earlier entry wins. A mount is not a target
 * itself but brings in its rider, who stays listed only while the mount is inside and ridden.
 * Frames have to run after each change, because entries, exits and the choice are worked out
 * there.
 */
#include <gtest/gtest.h>

#include "core/player.h"
#include "core/player_states.h"
#include "enemies/target_detector.h"
#include "mounts/dismount_of_player.h"
#include "platform/core/transform.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody2d.h"
#include "support/combat_test.h"

namespace {

using TarnEnumerations::PlayerStatesEnum;
using testing_support::CombatTest;

class TargetDetectorTest : public CombatTest {
protected:
    TargetDetectorTest() {
        platform::GameObject& zone = AddObject("Zone");
        zone.transform().setPosition({0.0f, 5.0f, 0.0f});
        zone.AddComponent<platform::BoxCollider2D>().setIsTrigger(true);
        // Centred on (0, 5), the box covers x from -5 to 5 and y from 3 to 7. Bodies are placed at
        // y = 5, so x alone decides whether they are inside.
        zone.GetComponent<platform::BoxCollider2D>()->setSize({10.0f, 4.0f});
        zone.SetActive(false);
        detector = &zone.AddComponent<TargetDetector>();
        detector->tagsOfTargets = {"Player", "Decoy"};
        zone.SetActive(true);
        // Without gravity the bodies stay where they are put, and a distance changes only when a
        // test moves one.
        world.setGravity({0.0f, 0.0f});
    }

    /// A floating body tagged `tag` at `x` (inside the zone when |x| < 5).
    platform::GameObject& AddBody(const std::string& name, const std::string& tag, float x) {
        platform::GameObject& object = AddObject(name, tag);
        object.transform().setPosition({x, 5.0f, 0.0f});
        object.AddComponent<platform::Rigidbody2D>().setGravityScale(0.0f);
        object.AddComponent<platform::BoxCollider2D>().setSize({0.5f, 0.5f});
        return object;
    }

    /// A mount tagged "Mount" ridden by a player who sits on it (a child, its own colliders off).
    platform::GameObject& AddRiddenMount(float x) {
        platform::GameObject& mount = AddBody("Mount", "Mount", x);
        platform::GameObject& rider = AddObject("Rider", "Player");
        rider.AddComponent<Player>();
        // With `false` the rider keeps its local position, which places it on the mount instead of
        // leaving it at the world origin.
        rider.transform().SetParent(&mount.transform(), false);
        // The ride is described by shared state, the current mount together with the riding flag.
        // Each call sets both again, so a case that cleared them does not affect the next one.
        DismountOfPlayer::currentMount = &mount;
        SetState(PlayerStatesEnum::PlayerIsRidingAMount, true);
        return mount;
    }

    // Compares addresses, so it finds this very object and not another with the same name or tag.
    bool Holds(const platform::GameObject& object) const {
        return std::find(detector->objectsInTrigger.begin(), detector->objectsInTrigger.end(), &object) != detector->objectsInTrigger.end();
    }

    TargetDetector* detector = nullptr;
};

TEST_F(TargetDetectorTest, TheNearestTargetIsChosenAndOnATieTheOneThatEnteredFirst) {
    platform::GameObject& far = AddBody("Far", "Decoy", 4.0f);
    // Far gets two frames alone in the zone, which makes it the first to enter. The tie further
    // down depends on that order.
    RunFrames(2);
    platform::GameObject& near = AddBody("Near", "Decoy", -3.0f);
    // At 0.5 this body is the nearest of the three, but its tag is not in the detector's list, so
    // it must be neither chosen nor listed.
    AddBody("Stranger", "Untagged", 0.5f);
    RunFrames(2);
    EXPECT_TRUE(detector->locatedTarget == &near);
    EXPECT_EQ(detector->objectsInTrigger.size(), 2u) << "only tagged objects count";

    // Both bodies are now 4 units from the centre, one on each side, so distance no longer
    // decides.
    near.transform().setPosition({-4.0f, 5.0f, 0.0f});
    RunFrames(2);
    EXPECT_TRUE(detector->locatedTarget == &far) << "4 either way: the first one in";

    engine->DestroyImmediate(far);
    RunFrames(1);
    EXPECT_TRUE(detector->locatedTarget == &near) << "a destroyed entry is dropped";
    near.transform().setPosition({-20.0f, 5.0f, 0.0f});
    RunFrames(2);
    EXPECT_FALSE(detector->locatedTarget) << "it left the zone";
}

TEST_F(TargetDetectorTest, APlayerRidingAMountIsDetectedThroughTheMount) {
    platform::GameObject& mount = AddRiddenMount(2.0f);
    RunFrames(2);
    ASSERT_TRUE(detector->locatedTarget);
    EXPECT_EQ(detector->locatedTarget->name, "Rider");
    EXPECT_FALSE(Holds(mount)) << "the mount itself is no target";
}

// Whatever the riding state is by then, a rider brought in by a mount goes when the mount goes.
TEST_F(TargetDetectorTest, TheRiderBroughtInByAMountGoesWhenTheMountLeavesDiesOrIsLeft) {
    // One way for a ride to end as seen from the zone: `what` labels the case in failure output
    // and `act` carries it out on a mount already detected with its rider.
    struct Case {
        const char* what;
        std::function<void(platform::GameObject& mount)> act;
    };
    const Case cases[] = {
        {"the mount leaves, still ridden", [](platform::GameObject& mount) { mount.transform().setPosition({30.0f, 5.0f, 0.0f}); }},
        {"the mount leaves after the rider is off",
         [](platform::GameObject& mount) {
             // The flag is cleared before the mount moves, so when the mount leaves, the riding
             // state can no longer tell the detector whom it carried.
             PlayerStates::SetPlayerStateValue(PlayerStatesEnum::PlayerIsRidingAMount, false);
             mount.transform().setPosition({30.0f, 5.0f, 0.0f});
         }},
        {"the mount is destroyed", [this](platform::GameObject& mount) { engine->Destroy(mount); }},
        {"the rider gets off inside the zone",
         [](platform::GameObject&) {
             // The mount stays where it is, so no exit from the zone occurs. The rider has to be
             // dropped because the ride is over.
             DismountOfPlayer::currentMount.reset();
             PlayerStates::SetPlayerStateValue(PlayerStatesEnum::PlayerIsRidingAMount, false);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::GameObject& mount = AddRiddenMount(2.0f);
        RunFrames(2);
        ASSERT_TRUE(detector->locatedTarget);
        c.act(mount);
        RunFrames(3);
        EXPECT_FALSE(detector->locatedTarget);
        EXPECT_TRUE(detector->objectsInTrigger.empty());
        // In the case that destroys the mount, the `mount` reference is no longer valid here, so
        // the object is looked up by name and may be absent. Removing the mount also removes the
        // rider, its child.
        if (platform::GameObject* left = platform::GameObject::Find("Mount")) engine->DestroyImmediate(*left);
        // This frame lets the zone settle without the old mount before the next case adds a new
        // one.
        RunFrames(1);
    }
}

} // namespace
