#include "platform/core/scene_file.h"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "platform/core/close_names.h"
#include "platform/core/data_folder.h"
#include "platform/core/engine.h"
#include "platform/core/layers.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"

namespace platform {

namespace {

// The keys an object entry may have. BuildObject rejects an entry with any other key, so a newly
// supported key must be added here as well as read there.
constexpr std::string_view objectKeys[] = {"name", "tag", "layer", "active", "position", "rotation", "scale", "template", "components", "children"};

bool isObjectKey(std::string_view key) {
    for (auto known : objectKeys)
        if (known == key) return true;
    return false;
}

/// The object and everything below it.
size_t objectsIn(const Transform& transform) {
    size_t count = 1;
    for (int i = 0; i < transform.childCount(); ++i) count += objectsIn(*transform.GetChild(i));
    return count;
}

} // namespace

/// Builds one file's objects, a few top objects at a time, and binds its references once they
/// all exist.
class SceneBuilder::Builder final : public ReferenceResolver {
public:
    // Reports a malformed document through m_error instead of throwing. m_objects is set only
    // after every top-level key has passed, so after a failure objectCount() is 0 and BuildNext
    // refuses to run.
    Builder(const Json& document, std::string_view file) : m_file(file) {
        if (!document.is_object() || !document.contains("objects") || !document["objects"].is_array()) {
            Fail(m_file + ": expected an object with a list \"objects\"");
            return;
        }
        for (auto it = document.begin(); it != document.end(); ++it) {
            // "$schema" names the file's JSON Schema for editors; the game has no use for it.
            if (it.key() == "$schema" && it->is_string()) continue;
            // A "$schema" that reaches this check is not a string, hence its own message.
            if (it.key() != "objects") {
                Fail(m_file + ": " + (it.key() == "$schema" ? "\"$schema\" must be the path of a schema" : "unknown key '" + it.key() + "'"));
                return;
            }
        }
        m_objects = &document["objects"];
    }

    // Builds from m_next onwards and stops early when the list runs out, so a count that is too
    // large does no harm. With 5 objects and a count of 2, three calls leave m_next at 2, 4 and 5.
    // After a failure m_error stays set and each later call returns false at once.
    bool BuildNext(size_t count) {
        if (!m_error.empty()) return false;
        for (; count > 0 && m_next < objectCount(); --count, ++m_next) {
            auto object = BuildObject((*m_objects)[m_next], "", "objects[" + std::to_string(m_next) + "]");
            if (!object) return false;
            m_tops.push_back(object.get());
            m_roots.push_back(std::move(object));
        }
        return true;
    }

    bool Finish(std::vector<std::unique_ptr<GameObject>>& roots) {
        if (!BuildNext(objectCount()) || !BindReferences()) return false;
        for (auto& root : m_roots) roots.push_back(std::move(root));
        m_roots.clear();
        m_tops.clear();
        m_topsByName.clear();
        m_resolved.clear();
        return true;
    }

    size_t builtCount() const { return m_next; }
    size_t objectCount() const { return m_objects ? m_objects->size() : 0; }
    const std::string& error() const { return m_error; }

    // Only records the reference. The path is looked up in BindReferences, when objects further
    // down the file exist too.
    void Defer(std::string path, std::function<std::string(GameObject&)> bind, std::string location) override {
        m_pending.push_back({std::move(path), std::move(bind), std::move(location)});
    }

    GameObject* Template(std::string_view name, std::string& error) override {
        return Engine::current().templates().Get(name, error);
    }

private:
    struct Pending {
        std::string path;
        std::function<std::string(GameObject&)> bind;
        std::string location;
    };

    // Keeps the first message, as later ones may only follow from it. Returns false so that a bool
    // method can report and leave in one statement.
    bool Fail(std::string message) {
        if (m_error.empty()) m_error = std::move(message);
        return false;
    }

    std::string ObjectLocation(const std::string& path) const { return m_file + ": object '" + path + "'"; }

