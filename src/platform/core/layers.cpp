#include "platform/core/layers.h"

#include <cstdint>

namespace platform {

namespace {

std::array<std::string, Layers::count> defaultNames() {
    std::array<std::string, Layers::count> names;
    names[0] = "Default";
    names[8] = "Ground";
    return names;
}

std::array<std::string, Layers::count>& names() {
    static std::array<std::string, Layers::count> table = defaultNames();
    return table;
}

} // namespace

int Layers::NameToLayer(std::string_view name) {
    // Unnamed slots hold empty strings, so an empty name would otherwise match the first of them.
    // With duplicate names the lowest layer wins.
    if (name.empty()) return -1;
    for (int i = 0; i < count; ++i)
        if (names()[static_cast<size_t>(i)] == name) return i;
    return -1;
}

std::string Layers::LayerToName(int layer) {
    if (layer < 0 || layer >= count) return {};
    return names()[static_cast<size_t>(layer)];
}

std::vector<std::string> Layers::Names() {
    std::vector<std::string> named;
    for (const std::string& name : names())
        if (!name.empty()) named.push_back(name);
    return named;
}

void Layers::SetName(int layer, std::string name) {
    if (layer < 0 || layer >= count) return;
    names()[static_cast<size_t>(layer)] = std::move(name);
}

uint32_t Layers::GetMask(std::initializer_list<std::string_view> layerNames) {
    uint32_t mask = 0;
    for (auto name : layerNames) {
        const int layer = NameToLayer(name);
        // With the default names, "Default" and "Ground" give bit 0 and bit 8, so 1 | 256 = 257.
        if (layer >= 0) mask |= 1u << layer;
    }
    return mask;
}

void Layers::Reset() { names() = defaultNames(); }

} // namespace platform
