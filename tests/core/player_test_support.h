#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/player_states.h"
#include "input/input_controls.h"
#include "input/input_controls_manager.h"
#include "platform/core/engine.h"
#include "platform/core/layers.h"
#include "platform/core/time.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/ui/ui_event_system.h"
#include "support/engine_test.h"

namespace player_testing {

using namespace platform;
using TarnEnumerations::PlayerStatesEnum;

/// The controls of the test catalogue.
enum Control { Left, Right, Crouch, Jump, StartRun, controlCount };

/// A catalogue of the player's controls, driven in tests as on-screen buttons.
inline InputControlsManager TestControls() {
    InputControlsManager catalogue;
    catalogue.useControlsInUI = true;
    catalogue.inputNames = {"Left", "Right", "Crouch", "Jump", "Start run"};
    catalogue.keyCodePC = {91, 90, 89, 6, 3};
    catalogue.keyCodeJoystick = {0, 0, 0, 0, 0};
    catalogue.keyCodeCursorEvent = {0, 0, 0, 0, 0};
    catalogue.useJoystickAxis = {false, false, false, false, false};
    catalogue.positiveAxisValue = {true, true, true, true, true};
    return catalogue;
}

/// A fresh engine with physics (gravity off unless a test turns it on), the UI event system and
/// an input reader of the test controls; the player is built by the test.
class PlayerTest : public testing_support::EngineTest {
protected:
    PlayerTest() : world(PhysicsWorld::Install(*engine)) {
        world.setGravity({0.0f, 0.0f});
        engine->AddModule(std::make_unique<UiEventSystem>());
        GameObject& readerObject = GameObject::Create("InputControls");
        readerObject.SetActive(false);
        readerObject.AddComponent<InputControls>().inputControlsManager = &controls;
        readerObject.SetActive(true);
    }

    /// An active object named "Player" with a body and a box collider, configured by `configure`
    /// (which adds the components under test) before it wakes.
    GameObject& Character(const std::function<void(GameObject&)>& configure, Vector2 position = {0.0f, 0.0f}) {
        GameObject& character = GameObject::Create("Player");
        character.SetActive(false);
        character.tag = "Player";
        character.transform().setPosition({position.x, position.y, 0.0f});
        character.AddComponent<Rigidbody2D>().setFreezeRotation(true);
        character.AddComponent<BoxCollider2D>();
        configure(character);
        character.SetActive(true);
        return character;
    }

    /// A static box on the "Ground" layer whose top is at `top`.
    GameObject& Ground(float top = 0.0f) {
        GameObject& ground = GameObject::Create("Ground");
        ground.layer = Layers::NameToLayer("Ground");
        ground.transform().setPosition({0.0f, top - 0.5f, 0.0f});
        ground.AddComponent<BoxCollider2D>().setSize({40.0f, 1.0f});
        return ground;
    }

    /// The control is pressed (from the next frame's per-frame work on) and held.
    static void Press(Control control) { InputControls::Press(InputControls::Source::OnScreenButton, control); }
    static void Release(Control control) { InputControls::Release(InputControls::Source::OnScreenButton, control); }
    /// Presses and lets go within one frame of `seconds`.
    void Tap(Control control, float seconds = 1.0f / 60.0f) {
        Press(control);
        RunFrames(1, seconds);
        Release(control);
    }

    static bool State(PlayerStatesEnum state) { return PlayerStates::GetPlayerStateValue(state) == true; }
    static void SetState(PlayerStatesEnum state, bool value) { PlayerStates::SetPlayerStateValue(state, value); }
    static Rigidbody2D& Body(GameObject& object) { return *object.GetComponent<Rigidbody2D>(); }

    InputControlsManager controls = TestControls();
    PhysicsWorld& world;
};

} // namespace player_testing
