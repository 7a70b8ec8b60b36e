/*
 * Keeps one list of layer names for the process and turns names into positions in it. The list is
 * loaded on first use and again when the data folder's root differs from the one it came from.
 * Each reload or replacement raises a generation number, by which a SortingLayer can tell that its
 * cached index is out of date.
 */
#include "platform/render/sorting_layer.h"

#include <algorithm>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "platform/core/data_folder.h"
#include "platform/core/log.h"

namespace platform {

namespace {

struct LayerList {
    std::vector<std::string> names{"Default"};
    std::filesystem::path loadedFrom;
    int generation = 0;
};

// Gives the list without loading it, which lets generation() stay a plain read.
LayerList& layers() {
    static LayerList list;
    return list;
}

LayerList& layerList() {
    LayerList& list = layers();
    if (list.loadedFrom == DataFolder::root()) return list;
    // The root is recorded before reading, so a missing or broken file is tried once per root and
    // its error is not logged on each lookup.
    list.loadedFrom = DataFolder::root();
    list.names = {"Default"};
    ++list.generation;
    const auto path = DataFolder::Resolve("settings/sorting_layers.json");
    Json document;
    std::string error;
    if (!DataFolder::ReadOptionalJson(path, document, error)) {
        // An empty error means the optional file is absent, so the default list is kept silently.
        if (!error.empty()) Log::Error(error);
        return list;
    }
    ReadContext context(nullptr, path.string());
    std::vector<std::string> names;
    ReadField(document, names, context);
    if (context.failed() || names.empty()) {
        Log::Error(context.failed() ? context.error() : path.string() + ": expected a list of sorting layer names, back to front");
        return list;
    }
    list.names = std::move(names);
    return list;
}

} // namespace

int SortingLayers::IndexOf(std::string_view name) {
    const auto& names = layerList().names;
    const auto found = std::find(names.begin(), names.end(), name);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

const std::vector<std::string>& SortingLayers::names() { return layerList().names; }

void SortingLayers::Set(std::vector<std::string> names) {
    LayerList& list = layerList();
    list.names = std::move(names);
    // Marks the given names as belonging to the current root, or the next lookup would load the
    // file over them.
    list.loadedFrom = DataFolder::root();
    ++list.generation;
}

int SortingLayers::generation() { return layers().generation; }

int SortingLayer::index() const {
    if (m_generation != SortingLayers::generation()) {
        // A name missing from the list gives -1, which becomes 0, the first layer. The generation
        // is stored after the lookup because the lookup itself may load the list and raise it.
        m_index = std::max(0, SortingLayers::IndexOf(m_name));
        m_generation = SortingLayers::generation();
    }
    return m_index;
}

bool SortingLayer::SetName(std::string_view name) {
    // An unknown name leaves the present one untouched.
    if (SortingLayers::IndexOf(name) < 0) return false;
    m_name = std::string(name);
    return true;
}

void FieldCodec<SortingLayer>::Read(const Json& json, SortingLayer& value, ReadContext& context) {
    std::string name;
    ReadField(json, name, context);
    if (context.failed() || value.SetName(name)) return;
    std::string known;
    for (const auto& layer : SortingLayers::names()) known += (known.empty() ? "" : ", ") + layer;
    context.Fail("no sorting layer is named \"" + name + "\" (one of: " + known + ")");
}

} // namespace platform
