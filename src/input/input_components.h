#pragma once

/// Registers the game's input component types (`InputControls` and the on-screen controls). Safe to call more than once.
void RegisterGameInputComponents();
