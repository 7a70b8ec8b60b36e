#pragma once

namespace platform {

/// Registers the UI components (RectTransform, Canvas, Image, RawImage, Text, Button, Toggle,
/// Slider) and the methods of theirs that scene files may bind to UI events.
void RegisterUiComponents();

} // namespace platform
