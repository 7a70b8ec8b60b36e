#pragma once

#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/enum_names.h"
#include "platform/core/reflection.h"

/// Keeps its object across scene loads, into the listed scenes only (or into every scene but
/// them), and removes a second copy of it, found by name or by this component.
class DontDestroyOnLoad : public platform::Behaviour {
public:
    PLATFORM_NESTED_ENUM(HowToDestroyDuplicated, DestroyDuplicateByName = 0, DestroyDuplicateByType = 1, None = 2);
    PLATFORM_NESTED_ENUM(SelectionOptions, KeepInTheNextScenes = 0, DestroyInTheNextScenes = 1);

    HowToDestroyDuplicated howToDestroyDuplicated = HowToDestroyDuplicated::DestroyDuplicateByName;
    SelectionOptions whatToDo = SelectionOptions::KeepInTheNextScenes;
    std::vector<std::string> scenes;

    static void Reflect(platform::Reflection<DontDestroyOnLoad>& r);

    void Awake() override;

private:
    bool IsADuplicate() const;
    void SceneBecameActive(const std::string& sceneName);
};
