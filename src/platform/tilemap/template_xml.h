#pragma once

#include <string>
#include <string_view>

#include "platform/core/field_codec.h"

namespace platform {

/// Reads an object template the editor saved in its XML format (`.tx`) into the shape of its
/// JSON format (`.tj`): {"type": "template", "object": {...}, "tileset": {"firstgid", "source"}},
/// the object's numbers, flags, shape and properties as the JSON format types them. False
/// with `error` saying what and where when the text is not such a template.
bool ReadTemplateXml(std::string_view text, Json& templateJson, std::string& error);

} // namespace platform
