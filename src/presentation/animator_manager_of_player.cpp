#include "presentation/animator_manager_of_player.h"

#include "core/player_states.h"
#include "core/tags.h"
#include "mounts/dismount_of_player.h"
#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "presentation/refresh_interval.h"

using TarnEnumerations::PlayerStatesEnum;

void AnimatorManagerOfPlayer::Reflect(platform::Reflection<AnimatorManagerOfPlayer>& r) {
    PLATFORM_FIELD(r, playerStates);
    PLATFORM_FIELD(r, selectedCategoryOfAttack);
    PLATFORM_FIELD(r, categoryOfWeaponSelected);
    PLATFORM_FIELD(r, parameterNames);
}

// A mount is often drawn by a body below it, so the animator may sit on a child.
void AnimatorManagerOfPlayer::Awake() {
    currentAnimator = gameObject().GetComponentInChildren<platform::Animator>(true);
    if (!currentAnimator)
        platform::Log::Error("AnimatorManagerOfPlayer on '" + name() + "': neither the object nor a child has an Animator; no state is shown");
    if (CompareTag(tags::mount)) setEnabled(false);
}

void AnimatorManagerOfPlayer::Start() { StartRefreshing(); }

// The flag set by OnDisable tells a re-enable from a first enable, which returns here and leaves
// launching the routine to Start.
void AnimatorManagerOfPlayer::OnEnable() {
    if (!objectDisabled) return;
    objectDisabled = false;
    StartRefreshing();
}

void AnimatorManagerOfPlayer::OnDisable() {
    // This comes before the routine stops; otherwise the parameters would keep the values of the
    // last timed pass while the component is off.
    Refresh();
    objectDisabled = true;
    StopCoroutine(m_refreshing);
    m_refreshing = 0;
}

// Start and a later enable can both ask for the routine; only one may run.
void AnimatorManagerOfPlayer::StartRefreshing() {
    StopCoroutine(m_refreshing);
    m_refreshing = StartCoroutine(KeepRefreshing());
}

platform::Routine AnimatorManagerOfPlayer::KeepRefreshing() {
    for (;;) {
        Refresh();
        co_await platform::WaitForSeconds{animation_mirrors::refreshInterval};
    }
}

bool AnimatorManagerOfPlayer::IsAnotherMount() const {
    // Objects not tagged as mounts give false. While currentMount holds null, a mount counts as
    // another one and Refresh writes nothing to it.
    return CompareTag(tags::mount) && DismountOfPlayer::currentMount.get() != &gameObject();
}

void AnimatorManagerOfPlayer::Refresh() {
    platform::Animator* animator = currentAnimator.get();
    if (!animator || IsAnotherMount()) return;
    for (size_t row = 0; row < playerStates.size(); ++row) {
        // With 5 states and 3 names, rows 0 to 2 are written and row 3 ends the pass, since row 4
        // cannot have a name either.
        if (row >= parameterNames.size()) {
            platform::Log::ErrorOnce("AnimatorManagerOfPlayer on '" + name() + "': " + std::to_string(playerStates.size()) + " states but " +
                                     std::to_string(parameterNames.size()) + " parameter names; the rows without a name are skipped");
            return;
        }
        animator->SetBool(parameterNames[row], RowValue(row));
    }
}

bool AnimatorManagerOfPlayer::RowValue(size_t row) {
    bool found = true;
    switch (playerStates[row]) {
    case PlayerStatesEnum::PlayerAttackWithWeapon: {
        const int category = CategoryOfRow(selectedCategoryOfAttack, row, "selectedCategoryOfAttack", found);
        // Testing found first keeps the 0 returned for a short list from being looked up as a real
        // category.
        return found && PlayerStates::GetAttackCategoryStateValue(category) == true;
    }
    case PlayerStatesEnum::PlayerIsUsingSpecificWeaponCategory: {
        const int category = CategoryOfRow(categoryOfWeaponSelected, row, "categoryOfWeaponSelected", found);
        return found && PlayerStates::GetStateOfUseOfWeaponCategory(category) == true;
    }
    default:
        return PlayerStates::GetPlayerStateValue(playerStates[row]) == true;
    }
}

int AnimatorManagerOfPlayer::CategoryOfRow(const std::vector<int>& categories, size_t row, const char* listName, bool& found) {
    found = row < categories.size();
    if (found) return categories[row];
    platform::Log::ErrorOnce("AnimatorManagerOfPlayer on '" + name() + "': row " + std::to_string(row) + " has no entry in " + listName +
                             "; it reads false");
    return 0;
}
