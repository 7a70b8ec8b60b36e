/*
 * Looks the template up by name at each use and stores no pointer, so a reference does not depend
 * on one engine's lifetime. Reading only stores the name; whether the template exists shows when
 * Resolve is called.
 */
#include "platform/core/template_reference.h"

#include <nlohmann/json.hpp>

#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace platform {

const GameObject* TemplateReference::Resolve() const {
    if (empty()) return nullptr;
    if (!Engine::exists()) {
        Log::ErrorOnce("template '" + name + "' asked for while no engine runs");
        return nullptr;
    }
    std::string error;
    const GameObject* original = Engine::current().templates().Get(name, error);
    if (!original) Log::ErrorOnce(error);
    return original;
}

void FieldCodec<TemplateReference>::Read(const Json& json, TemplateReference& value, ReadContext& context) {
    if (json.is_null()) {
        value.name.clear();
    } else if (json.is_string()) {
        value.name = json.get<std::string>();
    } else if (json.is_object() && json.size() == 1 && json.contains("template") && json["template"].is_string()) {
        value.name = json["template"].get<std::string>();
    } else {
        // An object with further keys beside "template" ends here as well. The value keeps what it
        // held before.
        context.Fail("expected a template name, {\"template\": name} or null, got " + describeJson(json));
    }
}

} // namespace platform
