#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/reflection.h"

class AudioConfigurations;
struct AudioCategory;

/// Put by `AudioConfigurations` on the object of a category's on/off button: applies the
/// stored state before its first frame and switches the category at each click.
class AudioConfigurations_Button : public platform::Behaviour {
public:
    static void Reflect(platform::Reflection<AudioConfigurations_Button>&) {}

    /// The manager and the number of the category this button switches.
    platform::Handle<AudioConfigurations> manager;
    int categoryNumber = -1;

    /// The category, or nullptr once its manager is gone.
    AudioCategory* audioCategory() const;

    void Start() override;
    void OnPointerClick(const platform::PointerEventData& event) override;
};
