#pragma once

#include <string_view>

namespace TarnSavedData {

/// Objects taken once only (pickups that stay gone), remembered in the secure store by the
/// code a designer gives each object.
class ObjectsInGame {
public:
    /// A record or a plain entry under that code exists.
    static bool IsThisObjectObtainedBefore(std::string_view objectCode);
    static void SetObjectObtained(std::string_view objectCode);
};

} // namespace TarnSavedData
