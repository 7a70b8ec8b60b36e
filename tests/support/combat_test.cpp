#include "support/combat_test.h"

#include "core/player.h"
#include "core/player_states.h"
#include "enemies/ai_enemy_movement.h"
#include "enemies/enemy.h"
#include "enemies/obstacle_detector_for_ai_enemy.h"
#include "input/input_controls.h"
#include "life/enemy_life_manager.h"
#include "mounts/dismount_of_player.h"
#include "platform/core/engine.h"
#include "platform/core/layers.h"
#include "platform/core/log.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/ui/ui_event_system.h"
#include "weapons/use_weapon.h"

namespace testing_support {

namespace {

// Entries refer to one another by position, so inserting or reordering one shifts the numbers that
// point at it. The thrower's `bulletToShoot` 1 is the second bullet entry, TestGrenade, and its
// `weaponCategory` 3 is "Grenades". The order of `weaponsData` must also match the `Weapon` enum
// in the header. The first and last weapons share the template TestGun and differ in their bullet
// quantity and in the delay before the shot.
constexpr const char* weaponCatalogue = R"({
  "weaponCategories": ["Default", "Guns", "Melee", "Grenades"],
  "bulletData": [
    {"bulletGameObject": "TestBullet", "collisionEffectGameObject": "TestImpact", "bulletVelocity": 10, "maxDistance": 8},
    {"bulletGameObject": "TestGrenade", "bulletVelocity": 4, "maxDistance": 30, "bulletType": "Grenade",
     "countdownToActivateGranade": 0.5, "explosionOfGrenadeGameObject": "TestExplosion", "activationMode": "WhenCollides"}
  ],
  "weaponsData": [
    {"weaponGameObject": "TestGun", "shootingEffectGameObject": "TestFlash", "defaultBulletQuantity": 5, "timeToNextShot": 0.2,
     "bulletToShoot": 0, "weaponCategory": 1},
    {"weaponGameObject": "TestSword", "infiniteBullets": true, "timeToNextShot": 0.3, "weaponType": "MeleeWeapon",
     "attackDuration": 0.2, "weaponCategory": 2, "stopMovementWhenAttack": true, "stoppingTime": 0.2, "delayTimeBeforeAttack": 0.05},
    {"weaponGameObject": "TestThrower", "defaultBulletQuantity": 3, "timeToNextShot": 0.5, "bulletToShoot": 1, "weaponCategory": 3},
    {"weaponGameObject": "TestGun", "defaultBulletQuantity": 1, "timeToNextShot": 0.2, "bulletToShoot": 0, "weaponCategory": 1,
     "delayTimeBeforeShotActivation": 0.3}
  ],
  "bulletNames": ["Bullet", "Grenade"],
  "weaponNames": ["Gun", "Sword", "Grenade thrower", "Slow gun"],
  "savingTypeOfBullets": "SaveTheQuantityOfBullets"
})";

// One template to write to disk; `name` becomes the file name, as in "templates/TestGun.json".
struct TemplateFile {
    const char* name;
    const char* text;
};

// These names must equal the object names used in the catalogue, since that is how a weapon or
// bullet finds its template. The sword's collider starts disabled, so that merely holding it hurts
// nobody. Damage is told apart by amount: 1 for a bullet, 2 for the sword, 5 for an explosion,
// which lets a test see from an enemy's health what struck it.
constexpr TemplateFile templates[] = {
    {"TestGun", R"({"objects": [{"name": "TestGun", "components": [{"type": "SpriteRenderer", "color": "#ff8000"}],
        "children": [{"name": "BulletInstantiator", "position": [0.5, 0]}]}]})"},
    {"TestBullet", R"({"objects": [{"name": "TestBullet", "tag": "Bullet", "components": [
        {"type": "SpriteRenderer", "color": "#ffff00"},
        {"type": "Rigidbody2D", "gravityScale": 0, "freezeRotation": true},
        {"type": "CircleCollider2D", "isTrigger": true, "radius": 0.1},
        {"type": "BulletOfWeapon", "colliderType": "Trigger", "tagsToActivateDestructionOfThisObject": ["Enemy", "Ground"]},
        {"type": "EnemyLifeReductor", "actionActivator": "OnTriggerEnter2D", "healthToReduce": 1, "tagsThatActivatesTheAction": ["Enemy"]}]}]})"},
    {"TestImpact", R"({"objects": [{"name": "TestImpact", "components": [{"type": "DestroyAfterSeconds", "secondsToLive": 0.1}]}]})"},
    {"TestFlash", R"({"objects": [{"name": "TestFlash", "components": [{"type": "DestroyAfterSeconds", "secondsToLive": 0.05}]}]})"},
    {"TestSword", R"({"objects": [{"name": "TestSword", "components": [
        {"type": "BoxCollider2D", "enabled": false, "isTrigger": true, "size": [1.2, 0.6], "offset": [0.6, 0]},
        {"type": "EnemyLifeReductor", "actionActivator": "OnTriggerEnter2D", "healthToReduce": 2, "tagsThatActivatesTheAction": ["Enemy"]}]}]})"},
    {"TestThrower", R"({"objects": [{"name": "TestThrower", "children": [{"name": "BulletInstantiator", "position": [0.5, 0.3]}]}]})"},
    {"TestGrenade", R"({"objects": [{"name": "TestGrenade", "tag": "Bullet", "components": [
        {"type": "Rigidbody2D", "gravityScale": 1},
        {"type": "CircleCollider2D", "radius": 0.15, "bounciness": 0.3},
        {"type": "BulletOfWeapon", "colliderType": "Collision", "tagsToActivateDestructionOfThisObject": []}]}]})"},
    {"TestExplosion", R"({"objects": [{"name": "TestExplosion", "components": [
        {"type": "CircleCollider2D", "isTrigger": true, "radius": 1.5},
        {"type": "EnemyLifeReductor", "actionActivator": "OnTriggerEnter2D", "healthToReduce": 5, "tagsThatActivatesTheAction": ["Enemy"]},
        {"type": "DestroyAfterSeconds", "secondsToLive": 0.3}]}]})"},
};