    std::unique_ptr<GameObject> BuildObject(const Json& json, const std::string& parentPath, const std::string& fallbackName) {
        if (!json.is_object()) {
            Fail(m_file + ": " + (parentPath.empty() ? "" : "object '" + parentPath + "', ") + fallbackName +
                 ": expected an object, got " + describeJson(json));
            return nullptr;
        }
        std::string name = json.contains("name") && json["name"].is_string() ? json["name"].get<std::string>() : std::string();
        std::unique_ptr<GameObject> object;
        if (json.contains("template")) {
            object = FromTemplate(json["template"], parentPath.empty() ? name : parentPath + "/" + name);
            if (!object) return nullptr;
            if (name.empty()) name = object->name;
        } else {
            object = std::make_unique<GameObject>(name.empty() ? "GameObject" : name);
        }
        object->name = name.empty() ? object->name : name;
        m_made += objectsIn(object->transform());
        if (m_made > maxObjectsPerFile) {
            const std::string path = parentPath.empty() ? object->name : parentPath + "/" + object->name;
            Fail(ObjectLocation(path) + ": the file makes more than " + std::to_string(maxObjectsPerFile) +
                 " objects, counting the copies of its templates and everything they hold");
            return nullptr;
        }
        if (!Configure(json, *object, parentPath)) return nullptr;
        return object;
    }

    /// Reads an entry's keys into `object`: one it builds, or one a template's copy already has.
    bool Configure(const Json& json, GameObject& object, const std::string& parentPath) {
        const std::string path = parentPath.empty() ? object.name : parentPath + "/" + object.name;
        const std::string location = ObjectLocation(path);
        for (auto it = json.begin(); it != json.end(); ++it) {
            if (!isObjectKey(it.key())) return Fail(location + ": unknown key '" + it.key() + "'" + DidYouMean(it.key(), {std::begin(objectKeys), std::end(objectKeys)}));
        }
        if (!ReadObjectProperties(json, object, location)) return false;
        if (json.contains("components") && !ReadComponents(json["components"], object, location)) return false;
        if (json.contains("children") && !ReadChildren(json["children"], object, path, location)) return false;
        return true;
    }

    bool ReadChildren(const Json& list, GameObject& object, const std::string& path, const std::string& location) {
        if (!list.is_array()) return Fail(location + ": \"children\" must be a list");
        // A template instance already has children: an entry with the name of one of them (and
        // no template of its own) overrides it, each entry of a name taking the copy's next child
        // of that name, as component entries take components. Every other entry adds a child.
        std::vector<GameObject*> fromTemplate;
        for (int i = 0; i < object.transform().childCount(); ++i) fromTemplate.push_back(&object.transform().GetChild(i)->gameObject());
        for (size_t i = 0; i < list.size(); ++i) {
            const Json& entry = list[i];
            if (GameObject* inherited = TakeInheritedChild(entry, fromTemplate)) {
                if (!Configure(entry, *inherited, path)) return false;
                continue;
            }
            auto child = BuildObject(entry, path, "children[" + std::to_string(i) + "]");
            if (!child) return false;
            object.transform().AddChild(std::move(child));
        }
        return true;
    }

    static GameObject* TakeInheritedChild(const Json& entry, std::vector<GameObject*>& fromTemplate) {
        if (!entry.is_object() || entry.contains("template") || !entry.contains("name") || !entry["name"].is_string()) return nullptr;
        const auto& name = entry["name"].get_ref<const std::string&>();
        const auto inherited = std::find_if(fromTemplate.begin(), fromTemplate.end(), [&](GameObject* child) { return child->name == name; });
        if (inherited == fromTemplate.end()) return nullptr;
        GameObject* child = *inherited;
        fromTemplate.erase(inherited);
        return child;
    }

    std::unique_ptr<GameObject> FromTemplate(const Json& nameJson, const std::string& path) {
        if (!nameJson.is_string()) {
            Fail(ObjectLocation(path) + ": \"template\" must be a template name");
            return nullptr;
        }
        std::string error;
        GameObject* original = Template(nameJson.get<std::string>(), error);
        if (!original) {
            Fail(ObjectLocation(path) + ": " + error);
            return nullptr;
        }
        // The entry's changes go to a clone, because the library's original serves later uses of
        // the same template.
        return Engine::current().Clone(*original);
    }

