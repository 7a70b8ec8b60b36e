#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/assets/assets.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"

namespace platform {

/// An asset that can point out the inconsistencies of its own data (lists of unequal length,
/// numbers naming nothing), each text naming the field.
template <class T>
concept SelfChecking = requires(const T& asset) {
    { asset.ConfigurationProblems() } -> std::convertible_to<std::vector<std::string>>;
};

/// An asset that settles its own inconsistencies once they are reported (a default outside
/// its list becomes the list's first entry).
template <class T>
concept SelfCorrecting = requires(T& asset) { asset.CorrectConfiguration(); };

/// A data asset loaded on first use and kept as long as its holder (a game, for the catalogues:
/// see `Catalogue`). A missing or bad file is one error line and leaves the asset
/// default-constructed, so callers always get a usable, if empty, asset.
template <Reflected T>
class DataAsset {
public:
    using Listener = std::function<void(const T&)>;

    explicit DataAsset(std::string name) : m_name(std::move(name)) {}

    /// The asset, read from its file on the first call.
    const T& Get() {
        if (!m_asset) Load();
        return *m_asset;
    }
    /// True once the file has been read without error.
    bool loaded() const { return m_loaded; }
    const std::string& name() const { return m_name; }

    /// Runs `listener` right after the first successful load, or at once when that already
    /// happened; never when the file could not be read.
    void WhenLoaded(Listener listener) {
        if (m_loaded) listener(*m_asset);
        else m_listeners.push_back(std::move(listener));
    }

private:
    void Load() {
        m_asset.emplace();
        std::filesystem::path file;
        std::string error;
        const Json* json = Assets::LoadJson(m_name);  // a missing or malformed file is already reported
        if (!json || !Assets::PathOf(m_name, ".json", file, error)) return;
        T loaded;
        if (!Assets::ReadData(*json, file.string(), loaded, error)) {
            Log::Error(error + " (" + m_name + " stays empty)");
            return;
        }
        *m_asset = std::move(loaded);
        m_loaded = true;
        if constexpr (SelfChecking<T>) {
            for (const std::string& problem : m_asset->ConfigurationProblems()) Log::Warning(file.string() + ", " + problem);
        }
        if constexpr (SelfCorrecting<T>) m_asset->CorrectConfiguration();
        auto listeners = std::exchange(m_listeners, {});
        for (const Listener& listener : listeners) listener(*m_asset);
    }

    std::string m_name;
    std::optional<T> m_asset;
    bool m_loaded = false;
    std::vector<Listener> m_listeners;
};

} // namespace platform
