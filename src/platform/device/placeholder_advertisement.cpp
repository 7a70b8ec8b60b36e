/*
 * Counts real time until the overlay has stayed long enough. Timeout, click and outside
 * destruction all lead to `End`, which lets only the first of them report a result.
 */
#include "platform/device/placeholder_advertisement.h"

#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/core/time.h"

namespace platform {

void PlaceholderAdvertisement::Reflect(Reflection<PlaceholderAdvertisement>& r) {
    PLATFORM_FIELD(r, seconds);
}

void PlaceholderAdvertisement::Update() {
    m_elapsed += Time::unscaledDeltaTime();
    if (m_elapsed >= seconds) End(AdvertisementResult::Finished);
}

void PlaceholderAdvertisement::Skip() {
    if (!m_ended) End(AdvertisementResult::Skipped);
}

void PlaceholderAdvertisement::OnDestroy() {
    // Taken off the screen from outside (its object destroyed, the game closing).
    if (!m_ended) End(AdvertisementResult::Skipped);
}

void PlaceholderAdvertisement::End(AdvertisementResult result) {
    if (m_ended) return;
    // Set before `Destroy` and the callback, so that an `OnDestroy` that follows finds the end
    // already reported.
    m_ended = true;
    if (!gameObject().isDestroyed()) Destroy(&gameObject());
    // Moved into a local first, so the callable does not depend on this component while it runs.
    if (auto callback = std::move(onFinished)) callback(result);
}

} // namespace platform
