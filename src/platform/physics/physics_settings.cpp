#include "platform/physics/physics_settings.h"

#include <filesystem>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/core/close_names.h"
#include "platform/core/data_folder.h"
#include "platform/core/log.h"
#include "platform/core/number_text.h"
#include "platform/core/registry.h"

namespace platform {

namespace {

constexpr std::string_view settingsFile = "settings/physics.json";

/// Names the layers listed as {"9": "Player", ...}; a name given to two layers is refused.
void ReadLayerNames(const Json& json, std::string_view label) {
    const std::string where = std::string(label) + ": field 'layers'";
    if (!json.is_object()) {
        Log::Error(where + ": expected an object of layer numbers and names, got " + describeJson(json));
        return;
    }
    // An empty entry means the document gave no accepted name for that layer. Nothing reaches
    // `Layers` before the last loop, so `LayerToName` keeps returning the old names while clashes
    // are sorted out.
    std::array<std::optional<std::string>, Layers::count> named;
    for (auto it = json.begin(); it != json.end(); ++it) {
        int32_t layer = -1;
        if (!ParseNumber(it.key(), layer) || layer < 0 || layer >= Layers::count) {
            Log::Error(where + ": \"" + it.key() + "\" is not a layer number from 0 to 31");
            continue;
        }
        if (!it.value().is_string() || it.value().get<std::string>().empty()) {
            Log::Error(where + ": layer " + it.key() + " needs a name, got " + describeJson(it.value()));
            continue;
        }
        named[static_cast<size_t>(layer)] = it.value().get<std::string>();
    }
    std::array<std::string, Layers::count> result;
    // Lays out the full table as it would look afterwards, so that a new name is also checked
    // against layers the document does not mention.
    for (int i = 0; i < Layers::count; ++i) {
        const auto& given = named[static_cast<size_t>(i)];
        result[static_cast<size_t>(i)] = given ? *given : Layers::LayerToName(i);
    }
    for (int i = 0; i < Layers::count; ++i) {
        auto& name = result[static_cast<size_t>(i)];
        // Unnamed layers may repeat freely.
        if (name.empty()) continue;
        for (int j = 0; j < i; ++j) {
            if (result[static_cast<size_t>(j)] != name) continue;
            // The layer that loses must be one the document named. If it names both, the higher
            // number loses. If it names only layer 9 "Player" while layer 12 already has that
            // name, i is 12 and j is 9, `named[12]` is empty, and layer 9 is refused.
            const int refused = named[static_cast<size_t>(i)] ? i : j;
            Log::Error(where + ": layers " + std::to_string(j) + " and " + std::to_string(i) + " cannot both be named \"" + name +
                       "\"; layer " + std::to_string(refused) + " keeps its old name");
            result[static_cast<size_t>(refused)] = Layers::LayerToName(refused);
            named[static_cast<size_t>(refused)].reset();
            break;
        }
    }
    for (int i = 0; i < Layers::count; ++i)
        if (named[static_cast<size_t>(i)]) Layers::SetName(i, *named[static_cast<size_t>(i)]);
}

/// Reads [["Player", "Enemy"], ...]: pairs of layers whose colliders pass through each other.
void ReadIgnoredPairs(const Json& json, std::string_view label, PhysicsSettings& settings) {
    const std::string where = std::string(label) + ": field 'ignoredLayerCollisions'";
    if (!json.is_array()) {
        Log::Error(where + ": expected a list of [layer, layer] pairs, got " + describeJson(json));
        return;
    }
    for (size_t i = 0; i < json.size(); ++i) {
        const Json& pair = json[i];
        const std::string at = where + "[" + std::to_string(i) + "]";
        if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string()) {
            Log::Error(at + ": expected two layer names, got " + describeJson(pair));
            continue;
        }
        const int a = Layers::NameToLayer(pair[0].get<std::string>());
        const int b = Layers::NameToLayer(pair[1].get<std::string>());
        if (a < 0 || b < 0) {
            const std::string unknown = pair[a < 0 ? 0 : 1].get<std::string>();
            Log::Error(at + ": no layer is named \"" + unknown + "\"" + DidYouMean(unknown, Layers::Names()));
            continue;
        }
        settings.SetLayersCollide(a, b, false);
    }
}

} // namespace

// These are the fields `FromJson` can read by name. `collisionMatrix` is left out because it is
// filled from the ignored pairs.
void PhysicsSettings::Reflect(Reflection<PhysicsSettings>& r) {
    PLATFORM_FIELD(r, gravity);
    PLATFORM_FIELD(r, velocityIterations);
    PLATFORM_FIELD(r, positionIterations);
    PLATFORM_FIELD(r, queriesHitTriggers);
    PLATFORM_FIELD(r, queriesStartInColliders);
    PLATFORM_FIELD(r, continuousCollision);
}

std::array<uint32_t, Layers::count> PhysicsSettings::allLayersCollide() {
    std::array<uint32_t, Layers::count> matrix;
    // All bits set: every pair of layers collides until a pair is switched off.
    matrix.fill(UINT32_MAX);
    return matrix;
}

void PhysicsSettings::SetLayersCollide(int a, int b, bool collide) {
    // Out-of-range layers are ignored without a message; `LayersCollide` has no such check.
    if (a < 0 || a >= Layers::count || b < 0 || b >= Layers::count) return;
    // Sets or clears a single bit and is applied to both rows. Switching off 3 and 5 clears bit 5
    // of row 3 and bit 3 of row 5, so `LayersCollide` gives the same answer in either order.
    auto set = [collide](uint32_t& row, int bit) { row = collide ? row | (1u << bit) : row & ~(1u << bit); };
    set(collisionMatrix[static_cast<size_t>(a)], b);
    set(collisionMatrix[static_cast<size_t>(b)], a);
}

PhysicsSettings PhysicsSettings::Load() {
    const std::filesystem::path path = DataFolder::Resolve(settingsFile);
    Json document;
    std::string error;
    if (!DataFolder::ReadOptionalJson(path, document, error)) {
        // An empty error means the file is simply absent, which is normal and not logged.
        if (!error.empty()) Log::Error(error + "; the physics settings keep their defaults");
        return {};
    }
    return FromJson(document, path.string());
}

PhysicsSettings PhysicsSettings::FromJson(const Json& document, std::string_view label) {
    PhysicsSettings settings;
    if (!document.is_object()) {
        Log::Error(std::string(label) + ": expected an object of physics settings");
        return settings;
    }
    // Layer names first: the ignored pairs name layers.
    if (document.contains("layers")) ReadLayerNames(document["layers"], label);
    for (auto it = document.begin(); it != document.end(); ++it) {
        if (it.key() == "layers") continue;
        if (it.key() == "ignoredLayerCollisions") {
            ReadIgnoredPairs(it.value(), label, settings);
            continue;
        }
        // One context per entry, so that one bad entry leaves the others readable.
        ReadContext context(nullptr, std::string(label));
        // Read into a copy, so that an entry failing halfway leaves `settings` as it was.
        PhysicsSettings candidate = settings;
        ReadFields(Json{{it.key(), it.value()}}, candidate, recordFields<PhysicsSettings>(), context);
        if (context.failed()) Log::Error(context.error());
        else settings = candidate;
    }
    // Both counts are replaced even if only one is bad: 12 and 0 become 8 and 3, not 12 and 3.
    if (settings.velocityIterations < 1 || settings.positionIterations < 1) {
        Log::Error(std::string(label) + ": the solver needs at least one velocity and one position iteration; using 8 and 3");
        settings.velocityIterations = 8;
        settings.positionIterations = 3;
    }
    return settings;
}

} // namespace platform
