#include "scores/score_increaser.h"

#include "core/player_states.h"
#include "core/tags.h"
#include "flow/score_types_of_level.h"
#include "platform/core/engine.h"
#include "platform/core/math.h"
#include "platform/core/transform.h"
#include "platform/physics/collision2d.h"
#include "scores/score_gain.h"
#include "scores/score_increaser_on_collision.h"
#include "scores/score_increaser_on_trigger.h"

using TarnEnumerations::PlayerStatesEnum;

void ScoreIncreaser::Start() {
    isDuplicable = scores::IsDuplicable(ScoreType());
    ScoreTypesOfLevel::Offer(ScoreType());
}

void ScoreIncreaser::Touched(std::string_view otherTag) {
    // A mount counts only while the riding state is raised, so a riderless one collects nothing.
    const bool ridden = otherTag == tags::mount && PlayerStates::IsRaised(PlayerStatesEnum::PlayerIsRidingAMount);
    if (m_spent || (otherTag != tags::player && !ridden)) return;
    multiplyBy = scores::GainScore(ScoreType(), valueToIncrease, isDuplicable);
    ShowEffect();
    auto& engine = platform::Engine::current();
    if (destroyWhenItIsObtained) engine.Destroy(gameObject(), delayToDestroy);
    if (canEnterOnlyOneTime) {
        // Blocks any further contact, whenever the destruction takes effect.
        m_spent = true;
        engine.Destroy(*this);
    }
}

void ScoreIncreaser::ShowEffect() const {
    if (const platform::GameObject* effect = obtainedEffect.Resolve())
        platform::Engine::current().Instantiate(*effect, transform().position(), platform::fromZ(0.0f));
}

void ScoreIncreaser_OnTrigger::OnTriggerEnter2D(platform::Collider2D& other) { Touched(other.tag()); }

void ScoreIncreaser_OnCollision::OnCollisionEnter2D(platform::Collision2D& collision) { Touched(collision.tag()); }