InputControlsManager CombatControls() {
    InputControlsManager catalogue;
    catalogue.useControlsInUI = true;
    catalogue.inputNames = {"Fire", "Walk", "Climb", "Change weapon"};
    catalogue.keyCodePC = {67, 90, 92, 46};
    catalogue.keyCodeJoystick = {0, 0, 0, 0};
    catalogue.keyCodeCursorEvent = {0, 0, 0, 0};
    catalogue.useJoystickAxis = {false, false, false, false};
    catalogue.positiveAxisValue = {true, true, true, true};
    return catalogue;
}

} // namespace

// The base constructors have already created the engine and opened the level, so the physics world
// is installed into a running scene.
CombatTest::CombatTest() : world(platform::PhysicsWorld::Install(*engine)), controls(CombatControls()) {
    WriteData("Data/WeaponFactory.json", weaponCatalogue);
    for (const TemplateFile& file : templates) WriteData(std::string("templates/") + file.name + ".json", file.text);
    // The level already looked for a weapon catalogue before there was one (and said so): the
    // next game reads this one.
    StartNextRun();
    // Drops what was logged during the set-up, so a test that reads the log sees only its own
    // messages.
    platform::Log::Clear();
    // The base class set the player states and the riding permission before the game state was
    // reset by StartNextRun, so both are set again here.
    PlayerStates::InicializeStates();
    DismountOfPlayer::ridingActivated = true;
    engine->AddModule(std::make_unique<platform::UiEventSystem>());
    platform::GameObject& reader = AddObject("InputControls");
    // Kept inactive until the catalogue is assigned, so the reader does not wake without its
    // controls.
    reader.SetActive(false);
    reader.AddComponent<InputControls>().inputControlsManager = &controls;
    reader.SetActive(true);
}

// The box is 1 thick and hangs below `top`. From -10 to 10 with `top` 0, its centre is (0, -0.5)
// and its size 20 by 1, so it fills heights -1 to 0.
platform::GameObject& CombatTest::AddGround(float left, float right, float top) {
    platform::GameObject& ground = AddObject("Ground", "Ground");
    ground.layer = platform::Layers::NameToLayer("Ground");
    ground.transform().setPosition({(left + right) / 2.0f, top - 0.5f, 0.0f});
    ground.AddComponent<platform::BoxCollider2D>().setSize({right - left, 1.0f});
    return ground;
}

// The wall is 4 high with its centre at height 2, so it reaches from 0 to 4 whatever ground was
// added. With `left` 3 and `width` 1 the centre lies at x 3.5.
platform::GameObject& CombatTest::AddWall(float left, float width) {
    platform::GameObject& wall = AddObject("Wall", "Ground");
    wall.layer = platform::Layers::NameToLayer("Ground");
    wall.transform().setPosition({left + width / 2.0f, 2.0f, 0.0f});
    wall.AddComponent<platform::BoxCollider2D>().setSize({width, 4.0f});
    return wall;
}

