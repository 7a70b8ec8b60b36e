#pragma once

#include <string>
#include <vector>

#include "platform/device/advertising_service.h"

namespace platform {

/// An advertising service for tests: it records what the game asks for and ends an
/// advertisement when the test says so.
class RecordingAdvertising final : public AdvertisingService {
public:
    /// Whether the network has an advertisement to offer once initialised.
    bool hasAdvertisement = true;
    /// The game identifiers passed to `Initialize`, in order.
    std::vector<std::string> initializations;
    /// Calls of `Show`, also those that failed.
    int showRequests = 0;

    void Initialize(std::string_view gameId) override { initializations.emplace_back(gameId); }
    bool isInitialized() const override { return !initializations.empty(); }
    bool isReady() const override { return isInitialized() && hasAdvertisement && !m_showing; }
    void Show(Completion onFinished = {}) override;

    bool isShowing() const { return m_showing; }
    /// Ends the advertisement being shown.
    void Finish(AdvertisementResult result = AdvertisementResult::Finished);

private:
    bool m_showing = false;
    Completion m_onFinished;
};

} // namespace platform
