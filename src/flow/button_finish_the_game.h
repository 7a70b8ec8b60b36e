#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/reflection.h"

/// A UI button's action that ends the level at once, won or lost, and undoes a pause.
class ButtonFinishTheGame : public platform::Behaviour {
public:
    /// The button wins the level; otherwise it loses it.
    bool win = false;
    /// Also close the continue window.
    bool disableWindowOfContinue = true;

    static void Reflect(platform::Reflection<ButtonFinishTheGame>& r);

    /// What a click does; bound to a Button's onClick.
    void FinishTheGame();
};
