#include "input/virtual_joystick.h"

#include <glm/geometric.hpp>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/pointer.h"
#include "platform/core/registry.h"
#include "platform/core/transform.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_placement.h"

void VirtualJoystick::Reflect(platform::Reflection<VirtualJoystick>& r) {
    r.Field("joystickDeadZone", &VirtualJoystick::joystickDeadZone)
        .Field("useAxisXPositive", &VirtualJoystick::useAxisXPositive)
        .Field("useAxisXNegative", &VirtualJoystick::useAxisXNegative)
        .Field("useAxisYPositive", &VirtualJoystick::useAxisYPositive)
        .Field("useAxisYNegative", &VirtualJoystick::useAxisYNegative)
        .Field("inputControlUp", &VirtualJoystick::inputControlUp)
        .Field("inputControlDown", &VirtualJoystick::inputControlDown)
        .Field("inputControlRight", &VirtualJoystick::inputControlRight)
        .Field("inputControlLeft", &VirtualJoystick::inputControlLeft);
}

void VirtualJoystick::Start() {
    bgImg = GetComponent<platform::Image>();
    platform::Transform* knob = transform().GetChild(0);
    // Without a child `joystickImg` stays null, and `OnDrag` then returns before it changes the
    // deflection.
    if (!knob) {
        platform::Log::Error("The GameObject: " + name() +
                             " don't have a child. The script VirtualJoystick should be added to some GameObject with a child.");
        return;
    }
    joystickImg = knob->gameObject().GetComponent<platform::Image>();
}

void VirtualJoystick::OnPointerDown(const platform::PointerEventData& event) { OnDrag(event); }

void VirtualJoystick::OnDrag(const platform::PointerEventData& event) {
    if (!InputControls::OnScreenControlsUsed() || !bgImg || !joystickImg) return;
    const platform::RectTransform* pad = bgImg->rectTransform();
    platform::Vector2 point;
    if (!pad || !platform::ScreenPointToLocalPointInRectangle(*pad, event.position, point)) return;
    const platform::Vector2 size = pad->rect().size();
    if (size.x <= 0.0f || size.y <= 0.0f) return;
    // Twice the offset over the size gives 0 at the centre and 1 at the edge: on a pad 200 wide, a
    // point 50 right of the centre gives x = 0.5.
    inputVector = {2.0f * point.x / size.x, 0.0f, 2.0f * point.y / size.y};
    // Shorter vectors keep their length; a corner such as (1, 0, 1) becomes about (0.71, 0, 0.71).
    if (glm::length(inputVector) > 1.0f) inputVector = glm::normalize(inputVector);
    MoveKnob();
}

void VirtualJoystick::OnPointerUp(const platform::PointerEventData&) {
    if (!InputControls::OnScreenControlsUsed()) return;
    inputVector = platform::Vector3{0.0f};
    MoveKnob();
    // All four holds end before the first up edge is raised, so no edge goes out while another
    // direction of the pad is still held.
    for (const Direction& direction : {Left(), Right(), Down(), Up()}) InputControls::SetHeld(direction.source, direction.control, false);
    for (const Direction& direction : {Left(), Right(), Down(), Up()}) {
        if (direction.released) continue;
        direction.released = true;
        InputControls::RaiseUpEdge(direction.source, direction.control);
    }
}

void VirtualJoystick::Update() {
    if (!InputControls::OnScreenControlsUsed()) return;
    Steer(inputVector.x, Right(), Left());
    Steer(inputVector.z, Up(), Down());
}

// With a dead zone of 0.2, a deflection of 0.5 enters `positive` and -0.5 enters `negative`; at
// 0.1 neither branch runs, which is what leaves the last direction held.
void VirtualJoystick::Steer(float deflection, Direction positive, Direction negative) const {
    if (positive.used && deflection > joystickDeadZone) Enter(positive, negative);
    else if (negative.used && deflection < -joystickDeadZone) Enter(negative, positive);
}

// The directions are passed by value, but their `released` member refers to the joystick's own
// flag, so what is written here still counts in the next frame.
void VirtualJoystick::Enter(Direction entered, Direction left) {
    // Edges are raised only on the change, while the held states below are written again each
    // frame the deflection lasts.
    if (entered.released) {
        InputControls::RaiseDownEdge(entered.source, entered.control);
        entered.released = false;
        if (!left.released) {
            left.released = true;
            InputControls::RaiseUpEdge(left.source, left.control);
        }
    }
    InputControls::SetHeld(entered.source, entered.control, true);
    InputControls::SetHeld(left.source, left.control, false);
}

void VirtualJoystick::MoveKnob() const {
    platform::RectTransform* knob = joystickImg ? joystickImg->rectTransform() : nullptr;
    if (!knob || !bgImg || !bgImg->rectTransform()) return;
    const platform::Vector2 size = bgImg->rectTransform()->rect().size();
    platform::Vector2 at = knob->anchoredPosition();
    if (useAxisXPositive || useAxisXNegative) at.x = inputVector.x * size.x * 0.5f;
    if (useAxisYPositive || useAxisYNegative) at.y = inputVector.z * size.y * 0.5f;
    knob->setAnchoredPosition(at);
}
