#include "motion/moving_platform.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/registry.h"
#include "platform/core/transform.h"
#include "platform/physics/collision2d.h"

void MovingPlatform::Reflect(platform::Reflection<MovingPlatform>& r) { PLATFORM_FIELD(r, keepOriginalRotations); }

MovingPlatform::CarriedObject* MovingPlatform::Find(const platform::GameObject& object) {
    const auto found = std::find_if(originalRotationsOfObjects.begin(), originalRotationsOfObjects.end(),
                                    [&](const CarriedObject& carried) { return carried.object == &object; });
    return found == originalRotationsOfObjects.end() ? nullptr : &*found;
}

// The contact names the touching body's object, so a child collider of a body (a rider on a
// seat, a foot sensor) never leaves its own parent.
void MovingPlatform::OnCollisionEnter2D(platform::Collision2D& collision) {
    platform::GameObject& object = collision.gameObject();
    platform::Transform& carried = object.transform();
    if (&object == &gameObject() || carried.parent() == &transform()) return;
    if (!Find(object)) originalRotationsOfObjects.push_back({&object, carried.rotation(), carried.parent()});
    carried.SetParent(&transform());
}

void MovingPlatform::OnCollisionStay2D(platform::Collision2D& collision) {
    if (!keepOriginalRotations) return;
    if (const CarriedObject* carried = Find(collision.gameObject())) collision.transform().setRotation(carried->originalRotation);
}

// Something else may have taken the object meanwhile (a seat, a mount): only what still hangs
// from this platform is handed back.
void MovingPlatform::OnCollisionExit2D(platform::Collision2D& collision) {
    platform::GameObject& object = collision.gameObject();
    CarriedObject* carried = Find(object);
    if (!carried) return;
    if (object.transform().parent() == &transform()) {
        object.transform().SetParent(carried->earlierParent.get());
        object.transform().setRotation(carried->originalRotation);
    }
    originalRotationsOfObjects.erase(originalRotationsOfObjects.begin() + (carried - originalRotationsOfObjects.data()));
}
