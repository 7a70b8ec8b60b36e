#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/reflection.h"
#include "platform/device/advertising_service.h"

namespace platform {

/// The desktop's stand-in for an advertisement: an overlay object that stays for a few
/// seconds of real time (also while the game is paused) unless the player skips it, then
/// reports how it ended and removes its object.
class PlaceholderAdvertisement : public Behaviour {
public:
    /// Seconds of real time the placeholder stays unless skipped.
    float seconds = 5.0f;

    static void Reflect(Reflection<PlaceholderAdvertisement>& r);

    /// Called once when the placeholder ends.
    AdvertisingService::Completion onFinished;

    void Update() override;
    void OnPointerClick(const PointerEventData&) override { Skip(); }
    void OnDestroy() override;

    /// Ends the placeholder now, as skipped.
    void Skip();
    float remainingSeconds() const { return seconds > m_elapsed ? seconds - m_elapsed : 0.0f; }

private:
    void End(AdvertisementResult result);

    float m_elapsed = 0.0f;
    bool m_ended = false;
};

} // namespace platform
