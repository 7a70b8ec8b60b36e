#include "settings/large_text.h"

#include "platform/core/game_object.h"
#include "platform/core/registry.h"
#include "platform/ui/reading_style.h"

void LargeText::Reflect(platform::Reflection<LargeText>& r) { PLATFORM_FIELD(r, scale); }

void LargeText::OnEnable() { platform::ReadingStyle::textScale = scale; }

void LargeText::OnDisable() {
    // An object going away is deactivated first; only the option switching this off means normal text.
    if (gameObject().activeInHierarchy()) platform::ReadingStyle::textScale = 1.0f;
}
