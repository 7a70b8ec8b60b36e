#include "settings/save_slot_box.h"

#include "persistence/first_run_grants.h"
#include "persistence/saved_levels.h"
#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/scenes/scene_manager.h"
#include "platform/store/key_value_store.h"
#include "platform/ui/language.h"
#include "shop/modal_panel.h"

using platform::KeyValueStore;
using platform::Language;

namespace {

/// The levels cleared in a slot, read there without leaving the slot played.
int levelsClearedIn(int slot) {
    const int played = KeyValueStore::slot();
    KeyValueStore::UseSlot(slot);
    const int cleared = TarnSavedData::Levels::GetTotalOfLevelsCleared();
    KeyValueStore::UseSlot(played);
    return cleared;
}

std::string clearedText(int64_t levels) {
    return levels == 1 ? Language::Format("{0} level cleared", {levels}) : Language::Format("{0} levels cleared", {levels});
}

std::string slotName(int64_t slot, bool played) {
    return played ? Language::Format("Slot {0} (playing)", {slot}) : Language::Format("Slot {0}", {slot});
}

void refreshEverySlot() {
    for (SaveSlotBox* box : platform::FindObjectsOfType<SaveSlotBox>()) box->Refresh();
}

} // namespace

void SaveSlotBox::Reflect(platform::Reflection<SaveSlotBox>& r) {
    PLATFORM_FIELD(r, slot);
    PLATFORM_FIELD(r, title);
    PLATFORM_FIELD(r, summary);
    PLATFORM_FIELD(r, sceneAfterChoosing);
}

void SaveSlotBox::Start() { Refresh(); }

void SaveSlotBox::Refresh() {
    if (platform::Text* text = title.get())
        text->SetText(slotName(slot, KeyValueStore::slot() == slot));
    if (platform::Text* text = summary.get()) {
        if (!KeyValueStore::SlotHasEntries(slot)) text->SetText(Language::Translate("Empty"));
        else text->SetText(clearedText(levelsClearedIn(slot)));
    }
}

void SaveSlotBox::PlayThisSlot() {
    KeyValueStore::UseSlot(slot);
    TarnSavedData::GrantToTheChosenSlot();
    platform::SceneManager::LoadScene(sceneAfterChoosing);
}

void SaveSlotBox::EraseThisSlot() {
    ModalPanel* dialog = ModalPanel::Instance();
    if (!dialog) return;
    dialog->NewChoice(ModalPanelDetails(Language::Format("Erase slot {0} for good?", {static_cast<int64_t>(slot)}), {},
                                        EventButtonDetails(Language::Translate("Erase"), [this] { Erase(); }),
                                        EventButtonDetails(Language::Translate("Keep"), [] {})));
}

void SaveSlotBox::Erase() {
    KeyValueStore::DeleteSlot(slot);
    if (KeyValueStore::slot() == slot) TarnSavedData::GrantToTheChosenSlot();
    refreshEverySlot();
}
