/*
 * A click calls SavePoints::DeleteSavePoint at once; the event data is ignored.
 */
#include "persistence/button_delete_save_points.h"

#include "persistence/save_points.h"

void ButtonDeleteSavePoints::OnPointerClick(const platform::PointerEventData&) { TarnSavedData::SavePoints::DeleteSavePoint(); }
