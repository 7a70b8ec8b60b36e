#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/field_codec.h"
#include "platform/core/reflection.h"

namespace platform {

/// A section of a settings file that another part of the game reads for itself.
struct SettingsSection {
    Json json;
};

template <>
struct FieldCodec<SettingsSection> {
    static void Read(const Json& json, SettingsSection& value, ReadContext&) { value.json = json; }
    static void Describe(Json& out) { DescribeKind(out, "any"); }
    static void Write(const SettingsSection& value, Json& out) { out = value.json; }
};

/// The game's settings file, `data/settings/game.json`.
struct GameSettings {
    /// The scene the game starts in.
    std::string firstScene;
    /// Every scene of the game; loading a scene not listed is an error. When empty, every
    /// file under `data/scenes/` is a scene of the game.
    std::vector<std::string> scenes;
    /// The game's identifier at the advertising service.
    std::string advertisingGameId;
    /// The template of the player's options (their manager and what it switches), made before
    /// the first scene, so that a game started in any scene applies every stored option; empty
    /// for none.
    std::string playerOptions;
    /// The secure store's keys and integrity constants: read by the secure store itself, never
    /// shown or logged.
    SettingsSection secureStore;

    static void Reflect(Reflection<GameSettings>& r);

    /// The asset the settings are read from.
    static constexpr std::string_view assetName = "settings/game";

    /// The settings file of the data folder in use, for messages.
    static std::string FilePath();

    /// The settings of the data folder in use (cached with the asset); defaults, after one
    /// error line, when the file is missing or bad.
    static GameSettings Load();
};

} // namespace platform
