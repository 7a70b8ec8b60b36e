#include "platform/device/desktop_advertising.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/device/placeholder_advertisement.h"

namespace platform {

void DesktopAdvertising::Initialize(std::string_view gameId) {
    if (gameId.empty()) {
        Log::ErrorOnce("the advertising service needs a game identifier (\"advertisingGameId\" in the game settings)");
        return;
    }
    m_gameId = gameId;
}

bool DesktopAdvertising::isReady() const { return isInitialized() && !m_showing && Engine::exists(); }

void DesktopAdvertising::Show(Completion onFinished) {
    if (!isReady()) {
        Log::Warning(!isInitialized() ? "no advertisement can be shown before the advertising service is initialised"
                                      : "an advertisement is already on the screen");
        // The completion runs before `Show` returns here, so callers must be ready for it during
        // the call.
        if (onFinished) onFinished(AdvertisementResult::Failed);
        return;
    }
    GameObject& overlay = GameObject::Create("Advertisement");
    // Without this mark a scene load would take the overlay away before its time.
    Engine::current().MarkPersistent(overlay);
    auto& placeholder = overlay.AddComponent<PlaceholderAdvertisement>();
    placeholder.seconds = placeholderSeconds;
    placeholder.onFinished = std::move(onFinished);
    m_showing = &placeholder;
}

} // namespace platform
