#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/core/field_codec.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"

namespace platform {

/// The designers' assets under the data folder, loaded by name and cached for the process:
/// "Data/WeaponFactory" is `data/Data/WeaponFactory.json`.
class Assets {
public:
    /// The parsed JSON of the asset, loaded on first use. nullptr when the file is missing or
    /// malformed, after one error line naming the file (and the line and column).
    static const Json* LoadJson(std::string_view name);

    /// The asset read field by field into a `T` (a type with `Reflect`); fields the file leaves
    /// out keep their defaults. A missing or malformed asset, or a field of the wrong kind,
    /// gives one error line naming the file and the field, and a default `T`.
    template <Reflected T>
    static T LoadData(std::string_view name);

    /// Reads `json` field by field into `value`; false with `error` naming `label` and the field.
    /// Fields may name templates (`{"template": "Name"}`) but no scene objects.
    template <Reflected T>
    static bool ReadData(const Json& json, std::string_view label, T& value, std::string& error);

    /// The file of an asset: `name` + `extension` under the data folder. False, with `error`
    /// set, for names that would leave the data folder.
    static bool PathOf(std::string_view name, std::string_view extension, std::filesystem::path& path, std::string& error);

    /// Forgets every cached asset, so the next load reads the files again.
    static void ClearCache();
};

/// References that designer data outside a scene may hold: templates, never scene objects.
class DataReferences final : public ReferenceResolver {
public:
    void Defer(std::string path, std::function<std::string(GameObject&)> bind, std::string location) override;
    GameObject* Template(std::string_view name, std::string& error) override;
    /// Fails `context` when a field named a scene object.
    void Check(ReadContext& context) const;

private:
    std::string m_sceneReference;
    std::string m_location;
};

template <Reflected T>
bool Assets::ReadData(const Json& json, std::string_view label, T& value, std::string& error) {
    DataReferences references;
    ReadContext context(&references, std::string(label));
    ReadFields(json, value, recordFields<T>(), context);
    references.Check(context);
    if (!context.failed()) return true;
    error = context.error();
    return false;
}

template <Reflected T>
T Assets::LoadData(std::string_view name) {
    const Json* json = LoadJson(name);
    if (!json) return T{};
    std::filesystem::path path;
    std::string error;
    PathOf(name, ".json", path, error);
    T value{};
    if (ReadData(*json, path.string(), value, error)) return value;
    Log::ErrorOnce(error);
    return T{};
}

} // namespace platform
