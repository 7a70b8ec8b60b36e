#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {

class GameObject;

/// The dormant originals of templates (`data/templates/NAME.json`), loaded once and kept.
/// Originals belong to no scene and get no callbacks; `Instantiate` copies them.
class TemplateLibrary {
public:
    TemplateLibrary();
    ~TemplateLibrary();

    /// The original of the named template, or nullptr with `error` naming the file and field.
    GameObject* Get(std::string_view name, std::string& error);
    void Clear();

private:
    std::unordered_map<std::string, std::unique_ptr<GameObject>> m_originals;
    std::vector<std::string> m_loading;
};

} // namespace platform
