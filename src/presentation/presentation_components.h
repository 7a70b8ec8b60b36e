#pragma once

/// Registers the camera, animation and background component types. Safe to call more than once.
void RegisterPresentationComponents();
