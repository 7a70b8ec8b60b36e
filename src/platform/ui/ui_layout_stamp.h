#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/ui/ui_placement.h"

namespace platform {

class Canvas;

/// What decides which graphics lie under which point of the screen: the hierarchy, and each
/// enabled canvas's placement, drawing order and the layout of its objects. While the stamp
/// taken now equals one taken earlier, every raycast gives the hits it gave then.
///
/// Taking one costs a few numbers a canvas, however many graphics the canvases hold.
class UiLayoutStamp {
public:
    static UiLayoutStamp Now();

    bool operator==(const UiLayoutStamp&) const = default;

private:
    struct CanvasState {
        const Canvas* canvas;
        std::optional<UiPlacement> root;  // empty while the canvas shows nothing
        uint64_t drawOrder;
        uint64_t drawSequence;
        uint64_t layoutVersion;

        bool operator==(const CanvasState&) const = default;
    };

    uint64_t m_structureEpoch = 0;
    std::vector<CanvasState> m_canvases;
};

} // namespace platform
