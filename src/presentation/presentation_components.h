#pragma once

/// Registers the camera and animation component types (`CameraMovementInX`,
/// `CameraMovementInY`). Safe to call more than once.
void RegisterPresentationComponents();
