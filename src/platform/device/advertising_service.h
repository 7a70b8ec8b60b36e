#pragma once

#include <functional>
#include <string_view>

namespace platform {

/// How an advertisement ended.
enum class AdvertisementResult {
    /// Shown to its end.
    Finished,
    /// Ended early by the player (or taken off the screen).
    Skipped,
    /// None could be shown.
    Failed,
};

/// A service that shows advertisements: each platform has its own, tests use a recording one.
class AdvertisingService {
public:
    using Completion = std::function<void(AdvertisementResult)>;

    virtual ~AdvertisingService() = default;

    /// Prepares the service for the game it knows as `gameId`.
    virtual void Initialize(std::string_view gameId) = 0;
    virtual bool isInitialized() const = 0;
    /// An advertisement can be shown now.
    virtual bool isReady() const = 0;
    /// Shows an advertisement; `onFinished` is called once when it ends, at once with
    /// `Failed` when none can be shown.
    virtual void Show(Completion onFinished = {}) = 0;
};

} // namespace platform
