#include "powers/jetpack_power.h"

#include "core/player_states.h"
#include "core/sibling_component.h"
#include "core/tags.h"
#include "input/input_controls.h"
#include "mounts/dismount_of_player.h"
#include "platform/core/registry.h"
#include "platform/core/time.h"
#include "platform/physics/rigidbody2d.h"

using TarnEnumerations::PlayerStatesEnum;

namespace {

/// The thrust is written per hundredth of a second.
constexpr float thrustScale = 100.0f;

} // namespace

void JetpackPower::Reflect(platform::Reflection<JetpackPower>& r) {
    PLATFORM_FIELD(r, inputControlJetpack);
    PLATFORM_FIELD(r, maxVelocityOfJetpack);
    PLATFORM_FIELD(r, velocity);
}

void JetpackPower::Start() { thisRigidbody = RequireSibling<platform::Rigidbody2D>(*this, "Rigidbody2D", "the jetpack cannot push it"); }

void JetpackPower::Update() {
    platform::Rigidbody2D* body = thisRigidbody.get();
    if (!body || !InputControls::GetControl(inputControlJetpack.Index) || !CarriesThePlayer()) return;
    const float upward = body->velocity().y;
    // The maximum decides whether to push; it does not clamp the result. With the default thrust
    // and a frame of 0.02 s the gain is 1.5, so a speed of 4.9 becomes 6.4, and thrust then waits
    // until the speed is back at 5 or below.
    if (upward <= maxVelocityOfJetpack) body->setVelocityY(upward + velocity * platform::Time::deltaTime() * thrustScale);
}

bool JetpackPower::CarriesThePlayer() const {
    if (CompareTag(tags::player)) return true;
    // The riding state alone does not say which mount is ridden, so other mounts are ruled out by
    // comparing with `currentMount`.
    return CompareTag(tags::mount) && PlayerStates::IsRaised(PlayerStatesEnum::PlayerIsRidingAMount) &&
           DismountOfPlayer::currentMount.get() == &gameObject();
}
