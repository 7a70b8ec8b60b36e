#include "platform/audio/audio_clips.h"

#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/audio/clip_file.h"
#include "platform/core/data_folder.h"
#include "platform/core/log.h"

namespace platform {

namespace {

/// Clips by the path they were looked for under; a failed one stays empty, so it is reported once.
std::unordered_map<std::string, AudioClipPtr>& cache() {
    static std::unordered_map<std::string, AudioClipPtr> clips;
    return clips;
}

AudioClipPtr find(std::string_view name, std::string& error) {
    std::filesystem::path base;
    if (!DataFolder::AssetPath("sounds", name, "", base, error)) {
        error = "the clip name " + error;
        return nullptr;
    }
    const std::filesystem::path relative(name);
    std::vector<std::filesystem::path> candidates;
    if (relative.has_extension()) candidates = {base};
    else candidates = {std::filesystem::path(base).concat(".wav"), std::filesystem::path(base).concat(".ogg")};
    for (const auto& path : candidates) {
        if (std::error_code failure; !std::filesystem::exists(path, failure)) continue;
        if (std::string problem; !DataFolder::CheckReadable(path, soundFileCap, problem)) {
            error = "the clip \"" + std::string(name) + "\" cannot be read: " + problem;
            return nullptr;
        }
        ClipFormat format;
        std::string reason;
        if (!ReadClipFile(path, format, reason)) {
            error = "the clip \"" + std::string(name) + "\" (" + path.string() + ") cannot be read: " + reason;
            return nullptr;
        }
        return std::make_shared<const AudioClip>(std::string(name), path, format.seconds, format.channels, format.frequency);
    }
    error = "there is no clip named \"" + std::string(name) + "\" (looked for " + candidates.front().string() +
            (candidates.size() > 1 ? " and " + candidates.back().string() : std::string()) + ")";
    return nullptr;
}

} // namespace

AudioClipPtr AudioClips::Load(std::string_view name, std::string_view where) {
    // The root is part of the key, so clips of another data folder are not mixed in. "jump" and
    // "jump.wav" are separate entries.
    const std::string key = (DataFolder::root() / "sounds" / std::filesystem::path(name)).string();
    if (const auto known = cache().find(key); known != cache().end()) return known->second;
    std::string error;
    AudioClipPtr clip = find(name, error);
    if (!clip) Log::Error("Sound: " + (where.empty() ? std::string() : std::string(where) + ": ") + error);
    cache().emplace(key, clip);
    return clip;
}

// Clips still held elsewhere live on through their shared pointers.
void AudioClips::Clear() { cache().clear(); }

void FieldCodec<AudioClipPtr>::Read(const Json& json, AudioClipPtr& value, ReadContext& context) {
    if (json.is_null()) {
        value.reset();
        return;
    }
    if (!json.is_string()) {
        context.Fail("expected a clip name or null, got " + describeJson(json));
        return;
    }
    // A clip that fails to load empties the field without failing the context.
    value = AudioClips::Load(json.get<std::string>(), context.Location());
}

} // namespace platform
