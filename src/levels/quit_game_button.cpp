/*
 * Ends the application on a click, without asking first.
 */
#include "levels/quit_game_button.h"

#include "platform/core/application.h"

void QuitGameButton::OnPointerClick(const platform::PointerEventData&) { platform::Application::Quit(); }
