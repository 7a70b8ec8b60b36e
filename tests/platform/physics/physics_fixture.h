/*
 * Gives physics tests a ready world, short builders for common objects and a recorder for contact
 * hooks. The test fixture installs the world in the engine it inherits, and its stepping method
 * ties one frame to one physics step. The recorder relies on that tie: it stamps events with the
 * frame count, and tests read the stamp as a step number. Builders return references to live
 * objects, to which tests then add recorders or change settings.
 */
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/layers.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/collision2d.h"
#include "platform/physics/physics2d.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody2d.h"
#include "support/engine_test.h"

namespace physics_testing {

using namespace platform;

/// Records every contact hook its object gets, with the physics step it came in.
class ContactRecorder : public Behaviour {
public:
    struct Event {
        std::string hook;
        std::string other;
        int64_t frame;
    };

    std::vector<Event> events;
    /// Also records there, for tests that outlive the recorder's object.
    std::vector<Event>* sink = nullptr;
    /// Optional reactions, run after the hook is recorded.
    std::function<void(Collision2D&)> onCollisionEnter;
    std::function<void(Collider2D&)> onTriggerEnter;
    std::function<void(Collider2D&)> onTriggerStay;

    // Compares whole hook names as passed to Record, such as "TriggerEnter". A misspelt name gives
    // 0 and no error, which can make a check for zero pass by accident.
    int Count(std::string_view hook) const {
        int count = 0;
        for (const auto& event : events) count += event.hook == hook ? 1 : 0;
        return count;
    }
    // Returns null if the hook was never recorded. The pointer leads into the events vector, so it
    // may dangle once another event is recorded.
    const Event* First(std::string_view hook) const {
        for (const auto& event : events)
            if (event.hook == hook) return &event;
        return nullptr;
    }

    // Recording comes before the reaction, so the event is kept even when the reaction destroys
    // objects. The reaction is the last thing done here, and an empty function is skipped.
    void OnCollisionEnter2D(Collision2D& collision) override {
        Record("CollisionEnter", collision.collider());
        if (onCollisionEnter) onCollisionEnter(collision);
    }
    void OnCollisionStay2D(Collision2D& collision) override { Record("CollisionStay", collision.collider()); }
    void OnCollisionExit2D(Collision2D& collision) override { Record("CollisionExit", collision.collider()); }
    void OnTriggerEnter2D(Collider2D& other) override {
        Record("TriggerEnter", other);
        if (onTriggerEnter) onTriggerEnter(other);
    }
    void OnTriggerStay2D(Collider2D& other) override {
        Record("TriggerStay", other);
        if (onTriggerStay) onTriggerStay(other);
    }
    void OnTriggerExit2D(Collider2D& other) override { Record("TriggerExit", other); }

private:
    // The other object's name is stored as a string, so an event stays readable after that object
    // is destroyed. The sink gets its own copy of the event.
    void Record(const char* hook, const Collider2D& other) {
        events.push_back({hook, other.name(), Time::frameCount()});
        if (sink) sink->push_back(events.back());
    }
};

/// A fresh engine with a physics world; one frame is one physics step.
class PhysicsTest : public testing_support::EngineTest {
protected:
    // The base class is constructed first, so the engine it provides is there when the world is
    // installed.
    PhysicsTest() : world(PhysicsWorld::Install(*engine)) {}

    /// Runs frames of exactly one physics step each.
    void Step(int count = 1) { RunFrames(count, Time::fixedDeltaTime()); }

    /// A static box on the "Ground" layer whose top is at `top`.
    GameObject& Ground(float top = 0.0f, float width = 40.0f, std::string name = "Ground") {
        GameObject& ground = GameObject::Create(std::move(name));
        ground.layer = Layers::NameToLayer("Ground");
        // The box is 1 unit high, so its centre lies half a unit below the wanted top: a top of 0
        // puts it at -0.5. It has no Rigidbody2D, which is what makes it static.
        ground.transform().setPosition({0.0f, top - 0.5f, 0.0f});
        ground.AddComponent<BoxCollider2D>().setSize({width, 1.0f});
        return ground;
    }

    /// A body with a box collider.
    GameObject& Box(std::string name, Vector2 position, Vector2 size = {1.0f, 1.0f},
                    Rigidbody2D::BodyType type = Rigidbody2D::BodyType::Dynamic) {
        GameObject& box = GameObject::Create(std::move(name));
        // The position is the centre of the box. A box of height 1 resting on ground with its top
        // at 0 therefore settles at y = 0.5.
        box.transform().setPosition({position.x, position.y, 0.0f});
        box.AddComponent<Rigidbody2D>().setBodyType(type);
        box.AddComponent<BoxCollider2D>().setSize(size);
        return box;
    }

    /// A static trigger zone.
    GameObject& Zone(std::string name, Vector2 position, Vector2 size) {
        GameObject& zone = GameObject::Create(std::move(name));
        zone.transform().setPosition({position.x, position.y, 0.0f});
        auto& collider = zone.AddComponent<BoxCollider2D>();
        collider.setSize(size);
        collider.setIsTrigger(true);
        return zone;
    }

    // The object must have a Rigidbody2D, since the pointer is dereferenced unchecked. Objects
    // from Ground and Zone have none.
    static Rigidbody2D& Body(GameObject& object) { return *object.GetComponent<Rigidbody2D>(); }
    // Reads the transform, whereas Body(object).position() asks the physics body.
    static Vector2 Position(GameObject& object) { return Vector2(object.transform().position()); }

    PhysicsWorld& world;
};

} // namespace physics_testing
