#include "platform/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/registry.h"
#include "platform/core/transform.h"
#include "platform/ui/ui_placement.h"

namespace platform {

void Slider::Reflect(Reflection<Slider>& r) {
    PLATFORM_FIELD(r, fillRect);
    PLATFORM_FIELD(r, handleRect);
    PLATFORM_FIELD(r, direction);
    PLATFORM_FIELD(r, minValue);
    PLATFORM_FIELD(r, maxValue);
    PLATFORM_FIELD(r, wholeNumbers);
    PLATFORM_PROPERTY(r, value, SetValueWithoutNotify);
    PLATFORM_FIELD(r, onValueChanged);
}

namespace {

bool horizontal(Slider::Direction direction) {
    return direction == Slider::Direction::LeftToRight || direction == Slider::Direction::RightToLeft;
}

bool reversed(Slider::Direction direction) {
    return direction == Slider::Direction::RightToLeft || direction == Slider::Direction::TopToBottom;
}

} // namespace

// The ends are sorted first because `std::clamp` needs its low bound not above the high one, while
// `minValue` may exceed `maxValue`.
float Slider::Limit(float value) const {
    const float low = std::min(minValue, maxValue);
    const float high = std::max(minValue, maxValue);
    float limited = std::clamp(value, low, high);
    if (wholeNumbers) limited = std::round(limited);
    return limited;
}

float Slider::value() const { return Limit(m_value); }

// Compares limited values, not raw ones: in a range of 0 to 1, going from 1 to 5 stores 5 but
// still reads 1, so no event runs.
void Slider::SetValue(float newValue) {
    const float before = value();
    SetValueWithoutNotify(newValue);
    if (value() != before) onValueChanged.Invoke(value());
}

void Slider::SetValueWithoutNotify(float newValue) {
    // Kept as given: the range may still change (a scene file sets the fields in any order).
    m_value = newValue;
    ShowValue();
}

float Slider::normalizedValue() const {
    // Equal ends would divide by zero below.
    if (minValue == maxValue) return 0.0f;
    return clamp01((value() - minValue) / (maxValue - minValue));
}

// The inverse of `normalizedValue`: for 10 to 20, a fraction of 0.25 gives 12.5.
void Slider::SetNormalizedValue(float fraction) { SetValue(minValue + (maxValue - minValue) * clamp01(fraction)); }

void Slider::Start() { ShowValue(); }

void Slider::ShowValue() {
    const float fraction = normalizedValue();
    const int axis = horizontal(direction) ? 0 : 1;
    if (RectTransform* fill = fillRect.get()) {
        Vector2 low = fill->anchorMin(), high = fill->anchorMax();
        low[axis] = reversed(direction) ? 1.0f - fraction : 0.0f;
        high[axis] = reversed(direction) ? 1.0f : fraction;
        fill->setAnchorMin(low);
        fill->setAnchorMax(high);
    }
    if (RectTransform* handle = handleRect.get()) {
        Vector2 low = handle->anchorMin(), high = handle->anchorMax();
        low[axis] = high[axis] = reversed(direction) ? 1.0f - fraction : fraction;
        handle->setAnchorMin(low);
        handle->setAnchorMax(high);
    }
}

void Slider::FollowPointer(Vector2 screenPoint) {
    const RectTransform* track = nullptr;
    // The handle comes before the fill. A part that is unset, has no parent, or whose parent has
    // no `RectTransform` passes the turn on, and the slider's own rectangle comes last.
    for (const RectTransform* part : {handleRect.get(), fillRect.get()}) {
        if (track || !part) continue;
        if (const Transform* parent = part->transform().parent()) track = parent->gameObject().GetComponent<RectTransform>();
    }
    if (!track) track = GetComponent<RectTransform>();
    Vector2 local;
    if (!track || !ScreenPointToLocalPointInRectangle(*track, screenPoint, local)) return;
    const Rect area = track->rect();
    const int axis = horizontal(direction) ? 0 : 1;
    // A track without extent has no fractions and would divide by zero, so the value stays.
    if (area.size()[axis] <= 0.0f) return;
    // Local points are measured from the pivot, hence the subtraction: a track from -100 to 100
    // touched at 50 gives 150 / 200 = 0.75, or 0.25 when reversed.
    const float fraction = (local[axis] - area.min()[axis]) / area.size()[axis];
    SetNormalizedValue(reversed(direction) ? 1.0f - fraction : fraction);
}

void Slider::OnPointerDown(const PointerEventData& event) {
    Selectable::OnPointerDown(event);
    if (IsInteractable()) FollowPointer(event.position);
}

// A drag past either end stays at that end, because `SetNormalizedValue` clamps the fraction.
void Slider::OnDrag(const PointerEventData& event) {
    if (IsInteractable()) FollowPointer(event.position);
}

} // namespace platform
