/*
 * Gathers the component registration of the whole program in one call, which the benchmark, the
 * fuzz targets' set-up and the components reference use before they work with component types by
 * name. The platform's modules register first, then the game's.
 */
#include "app/components.h"

#include "audio/audio_components.h"
#include "core/core_components.h"
#include "enemies/enemies_components.h"
#include "flow/flow_components.h"
#include "input/input_components.h"
#include "levels/levels_components.h"
#include "life/life_components.h"
#include "mounts/mount_components.h"
#include "persistence/persistence_components.h"
#include "platform/animation/animation_components.h"
#include "platform/audio/audio_components.h"
#include "platform/device/device_components.h"
#include "platform/physics/physics_components.h"
#include "platform/render/render_components.h"
#include "platform/ui/ui_components.h"
#include "powers/powers_components.h"
#include "presentation/presentation_components.h"
#include "scene/scene_components.h"
#include "scores/scores_components.h"
#include "settings/settings_components.h"
#include "timers/timers_components.h"
#include "weapons/weapons_components.h"

namespace app {

// A new module needs its header above and its call here, or its types stay unregistered. Nothing
// here remembers an earlier call: each call runs every registrar again, so a registrar has to
// tolerate repetition. The two RegisterAudioComponents are different functions, one for the
// platform and one for the game.
void RegisterAllComponents() {
    platform::RegisterPhysicsComponents();
    platform::RegisterAudioComponents();
    platform::RegisterDeviceComponents();
    platform::RegisterRenderComponents();
    platform::RegisterAnimationComponents();
    platform::RegisterUiComponents();
    RegisterGameInputComponents();
    RegisterCoreComponents();
    RegisterPresentationComponents();
    persistence::RegisterPersistenceComponents();
    mounts::RegisterMountComponents();
    flow::RegisterFlowComponents();
    levels::RegisterLevelsComponents();
    life::RegisterLifeComponents();
    powers::RegisterPowersComponents();
    scores::RegisterScoresComponents();
    timers::RegisterTimersComponents();
    scene::RegisterSceneComponents();
    enemies::RegisterEnemyComponents();
    weapons::RegisterWeaponComponents();
    audio::RegisterAudioComponents();
    settings::RegisterSettingsComponents();
}

} // namespace app