    bool ReadObjectProperties(const Json& json, GameObject& object, const std::string& location) {
        ReadContext context(nullptr, location);
        if (json.contains("tag")) {
            ReadContext::Scope scope(context, "tag");
            ReadField(json["tag"], object.tag, context);
        }
        if (json.contains("layer") && !context.failed()) {
            ReadContext::Scope scope(context, "layer");
            const Json& layer = json["layer"];
            if (layer.is_string()) {
                const int number = Layers::NameToLayer(layer.get<std::string>());
                if (number < 0) context.Fail("no layer is named \"" + layer.get<std::string>() + "\"" + DidYouMean(layer.get<std::string>(), Layers::Names()));
                else object.layer = number;
            } else {
                ReadField(layer, object.layer, context);
                if (!context.failed() && (object.layer < 0 || object.layer >= Layers::count)) context.Fail("layer numbers go from 0 to 31");
            }
        }
        if (json.contains("active") && !context.failed()) {
            ReadContext::Scope scope(context, "active");
            bool active = true;
            ReadField(json["active"], active, context);
            object.SetActive(active);
        }
        Transform& transform = object.transform();
        if (json.contains("position") && !context.failed()) {
            ReadContext::Scope scope(context, "position");
            Vector3 position = transform.localPosition();
            ReadField(json["position"], position, context);
            transform.setLocalPosition(position);
        }
        if (json.contains("rotation") && !context.failed()) {
            ReadContext::Scope scope(context, "rotation");
            Quaternion rotation = transform.localRotation();
            ReadField(json["rotation"], rotation, context);
            transform.setLocalRotation(rotation);
        }
        if (json.contains("scale") && !context.failed()) {
            ReadContext::Scope scope(context, "scale");
            Vector3 scale = transform.localScale();
            if (json["scale"].is_array() && json["scale"].size() == 2) scale.z = 1.0f;
            ReadField(json["scale"], scale, context);
            transform.setLocalScale(scale);
        }
        if (context.failed()) return Fail(context.error());
        return true;
    }

    bool ReadComponents(const Json& list, GameObject& object, const std::string& location) {
        if (!list.is_array()) return Fail(location + ": \"components\" must be a list");
        std::vector<Component*> fromTemplate;
        for (const auto& existing : object.components())
            if (existing.get() != &object.transform()) fromTemplate.push_back(existing.get());
        for (size_t i = 0; i < list.size(); ++i) {
            const Json& entry = list[i];
            const std::string entryLocation = location + ", components[" + std::to_string(i) + "]";
            if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
                return Fail(entryLocation + ": expected an object with a \"type\"");
            }
            const std::string typeName = entry["type"].get<std::string>();
            const TypeInfo* type = ComponentRegistry::instance().Find(typeName);
            const std::string componentLocation = location + ", component '" + typeName + "'";
            if (!type) return Fail(componentLocation + ": unknown component type" + DidYouMean(typeName, ComponentRegistry::instance().names()));
            if (typeName == "Transform") return Fail(componentLocation + ": a transform is set with \"position\", \"rotation\" and \"scale\"");
            if (type->isAbstract()) return Fail(componentLocation + ": an abstract type cannot be created");

            // A template instance may already carry the component: the entry then overrides its
            // fields. Each entry of a type takes the copy's next component of that type, so a
            // list can add a second component of a type the template has once, or of any type.
            Component* component = nullptr;
            const auto inherited = std::find_if(fromTemplate.begin(), fromTemplate.end(), [&](Component* c) { return &c->typeInfo() == type; });
            if (inherited != fromTemplate.end()) {
                component = *inherited;
                fromTemplate.erase(inherited);
            } else {
                component = object.AddComponent(typeName);
            }
            ReadContext context(this, componentLocation);
            ReadFields(entry, *component, type->fields(), context, {"type"});
            if (context.failed()) return Fail(context.error());
        }
        return true;
    }

    /// Every object at `path` below `from`'s children, in scene order.
    static void CollectBelow(const Transform& from, std::string_view path, std::vector<GameObject*>& found) {
        const auto slash = path.find('/');
        const std::string_view head = path.substr(0, slash);
        for (int i = 0; i < from.childCount(); ++i) {
            GameObject& child = from.GetChild(i)->gameObject();
            if (child.name != head) continue;
            if (slash == std::string_view::npos) found.push_back(&child);
            else CollectBelow(child.transform(), path.substr(slash + 1), found);
        }
    }

