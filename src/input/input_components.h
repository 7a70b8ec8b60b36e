#pragma once

/// Registers the game's input component types (`InputControls`). Safe to call more than once.
void RegisterGameInputComponents();
