#pragma once

#include <string>

#include "levels/level_lists.h"
#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/reflection.h"
#include "platform/ui/text.h"

/// Shows how many levels are cleared, of every world or of one, each time it becomes active.
class ShowNumberOfLevelsCleared : public platform::Behaviour {
public:
    /// Count every world; otherwise only `worldNumber`.
    bool showTotalOfLevelsCleared = false;
    TarnLists::ListOfWorlds worldNumber;
    /// Digit pattern of the count ("0" a digit always shown, "#" an optional one).
    std::string textFormat = "0";
    /// When not empty, the text shown instead: "{0}" is the count cleared and "{1}" the levels
    /// counted, as the level catalogue lists them ("{0} of {1} levels cleared").
    std::string textFormatWithTotal;

    /// The text on the same object.
    platform::Handle<platform::Text> thisText;

    static void Reflect(platform::Reflection<ShowNumberOfLevelsCleared>& r);

    void OnEnable() override;
    void RefreshText();
};
