#include "settings/chosen_save_slot_text.h"

#include "platform/core/game_object.h"
#include "platform/core/number_text.h"
#include "platform/core/registry.h"
#include "platform/store/key_value_store.h"
#include "platform/ui/language.h"
#include "platform/ui/text.h"

void ChosenSaveSlotText::Reflect(platform::Reflection<ChosenSaveSlotText>& r) { PLATFORM_FIELD(r, textFormat); }

void ChosenSaveSlotText::OnEnable() {
    if (auto* text = gameObject().GetComponent<platform::Text>())
        text->SetText(platform::FormatNumber(platform::KeyValueStore::slot(), platform::Language::Translate(textFormat)));
}
