#pragma once

#include <string>

#include "platform/core/handle.h"
#include "platform/device/advertising_service.h"
#include "platform/device/placeholder_advertisement.h"

namespace platform {

/// Advertising on desktops, where there is no advertising network: `Show` puts up a
/// placeholder overlay for a few seconds that the player can skip. The overlay is an object
/// that survives scene loads, named "Advertisement", carrying a `PlaceholderAdvertisement`.
class DesktopAdvertising final : public AdvertisingService {
public:
    /// Seconds the placeholder stays unless skipped.
    static constexpr float placeholderSeconds = 5.0f;

    /// An empty identifier is one error line and leaves the service uninitialised.
    void Initialize(std::string_view gameId) override;
    bool isInitialized() const override { return !m_gameId.empty(); }
    /// Initialised, and no placeholder is up.
    bool isReady() const override;
    void Show(Completion onFinished = {}) override;

    /// The placeholder on the screen, or nullptr.
    PlaceholderAdvertisement* showing() const { return m_showing.get(); }
    const std::string& gameId() const { return m_gameId; }

private:
    std::string m_gameId;
    Handle<PlaceholderAdvertisement> m_showing;
};

} // namespace platform
