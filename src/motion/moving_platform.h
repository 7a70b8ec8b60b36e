#pragma once

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/reflection.h"

namespace platform {
class GameObject;
class Transform;
}

/// Carries whatever lands on it: a touching body's object becomes its child for as long as the
/// contact lasts, held at the orientation it arrived with, and goes back to its earlier parent
/// when it leaves.
class MovingPlatform : public platform::Behaviour {
public:
    /// An object riding the platform, as it was when it first touched.
    struct CarriedObject {
        platform::Handle<platform::GameObject> object;
        platform::Quaternion originalRotation{1.0f, 0.0f, 0.0f, 0.0f};
        platform::Handle<platform::Transform> earlierParent;
    };

    /// Hold touching objects at their arrival orientation while they touch.
    bool keepOriginalRotations = true;
    std::vector<CarriedObject> originalRotationsOfObjects;

    static void Reflect(platform::Reflection<MovingPlatform>& r);

    void OnCollisionEnter2D(platform::Collision2D& collision) override;
    void OnCollisionStay2D(platform::Collision2D& collision) override;
    void OnCollisionExit2D(platform::Collision2D& collision) override;

private:
    CarriedObject* Find(const platform::GameObject& object);
};
