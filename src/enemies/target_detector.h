#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/reflection.h"

/// A trigger zone that finds targets for an enemy: every object with one of its tags that is
/// inside, and the player riding a mount that is inside. After every frame it picks the
/// nearest one as `locatedTarget`.
class TargetDetector : public platform::Behaviour {
public:
    std::vector<std::string> tagsOfTargets;

    static void Reflect(platform::Reflection<TargetDetector>& r);

    /// The chosen target; empty while the zone holds none.
    platform::Handle<platform::GameObject> locatedTarget;
    /// The candidates inside the zone, in the order they entered.
    std::vector<platform::Handle<platform::GameObject>> objectsInTrigger;
    /// `tagsOfTargets` holds "Player": a ridden mount brings its rider in.
    bool wantToDetectPlayer = false;

    void Awake() override;
    void LateUpdate() override;
    void OnTriggerEnter2D(platform::Collider2D& other) override;
    void OnTriggerExit2D(platform::Collider2D& other) override;

private:
    /// A rider that is inside only because the mount it rode came in.
    struct RiderThroughMount {
        platform::Handle<platform::GameObject> rider;
        platform::Handle<platform::GameObject> mount;
    };

    bool IsTargetTag(std::string_view tag) const;
    void Add(platform::GameObject& object);
    void Remove(const platform::GameObject& object);
    void AddRiderOf(platform::GameObject& mount);
    void RemoveRiderOf(const platform::GameObject& mount);
    /// Riders whose mount died, was destroyed or was left no longer count as inside.
    void DropRidersWhoLeftTheirMount();
    void DropDestroyed();
    void ChooseNearest();

    std::vector<RiderThroughMount> m_ridersThroughMounts;
};
