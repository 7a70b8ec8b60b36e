#include "platform/ui/ui_components.h"

#include "platform/core/registry.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/method_registry.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "platform/ui/vertical_layout.h"

namespace platform {

void RegisterUiComponents() {
    PLATFORM_REGISTER_COMPONENT(RectTransform, Component);
    PLATFORM_REGISTER_COMPONENT(Canvas, Behaviour);
    PLATFORM_REGISTER_COMPONENT(Graphic, Behaviour);
    PLATFORM_REGISTER_COMPONENT(Image, Graphic);
    PLATFORM_REGISTER_COMPONENT(RawImage, Graphic);
    PLATFORM_REGISTER_COMPONENT(Text, Graphic);
    PLATFORM_REGISTER_COMPONENT(Selectable, Behaviour);
    PLATFORM_REGISTER_COMPONENT(Button, Selectable);
    PLATFORM_REGISTER_COMPONENT(Toggle, Selectable);
    PLATFORM_REGISTER_COMPONENT(Slider, Selectable);
    PLATFORM_REGISTER_COMPONENT(VerticalLayout, Behaviour);

    auto& methods = MethodRegistry::instance();
    methods.Register<Image>("SetFillAmount", &Image::SetFillAmount);
    methods.Register<Text>("SetText", &Text::SetText);
    methods.Register<Toggle>("SetIsOn", &Toggle::SetIsOn);
    methods.Register<Slider>("SetValue", &Slider::SetValue);
}

} // namespace platform
