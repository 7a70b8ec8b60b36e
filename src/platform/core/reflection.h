#pragma once

#include <type_traits>

namespace platform {

/// Collects the designer fields a type lists in its `static void Reflect(Reflection<T>&)`.
/// Headers declare `Reflect`; its body, in a source that includes "platform/core/registry.h",
/// lists the fields with the macros below.
template <class T>
class Reflection;

} // namespace platform

/// Lists the member `name` of the reflected type as the designer field "name".
#define PLATFORM_FIELD(reflection, name) (reflection).Field(#name, &std::remove_reference_t<decltype(reflection)>::Owner::name)

/// The designer field "name" read through the getter `name()` and written through `setter`.
#define PLATFORM_PROPERTY(reflection, name, setter)                                            \
    (reflection).Property(#name, &std::remove_reference_t<decltype(reflection)>::Owner::name, \
                          &std::remove_reference_t<decltype(reflection)>::Owner::setter)
