#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/reflection.h"

/// Chooses the player's language on the options screen: each click shows the next language the
/// game has strings for and keeps it. Its label is a plain text whose every translation names
/// its own language ("Language: English").
class LanguageButton : public platform::Behaviour {
public:
    static void Reflect(platform::Reflection<LanguageButton>& r);

    /// Shows and keeps the language after the one shown; bound to a Button's onClick.
    void ShowNextLanguage();
};
