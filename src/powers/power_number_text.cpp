#include "powers/power_number_text.h"

#include "core/sibling_component.h"
#include "platform/core/number_text.h"
#include "platform/ui/language.h"

namespace {

// Holds a handle because the display may be destroyed during the wait; the routine then ends
// instead of touching it.
platform::Routine RefreshEvery(platform::Handle<PowerNumberText> display, float seconds) {
    while (true) {
        co_await platform::WaitForSeconds{seconds};
        PowerNumberText* shown = display.get();
        if (!shown) co_return;
        shown->Refresh();
    }
}

} // namespace

void PowerNumberText::Awake() { thisText = RequireSibling<platform::Text>(*this, "Text", "it shows nothing"); }

// Routines end when the object is hidden, so each showing starts its own.
void PowerNumberText::OnEnable() {
    // The routine waits before its first refresh, so without this call an old number would show
    // for one period.
    Refresh();
    StartCoroutine(RefreshEvery(this, Period()));
}

void PowerNumberText::Refresh() {
    if (platform::Text* text = thisText.get()) text->SetText(platform::FormatNumber(Value(), " " + platform::Language::Translate(format)));
}
