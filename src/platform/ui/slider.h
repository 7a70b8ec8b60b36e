#pragma once

#include "platform/core/enum_names.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace platform {

/// A value between `minValue` and `maxValue` set by pressing or dragging along the slider.
///
/// `fillRect` is stretched from the start to the value, `handleRect` placed at the value, both
/// by their anchors within their parents; pointers are measured against the handle's parent
/// (or the fill's, or the slider's own rectangle). `onValueChanged` runs with the new value
/// whenever the value changes.
class Slider final : public Selectable {
public:
    PLATFORM_NESTED_ENUM(Direction, LeftToRight, RightToLeft, BottomToTop, TopToBottom);

    Handle<RectTransform> fillRect;
    Handle<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    UiEvent<float> onValueChanged;

    static void Reflect(Reflection<Slider>& r);

    /// The value, kept within the range (and whole when `wholeNumbers`).
    float value() const;
    /// Sets the value, running `onValueChanged` when it changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    /// The value as a fraction of the range.
    float normalizedValue() const;
    void SetNormalizedValue(float fraction);

    void Start() override;
    void OnPointerDown(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;

private:
    float Limit(float value) const;
    void ShowValue();
    void FollowPointer(Vector2 screenPoint);

    float m_value = 0.0f;
};

} // namespace platform
