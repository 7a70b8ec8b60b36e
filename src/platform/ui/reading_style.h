#pragma once

#include "platform/core/game_state.h"
#include "platform/core/math.h"

namespace platform {

/// How every UI text is shown, for players who read it more easily larger or in high contrast;
/// the game's options set it.
struct ReadingStyle {
    /// Multiplies every text's font size.
    static inline GameWide<float> textScale{1.0f};
    /// Texts are drawn in pure white or pure black, whichever their own colour is nearer, with
    /// an outline in the other, and dark see-through backdrops opaque.
    static inline GameWide<bool> highContrast{false};

    /// The colour a text of `color` is drawn in.
    static Color TextColor(Color color);
    /// The colour of the outline around a text drawn in `shown`, in high contrast.
    static Color OutlineColor(Color shown);
    /// The colour a plain (unpictured) UI rectangle of `color` is drawn in: in high contrast a
    /// dark see-through backdrop behind menu text is opaque; an invisible one stays invisible.
    static Color BackdropColor(Color color);
};

} // namespace platform
