#pragma once

#include <string>

#include "catalogues/tarn_enumerations.h"
#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/ui/text.h"

/// A text that shows a number of one power (its duration, its stock) and rewrites it every
/// period of game time while it is shown, from the moment it is shown again.
class PowerNumberText : public platform::Behaviour {
public:
    /// Numeric pattern of the number, after a leading space.
    std::string format = "0";

    /// The text on the same object.
    platform::Handle<platform::Text> thisText;

    void Awake() override;
    void OnEnable() override;
    /// Writes the number now.
    void Refresh();

protected:
    virtual float Value() const = 0;
    /// Seconds between two refreshes.
    virtual float Period() const = 0;
};