    /// The object a reference to `path` binds to: the first in scene order. A path that names
    /// several objects is resolved once and warned about once; equal names nothing refers to
    /// are no concern.
    GameObject* Resolve(const std::string& path) {
        if (const auto known = m_resolved.find(path); known != m_resolved.end()) return known->second;
        const auto slash = path.find('/');
        const std::string_view top = std::string_view(path).substr(0, slash);
        std::vector<GameObject*> found;
        if (const auto tops = m_topsByName.find(top); tops != m_topsByName.end()) {
            for (GameObject* candidate : tops->second) {
                if (slash == std::string::npos) found.push_back(candidate);
                else CollectBelow(candidate->transform(), std::string_view(path).substr(slash + 1), found);
            }
        }
        if (found.size() > 1)
            Log::Warning(m_file + ": the path '" + path + "' names " + std::to_string(found.size()) + " objects; its references take the first");
        GameObject* target = found.empty() ? nullptr : found.front();
        m_resolved.emplace(path, target);
        return target;
    }

    bool BindReferences() {
        for (GameObject* top : m_tops) m_topsByName[top->name].push_back(top);
        for (const Pending& pending : m_pending) {
            GameObject* target = Resolve(pending.path);
            if (!target) return Fail(pending.location + ": no object at path '" + pending.path + "'");
            const std::string problem = pending.bind(*target);
            if (!problem.empty()) return Fail(pending.location + ": '" + pending.path + "': " + problem);
        }
        return true;
    }

    std::string m_file;
    std::string m_error;
    const Json* m_objects = nullptr;
    size_t m_next = 0;
    /// Objects built so far, children and template copies included.
    size_t m_made = 0;
    std::vector<std::unique_ptr<GameObject>> m_roots;
    std::vector<GameObject*> m_tops;
    std::unordered_map<std::string_view, std::vector<GameObject*>> m_topsByName;
    std::unordered_map<std::string, GameObject*> m_resolved;
    std::vector<Pending> m_pending;
};

SceneBuilder::SceneBuilder(const Json& document, std::string_view fileLabel) : m_builder(std::make_unique<Builder>(document, fileLabel)) {}

// Defined here because unique_ptr can delete Builder only where the type is complete.
SceneBuilder::~SceneBuilder() = default;

bool SceneBuilder::BuildNext(size_t count, std::string& error) {
    if (m_builder->BuildNext(count)) return true;
    error = m_builder->error();
    return false;
}

bool SceneBuilder::Finish(std::vector<std::unique_ptr<GameObject>>& roots, std::string& error) {
    if (m_builder->Finish(roots)) return true;
    error = m_builder->error();
    return false;
}

size_t SceneBuilder::builtCount() const { return m_builder->builtCount(); }
size_t SceneBuilder::objectCount() const { return m_builder->objectCount(); }

// Builds everything in one go with a temporary builder that lasts until the statement ends. New
// roots are added behind those already in the list.
bool SceneFile::Build(const Json& document, std::string_view fileLabel, std::vector<std::unique_ptr<GameObject>>& roots, std::string& error) {
    return SceneBuilder(document, fileLabel).Finish(roots, error);
}

std::string SceneFile::PathOf(std::string_view sceneName) { return DataFolder::Resolve("scenes/" + std::string(sceneName) + ".json").string(); }

Scene* SceneFile::Load(std::string_view sceneName, std::string& error) {
    std::filesystem::path path;
    if (!DataFolder::FindAsset("scene", "scenes", sceneName, ".json", path, error)) return nullptr;
    Json document;
    if (!DataFolder::ReadJson(path, document, error)) return nullptr;
    std::vector<std::unique_ptr<GameObject>> roots;
    if (!Build(document, path.string(), roots, error)) return nullptr;
    Engine& engine = Engine::current();
    // The scene is created only after the whole file has been built and bound, so a bad file
    // leaves no empty scene in the engine.
    Scene& scene = engine.CreateScene(std::string(sceneName));
    engine.AddRoots(scene, std::move(roots));
    return &scene;
}

} // namespace platform
