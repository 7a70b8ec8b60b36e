#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/field_codec.h"

namespace platform {

/// The named drawing layers, back to front: every renderer draws in one of them.
///
/// They are read from `data/settings/sorting_layers.json` (a list of names, back to front) on
/// first use; without that file there is only "Default".
class SortingLayers {
public:
    /// The layer's place from the back, or -1 for a name no layer has.
    static int IndexOf(std::string_view name);
    static const std::vector<std::string>& names();
    /// Replaces the list until the data folder changes (tests, tools).
    static void Set(std::vector<std::string> names);
    /// Changes whenever the list does, so that renderers can keep their layer's place.
    static int generation();
};

/// A renderer's sorting layer, kept by name and by place.
class SortingLayer {
public:
    SortingLayer() = default;
    const std::string& name() const { return m_name; }
    /// The layer's place from the back (0 when its name is no longer listed).
    int index() const;
    /// False (and nothing changed) for a name no layer has.
    bool SetName(std::string_view name);

private:
    std::string m_name = "Default";
    mutable int m_index = 0;
    mutable int m_generation = -1;
};

/// A sorting layer field is the layer's name.
template <>
struct FieldCodec<SortingLayer> {
    static void Read(const Json& json, SortingLayer& value, ReadContext& context);
    static void Describe(Json& out) { DescribeKind(out, "sorting layer"); }
    static void Write(const SortingLayer& value, Json& out) { WriteText(out, value.name()); }
};

} // namespace platform
