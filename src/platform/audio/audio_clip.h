#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/field_codec.h"

namespace platform {

/// A sound file of `data/sounds/` (WAV or OGG), loaded by name and shared by everything that
/// plays it.
class AudioClip {
public:
    AudioClip(std::string name, std::filesystem::path path, float length, int channels, int frequency)
        : m_name(std::move(name)), m_path(std::move(path)), m_length(length), m_channels(channels), m_frequency(frequency) {}

    /// The name scenes use: the path under `sounds/` without the extension ("jump", "ui/click").
    const std::string& name() const { return m_name; }
    const std::filesystem::path& path() const { return m_path; }
    /// Seconds.
    float length() const { return m_length; }
    int channels() const { return m_channels; }
    /// Samples per second.
    int frequency() const { return m_frequency; }

private:
    std::string m_name;
    std::filesystem::path m_path;
    float m_length;
    int m_channels;
    int m_frequency;
};

/// How components hold a clip; empty for none.
using AudioClipPtr = std::shared_ptr<const AudioClip>;

/// A clip field is written as the clip's name, or null for none. A clip that cannot be found is
/// one error line and leaves the field empty; the rest of the file still loads.
template <>
struct FieldCodec<AudioClipPtr> {
    static void Read(const Json& json, AudioClipPtr& value, ReadContext& context);
    static void Describe(Json& out) { DescribeKind(out, "sound clip"); }
    static void Write(const AudioClipPtr& value, Json& out) { value ? WriteText(out, value->name()) : WriteNull(out); }
};

} // namespace platform
