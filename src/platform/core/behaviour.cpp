/*
 * Keeps a behaviour's enabled flag and hands enable changes and coroutine calls to the current
 * engine.
 */
#include "platform/core/behaviour.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace platform {

void Behaviour::setEnabled(bool enabled) {
    if (m_enabled == enabled) return;
    m_enabled = enabled;
    // The flag already has its new value when the engine is told. Without an engine or a scene,
    // only the flag changes.
    if (Engine::exists() && gameObject().scene()) Engine::current().OnEnabledChanged(*this);
}

bool Behaviour::isActiveAndEnabled() const { return m_enabled && gameObject().activeInHierarchy(); }

RoutineId Behaviour::StartCoroutine(Routine routine) { return Engine::current().StartRoutine(*this, std::move(routine)); }

void Behaviour::StopCoroutine(RoutineId id) { Engine::current().StopRoutine(id); }

void Behaviour::StopAllCoroutines() { Engine::current().StopRoutinesOf(*this); }

} // namespace platform
