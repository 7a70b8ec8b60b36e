#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/core/text_hash.h"

namespace platform {

/// Objects loaded by name on first use and kept: sprites, clips, fonts, parsed data.
///
/// The loader is called once per name. A name it cannot load (it answers nullptr, after writing
/// its own error line) is remembered as well, so a missing asset asked for every frame is
/// reported once. Objects keep their addresses until `Clear`.
template <class T>
class AssetCache {
public:
    using Loader = std::function<std::unique_ptr<T>(std::string_view name)>;

    explicit AssetCache(Loader loader) : m_loader(std::move(loader)) {}

    /// The object named `name`, loaded now if it is new; nullptr when it cannot be loaded.
    T* Get(std::string_view name) {
        const auto found = m_objects.find(name);
        if (found != m_objects.end()) return found->second.get();
        return m_objects.emplace(std::string(name), m_loader(name)).first->second.get();
    }

    /// True when `name` was asked for already, loaded or not.
    bool contains(std::string_view name) const { return m_objects.contains(name); }
    size_t size() const { return m_objects.size(); }
    /// Forgets every object; the next `Get` loads again.
    void Clear() { m_objects.clear(); }

private:
    Loader m_loader;
    TextMap<std::unique_ptr<T>> m_objects;
};

} // namespace platform