// The body is 1 high and centred at 0.5, so its feet touch height 0; the hand sits at 0.4, on the
// right edge of the 0.8 wide body. `configure` runs after the defaults and can override them,
// including the weapon. The new object also replaces the fixture's `player`.
UseWeapon& CombatTest::AddArmedPlayer(float x, int weapon, const std::function<void(UseWeapon&)>& configure) {
    player = &AddObject("Player", "Player");
    player->SetActive(false);
    player->transform().setPosition({x, 0.5f, 0.0f});
    player->AddComponent<platform::Rigidbody2D>().setFreezeRotation(true);
    player->AddComponent<platform::BoxCollider2D>().setSize({0.8f, 1.0f});
    platform::GameObject& hand = platform::GameObject::Create("Hand", &player->transform());
    hand.transform().setLocalPosition({0.4f, 0.0f, 0.0f});
    auto& user = player->AddComponent<UseWeapon>();
    user.weaponPosition = &hand.transform();
    user.weaponTypeToUse = UseWeapon::WeaponTypeToUse::UseSpecificWeapon;
    user.weaponToUse = weapon;
    user.inputControl = Fire;
    player->AddComponent<Player>();
    if (configure) configure(user);
    player->SetActive(true);
    // Without a movement nothing turns this player: it faces right.
    SetState(TarnEnumerations::PlayerStatesEnum::PlayerDirectionIsRight, true);
    // The direction is set before this frame, so the weapon's first update already sees a player
    // facing right.
    RunFrames(1);
    return user;
}

// `health` is assigned before `configure` is called, so `configure` may still change it. Its
// components join an inactive object, which is activated only once they are all there.
EnemyLifeManager& CombatTest::AddEnemy(const std::string& name, float x, float health,
                                       const std::function<void(platform::GameObject&)>& configure) {
    platform::GameObject& enemy = AddObject(name, "Enemy");
    enemy.SetActive(false);
    enemy.transform().setPosition({x, 0.5f, 0.0f});
    enemy.AddComponent<platform::Rigidbody2D>().setFreezeRotation(true);
    enemy.AddComponent<platform::BoxCollider2D>().setSize({1.0f, 1.0f});
    enemy.AddComponent<Enemy>();
    auto& life = enemy.AddComponent<EnemyLifeManager>();
    life.health = health;
    if (configure) configure(enemy);
    enemy.SetActive(true);
    return life;
}

// The probes are placed around the 1 by 1 body of AddEnemy: one at the feet, one 0.1 beyond the
// right edge at foot level. The wall detector covers 0.5 to 0.7 in x and 0.3 above and below the
// centre, so with the body at height 0.5 it spans 0.2 to 0.8 and does not touch the floor.
// `configure` is called without a check and must hold a function; it comes last, so it can
// override the defaults.
AIEnemyMovement& CombatTest::AddWalker(const std::string& name, float x, const std::function<void(AIEnemyMovement&)>& configure) {
    AIEnemyMovement* walker = nullptr;
    AddEnemy(name, x, 3.0f, [&](platform::GameObject& enemy) {
        platform::GameObject& feet = platform::GameObject::Create("GroundChecker", &enemy.transform());
        feet.transform().setLocalPosition({0.0f, -0.5f, 0.0f});
        platform::GameObject& ahead = platform::GameObject::Create("FrontGroundDetector", &enemy.transform());
        ahead.transform().setLocalPosition({0.6f, -0.5f, 0.0f});
        platform::GameObject& wallDetector = platform::GameObject::Create("WallDetector", &enemy.transform());
        wallDetector.transform().setLocalPosition({0.6f, 0.0f, 0.0f});
        wallDetector.AddComponent<platform::BoxCollider2D>().setIsTrigger(true);
        wallDetector.GetComponent<platform::BoxCollider2D>()->setSize({0.2f, 0.6f});
        wallDetector.AddComponent<ObstacleDetectorForAIEnemy>().layersToDetect = {"Ground"};
        walker = &enemy.AddComponent<AIEnemyMovement>();
        walker->currentDirection = TarnEnumerations::DirectionsXAxisEnum::Right;
        walker->movementSpeed = 2.0f;
        walker->constantMovement = true;
        walker->groundChecker = &feet.transform();
        walker->frontGroundDetector = &ahead.transform();
        walker->detectsGroundInFront = true;
        walker->detectsWallInFront = true;
        walker->invertVelocityInLimit = true;
        configure(*walker);
    });
    // AddEnemy calls the lambda before it returns, so `walker` is set by now.
    return *walker;
}

// Input enters as an on-screen button, which the catalogue allows through `useControlsInUI`; no
// keyboard or joystick is involved.
void CombatTest::Press(Control control) { InputControls::Press(InputControls::Source::OnScreenButton, control); }
void CombatTest::Release(Control control) { InputControls::Release(InputControls::Source::OnScreenButton, control); }

platform::Vector3 CombatTest::Position(const platform::GameObject& object) { return object.transform().position(); }

} // namespace testing_support
