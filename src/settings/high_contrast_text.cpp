#include "settings/high_contrast_text.h"

#include "platform/core/game_object.h"
#include "platform/core/registry.h"
#include "platform/ui/reading_style.h"

void HighContrastText::Reflect(platform::Reflection<HighContrastText>&) {}

void HighContrastText::OnEnable() { platform::ReadingStyle::highContrast = true; }

void HighContrastText::OnDisable() {
    // An object going away is deactivated first; only the option switching this off means the designed colours.
    if (gameObject().activeInHierarchy()) platform::ReadingStyle::highContrast = false;
}
