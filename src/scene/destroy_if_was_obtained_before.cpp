#include "scene/destroy_if_was_obtained_before.h"

#include "core/player_or_mount.h"
#include "persistence/objects_in_game.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/number_text.h"
#include "platform/core/registry.h"
#include "platform/core/transform.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/collision2d.h"
#include "platform/scenes/scene_manager.h"

void DestroyIfWasObtainedBefore::Reflect(platform::Reflection<DestroyIfWasObtainedBefore>& r) {
    PLATFORM_FIELD(r, howIsObtained);
}

// Only x and y take part, so two objects of the same name at the same x and y in one scene share a
// code, and taking one marks both.
std::string DestroyIfWasObtainedBefore::ObjectCode(const std::string& sceneName, float x, float y, const std::string& objectName) {
    return sceneName + "-" + platform::ToText(x) + "-" + platform::ToText(y) + "-" + objectName;
}

void DestroyIfWasObtainedBefore::Awake() {
    const platform::Vector3 position = transform().position();
    code = ObjectCode(platform::SceneManager::activeSceneName(), position.x, position.y, gameObject().name);
    if (!TarnSavedData::ObjectsInGame::IsThisObjectObtainedBefore(code)) return;
    // Out of the game at once, so nothing touches it before it is gone at the end of the frame.
    gameObject().SetActive(false);
    platform::Destroy(&gameObject());
}

void DestroyIfWasObtainedBefore::OnTriggerEnter2D(platform::Collider2D& other) { Touched(ActionToActivate::OnTriggerEnter2D, other.gameObject()); }

void DestroyIfWasObtainedBefore::OnCollisionEnter2D(platform::Collision2D& collision) {
    Touched(ActionToActivate::OnCollisionEnter2D, collision.gameObject());
}

void DestroyIfWasObtainedBefore::Touched(ActionToActivate event, const platform::GameObject& other) {
    // The event must be the configured one, so the other kind of contact records nothing. This
    // only stores the code; the class destroys its object in Awake alone.
    if (event == howIsObtained && IsPlayerOrRiddenMount(other)) TarnSavedData::ObjectsInGame::SetObjectObtained(code);
}
