#include "settings/save_slot_box.h"

#include "persistence/first_run_grants.h"
#include "persistence/saved_levels.h"
#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/scenes/scene_manager.h"
#include "platform/store/key_value_store.h"
#include "shop/modal_panel.h"

using platform::KeyValueStore;

namespace {

/// The levels cleared in a slot, read there without leaving the slot played.
int levelsClearedIn(int slot) {
    const int played = KeyValueStore::slot();
    KeyValueStore::UseSlot(slot);
    const int cleared = TarnSavedData::Levels::GetTotalOfLevelsCleared();
    KeyValueStore::UseSlot(played);
    return cleared;
}

std::string clearedText(int levels) { return std::to_string(levels) + (levels == 1 ? " level cleared" : " levels cleared"); }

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
        text->SetText("Slot " + std::to_string(slot) + (KeyValueStore::slot() == slot ? " (playing)" : ""));
    if (platform::Text* text = summary.get()) {
        if (!KeyValueStore::SlotHasEntries(slot)) text->SetText("Empty");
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
    dialog->NewChoice(ModalPanelDetails("Erase slot " + std::to_string(slot) + " for good?", {},
                                        EventButtonDetails("Erase", [this] { Erase(); }), EventButtonDetails("Keep", [] {})));
}

void SaveSlotBox::Erase() {
    KeyValueStore::DeleteSlot(slot);
    if (KeyValueStore::slot() == slot) TarnSavedData::GrantToTheChosenSlot();
    refreshEverySlot();
}
