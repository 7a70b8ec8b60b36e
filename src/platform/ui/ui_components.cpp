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

namespace platform {

void RegisterUiComponents() {
    auto& registry = ComponentRegistry::instance();
    registry.Register<RectTransform, Component>("RectTransform");
    registry.Register<Canvas, Behaviour>("Canvas");
    registry.Register<Graphic, Behaviour>("Graphic");
    registry.Register<Image, Graphic>("Image");
    registry.Register<RawImage, Graphic>("RawImage");
    registry.Register<Text, Graphic>("Text");
    registry.Register<Selectable, Behaviour>("Selectable");
    registry.Register<Button, Selectable>("Button");
    registry.Register<Toggle, Selectable>("Toggle");
    registry.Register<Slider, Selectable>("Slider");

    auto& methods = MethodRegistry::instance();
    methods.Register<Image>("SetFillAmount", &Image::SetFillAmount);
    methods.Register<Text>("SetText", &Text::SetText);
    methods.Register<Toggle>("SetIsOn", &Toggle::SetIsOn);
    methods.Register<Slider>("SetValue", &Slider::SetValue);
}

} // namespace platform
