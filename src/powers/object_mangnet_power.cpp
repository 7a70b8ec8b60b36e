/*
 * Collects tagged objects that overlap the zone and moves each one towards the zone's centre until
 * it arrives and is destroyed. `OnTriggerStay2D` fills `objsToAttract` while the magnet is on, and
 * `Update` empties it without looking at the magnet's state. Tags and speed are copied from the
 * current player's powers by `FollowCurrentPowers`.
 */
#include "powers/object_mangnet_power.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/physics/collider2d.h"
#include "powers/player_powers.h"

namespace {

/// Closer than this, a pulled object has arrived.
constexpr float arrivalDistance = 0.05f;

} // namespace

void ObjectMangnetPower::Start() { FollowCurrentPowers(); }

void ObjectMangnetPower::FollowCurrentPowers() {
    PlayerPowers* powers = PlayerPowers::Current();
    // The copy is made once per source, so later changes to the same player's tags or speed are
    // not picked up. With no current player the previous values stay.
    if (!powers || powers == m_source.get()) return;
    m_source = powers;
    tagsToAtract = powers->tagsToAttract;
    velocity = powers->velocityToAttract;
}

void ObjectMangnetPower::OnTriggerStay2D(platform::Collider2D& other) {
    if (!PlayerPowers::objectMangetActivated) return;
    FollowCurrentPowers();
    platform::Transform& object = other.gameObject().transform();
    // The stay callback repeats while the overlap lasts; without the `Listed` check an object
    // would be entered again and moved several times a frame.
    if (Attracts(other.tag()) && !Listed(object)) objsToAttract.emplace_back(&object);
}

// An entry removed in a frame makes the one after it wait for the next frame.
void ObjectMangnetPower::Update() {
    const platform::Vector3 target = transform().position();
    const float step = platform::Time::deltaTime() * velocity;
    for (size_t i = 0; i < objsToAttract.size(); ++i) {
        platform::Transform* pulled = objsToAttract[i].get();
        // The object was destroyed elsewhere while it was being pulled.
        if (!pulled) {
            objsToAttract.erase(objsToAttract.begin() + static_cast<long>(i));
            continue;
        }
        const platform::Vector3 toTarget = target - pulled->position();
        const float distance = glm::length(toTarget);
        // A step that would reach or overshoot lands exactly on the target, which also avoids
        // dividing by a zero distance. With a step of 0.5, an object 2 away covers a quarter of
        // the gap, and one 0.3 away arrives.
        pulled->setPosition(distance <= step ? target : pulled->position() + toTarget * (step / distance));
        if (glm::length(target - pulled->position()) < arrivalDistance) {
            platform::Engine::current().Destroy(pulled->gameObject());
            objsToAttract.erase(objsToAttract.begin() + static_cast<long>(i));
        }
    }
}

bool ObjectMangnetPower::Attracts(const std::string& tag) const {
    return std::find(tagsToAtract.begin(), tagsToAtract.end(), tag) != tagsToAtract.end();
}

bool ObjectMangnetPower::Listed(const platform::Transform& object) const {
    return std::any_of(objsToAttract.begin(), objsToAttract.end(), [&](const auto& listed) { return listed.get() == &object; });
}
