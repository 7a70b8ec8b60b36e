#pragma once

#include <string_view>

#include "platform/core/behaviour.h"
#include "platform/core/reflection.h"
#include "platform/core/template_reference.h"

/// A score pickup (a coin, a gem): the player, or the mount the player rides, touching it gains
/// its score. The variants differ by the contact event that collects it.
class ScoreIncreaser : public platform::Behaviour {
public:
    float valueToIncrease = 0.0f;
    /// Count only once: the pickup gives nothing more, even while it waits for its destruction.
    bool canEnterOnlyOneTime = false;
    bool destroyWhenItIsObtained = false;
    /// Seconds between the gain and the destruction.
    float delayToDestroy = 0.0f;
    /// Made where the pickup is at each gain (a sparkle): the pickup's effect.
    platform::TemplateReference obtainedEffect;

    /// The multiplier of the last gain.
    int multiplyBy = 1;
    /// The duplicator power doubles this pickup's score type.
    bool isDuplicable = false;

    void Start() override;
    /// Something tagged `otherTag` touched the pickup through the variant's event.
    void Touched(std::string_view otherTag);

protected:
    template <class T>
    static void ReflectInto(platform::Reflection<T>& r) {
        PLATFORM_FIELD(r, valueToIncrease);
        PLATFORM_FIELD(r, canEnterOnlyOneTime);
        PLATFORM_FIELD(r, destroyWhenItIsObtained);
        PLATFORM_FIELD(r, delayToDestroy);
        PLATFORM_FIELD(r, obtainedEffect);
    }

    /// The score type gained.
    virtual int ScoreType() const = 0;

private:
    void ShowEffect() const;

    bool m_spent = false;
};
