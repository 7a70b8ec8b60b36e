#include "flow/save_point.h"

#include "core/player_states.h"
#include "core/tags.h"
#include "persistence/save_points.h"
#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/physics/collider2d.h"

using TarnEnumerations::PlayerStatesEnum;

void SavePoint::Reflect(platform::Reflection<SavePoint>& r) {
    PLATFORM_FIELD(r, savePointNumber);
    PLATFORM_FIELD(r, disableColliderOnTrigger);
    PLATFORM_FIELD(r, destroyGameObjectOnTrigger);
}

platform::Event<>& SavePoint::passed() {
    static platform::Event<> event;
    return event;
}

void SavePoint::OnTriggerEnter2D(platform::Collider2D& other) { Touched(other.tag()); }

void SavePoint::Touched(std::string_view otherTag) {
    // A mount without its rider stores nothing.
    const bool ridden = otherTag == tags::mount && PlayerStates::IsRaised(PlayerStatesEnum::PlayerIsRidingAMount);
    if (otherTag != tags::player && !ridden) return;
    TarnSavedData::SavePoints::SetSavePoint(savePointNumber);
    // Invoked after the number is stored, so listeners that read the save point find the new one.
    passed().Invoke();
    if (disableColliderOnTrigger)
        if (auto* collider = gameObject().GetComponent<platform::Collider2D>()) collider->setEnabled(false);
    if (destroyGameObjectOnTrigger) platform::Engine::current().Destroy(gameObject());
}
