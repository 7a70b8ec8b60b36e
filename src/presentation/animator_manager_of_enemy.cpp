#include "presentation/animator_manager_of_enemy.h"

#include "core/sibling_component.h"
#include "enemies/enemy.h"
#include "platform/animation/animator.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "presentation/refresh_interval.h"

void AnimatorManagerOfEnemy::Reflect(platform::Reflection<AnimatorManagerOfEnemy>& r) {
    PLATFORM_FIELD(r, enemyStates);
    PLATFORM_FIELD(r, parameterNames);
}

void AnimatorManagerOfEnemy::Awake() { currentAnimator = RequireSibling<platform::Animator>(*this, "Animator", "no state is shown"); }

void AnimatorManagerOfEnemy::OnEnable() {
    // Searched on each enabling, so an object moved under another enemy follows the new one.
    enemy = gameObject().GetComponentInParent<Enemy>();
    if (!enemy) platform::Log::ErrorOnce("AnimatorManagerOfEnemy on '" + name() + "': neither the object nor a parent has an Enemy; no state is shown");
    // Only the component may have been switched off, which leaves its routine running.
    StopCoroutine(m_refreshing);
    m_refreshing = StartCoroutine(KeepRefreshing());
}

void AnimatorManagerOfEnemy::OnDisable() {
    // A last copy before the routine stops, so changes since the previous interval still reach the
    // animator.
    Refresh();
    StopCoroutine(m_refreshing);
    m_refreshing = 0;
}

// Never ends by itself, and waits before its first refresh; OnEnable and OnDisable stop it through
// m_refreshing.
platform::Routine AnimatorManagerOfEnemy::KeepRefreshing() {
    for (;;) {
        co_await platform::WaitForSeconds{animation_mirrors::refreshInterval};
        Refresh();
    }
}

void AnimatorManagerOfEnemy::Refresh() {
    platform::Animator* animator = currentAnimator.get();
    const Enemy* states = enemy.get();
    if (!animator || !states) return;
    for (size_t row = 0; row < enemyStates.size(); ++row) {
        // With 3 states and 2 names, rows 0 and 1 are set and row 2 ends the pass. Surplus names
        // are ignored.
        if (row >= parameterNames.size()) {
            platform::Log::ErrorOnce("AnimatorManagerOfEnemy on '" + name() + "': " + std::to_string(enemyStates.size()) + " states but " +
                                     std::to_string(parameterNames.size()) + " parameter names; the rows without a name are skipped");
            return;
        }
        animator->SetBool(parameterNames[row], states->GetStateValue(enemyStates[row]));
    }
}
