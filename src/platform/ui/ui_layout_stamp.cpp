#include "platform/ui/ui_layout_stamp.h"

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/ui/canvas.h"

namespace platform {

UiLayoutStamp UiLayoutStamp::Now() {
    UiLayoutStamp stamp;
    stamp.m_structureEpoch = GameObject::structureEpoch();
    for (const Canvas* canvas : Canvas::enabled()) {
        std::optional<UiPlacement> root;
        if (UiPlacement placement; canvas->gameObject().activeInHierarchy() && canvas->RootPlacement(placement)) root = placement;
        stamp.m_canvases.push_back({canvas, root, canvas->drawKey().Packed(), canvas->drawSequence(), canvas->transform().subtreeVersion()});
    }
    return stamp;
}

} // namespace platform
