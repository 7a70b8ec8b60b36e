/*
 * Ends the level as won when the configured kind of contact comes from something tagged as player
 * or mount. Both contact callbacks pass through Touched, which filters them, to WinTheLevel, which
 * either calls the manager looked up in Awake or shows a hint and lets the level go on.
 */
#include "flow/win_level.h"

#include "core/tags.h"
#include "flow/game_over_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/registry.h"
#include "platform/physics/collision2d.h"

namespace {

// Takes a handle and asks it again after the wait, since the hint may have been destroyed
// meanwhile.
platform::Routine HideLater(platform::Handle<platform::GameObject> hint, float delaySeconds) {
    co_await platform::WaitForSeconds{delaySeconds};
    if (platform::GameObject* shown = hint.get()) shown->SetActive(false);
}

} // namespace

void WinLevel::Reflect(platform::Reflection<WinLevel>& r) {
    PLATFORM_FIELD(r, actionActivator);
    PLATFORM_FIELD(r, needScoreToWin);
    PLATFORM_FIELD(r, objToActivateIfDontHaveScores);
    PLATFORM_FIELD(r, timeToKeepEnabled);
    ScoreConditions::ReflectInto(r);
}

void WinLevel::Awake() { finishLevelController = GameOverManager::FindInScene(gameObject()); }

void WinLevel::OnTriggerEnter2D(platform::Collider2D& other) { Touched(other.tag(), ActivatorOfAction::OnTriggerEnter2D); }

void WinLevel::OnCollisionEnter2D(platform::Collision2D& collision) { Touched(collision.tag(), ActivatorOfAction::OnCollisionEnter2D); }

void WinLevel::Touched(std::string_view tag, ActivatorOfAction event) {
    if (event == actionActivator && (tag == tags::player || tag == tags::mount)) WinTheLevel();
}

void WinLevel::WinTheLevel() {
    // With needScoreToWin off, the targets are ignored even when they are filled in.
    if (needScoreToWin && !AllHold()) {
        if (platform::GameObject* hint = objToActivateIfDontHaveScores.get()) {
            hint->SetActive(true);
            StartCoroutine(HideLater(objToActivateIfDontHaveScores, timeToKeepEnabled));
        }
        return;
    }
    if (GameOverManager* manager = finishLevelController.get()) manager->FinishTheGame("win", false);
}
