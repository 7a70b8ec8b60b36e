/*
 * Lets a test play the advertising network: `Show` stores the completion, and it waits there until
 * `Finish` delivers a result.
 */
#include "platform/device/recording_advertising.h"

namespace platform {

void RecordingAdvertising::Show(Completion onFinished) {
    ++showRequests;
    if (!isReady()) {
        if (onFinished) onFinished(AdvertisementResult::Failed);
        return;
    }
    m_showing = true;
    m_onFinished = std::move(onFinished);
}

void RecordingAdvertising::Finish(AdvertisementResult result) {
    if (!m_showing) return;
    // Cleared before the callback runs, so the callback can already call `Show` again.
    m_showing = false;
    if (auto callback = std::move(m_onFinished)) callback(result);
}

} // namespace platform
