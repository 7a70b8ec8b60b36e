/*
 * Swaps tagged scene objects for copies of a template and back again. Two parallel lists carry the
 * work: entry i of one is the hidden object, entry i of the other its replacement. Convert may run
 * repeatedly and only adds entries; Restore empties both lists.
 */
#include "powers/traps_converter.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/math.h"
#include "platform/core/transform.h"

namespace powers {

void TrapsConverter::Convert(const std::vector<std::string>& tags, const platform::TemplateReference& replacement) {
    const platform::GameObject* original = replacement.Resolve();
    if (!original) {
        platform::Log::Error("PlayerPowers: replacementObject is not set; the traps converter converts nothing");
        return;
    }
    // Collecting finishes before anything is created or hidden, so the scene is not changed while
    // it is being walked.
    Collect(tags);
    // New entries get empty handles at the end: with 3 objects converted and 2 more found, indexes
    // 3 and 4 await replacements.
    instantiatedReplacementObject.resize(trapsAndMonstersInGame.size());
    auto& engine = platform::Engine::current();
    for (size_t i = 0; i < trapsAndMonstersInGame.size(); ++i) {
        platform::Transform* trap = trapsAndMonstersInGame[i].get();
        // Skips objects destroyed since they were listed and those whose replacement still exists.
        if (!trap || instantiatedReplacementObject[i]) continue;
        instantiatedReplacementObject[i] = &engine.Instantiate(*original, trap->position(), platform::fromZ(0.0f));
        trap->gameObject().SetActive(false);
    }
}

void TrapsConverter::Collect(const std::vector<std::string>& tags) {
    platform::Engine::current().ForEachObject(false, [&](platform::GameObject& object) {
        const bool tagged = std::find(tags.begin(), tags.end(), object.tag) != tags.end();
        if (tagged && !Listed(object.transform())) trapsAndMonstersInGame.emplace_back(&object.transform());
    });
}

// Prevents a second entry for an object that is active again, which would give it two
// replacements.
bool TrapsConverter::Listed(const platform::Transform& object) const {
    return std::any_of(trapsAndMonstersInGame.begin(), trapsAndMonstersInGame.end(), [&](const auto& listed) { return listed.get() == &object; });
}

void TrapsConverter::Restore() {
    auto& engine = platform::Engine::current();
    for (const auto& replacement : instantiatedReplacementObject)
        if (platform::GameObject* made = replacement.get()) engine.Destroy(*made);
    for (const auto& trap : trapsAndMonstersInGame)
        if (platform::Transform* hidden = trap.get()) hidden->gameObject().SetActive(true);
    // Both lists are cleared together to keep their indexes paired.
    trapsAndMonstersInGame.clear();
    instantiatedReplacementObject.clear();
}

} // namespace powers
