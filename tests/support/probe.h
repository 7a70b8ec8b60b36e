#pragma once

#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/registry.h"

namespace testing_support {

/// Every hook a `Probe` received, as "object.Hook", in order; tests clear it.
std::vector<std::string>& ProbeEvents();

/// A behaviour that records its hooks and carries one field of each kind the data can hold.
class Probe : public platform::Behaviour {
public:
    int count = 0;
    float speed = 1.5f;
    std::string label = "probe";
    std::vector<int> numbers;
    platform::Handle<platform::GameObject> target;
    platform::Handle<Probe> partner;
    platform::Handle<platform::GameObject> prefab;

    static void Reflect(platform::Reflection<Probe>& r) {
        PLATFORM_FIELD(r, count);
        PLATFORM_FIELD(r, speed);
        PLATFORM_FIELD(r, label);
        PLATFORM_FIELD(r, numbers);
        PLATFORM_FIELD(r, target);
        PLATFORM_FIELD(r, partner);
        PLATFORM_FIELD(r, prefab);
    }

    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void Update() override { Record("Update"); }
    void LateUpdate() override { Record("LateUpdate"); }
    void FixedUpdate() override { Record("FixedUpdate"); }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }

private:
    void Record(const char* hook) { ProbeEvents().push_back(name() + "." + hook); }
};

/// Registers `Probe` under the type name "Probe".
void RegisterProbe();

/// The recorded events that start with `prefix` (e.g. "A." or ".Start" matches by substring).
std::vector<std::string> EventsMatching(const std::string& fragment);

} // namespace testing_support
