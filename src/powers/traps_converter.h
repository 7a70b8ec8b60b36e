#pragma once

#include <string>
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/template_reference.h"

namespace platform {
class GameObject;
class Transform;
}

namespace powers {

/// The traps converter's work: it hides the scene's objects of chosen tags behind
/// replacements made from a template, and brings them back.
class TrapsConverter {
public:
    /// Hides every active object tagged with one of `tags` behind a copy of `replacement` at
    /// its position. An object converted before whose replacement still lives is left as it is.
    void Convert(const std::vector<std::string>& tags, const platform::TemplateReference& replacement);
    /// Destroys the replacements and shows the hidden objects that still exist.
    void Restore();

    /// The objects converted so far, and the replacement of each (empty once destroyed).
    std::vector<platform::Handle<platform::Transform>> trapsAndMonstersInGame;
    std::vector<platform::Handle<platform::GameObject>> instantiatedReplacementObject;

private:
    void Collect(const std::vector<std::string>& tags);
    bool Listed(const platform::Transform& object) const;
};

} // namespace powers
