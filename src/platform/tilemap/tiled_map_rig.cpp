#include <algorithm>
#include <functional>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/template_library.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/tilemap/tiled_map.h"

namespace platform {

namespace {

/// The templates of the game's level rig, as the levels place them: the controls, the canvas
/// of the health bar and the menus, the level's end, the progress line.
constexpr const char* rigTemplates[] = {"InputControls", "Canvas", "GameOver", "ProgressLine"};

/// The template the game's levels take their camera from.
constexpr const char* cameraTemplate = "MainCamera";

/// The original of a template, or nullptr when there is none (building the scene says why).
const GameObject* originalOf(const std::string& name) {
    std::string ignored;
    return Engine::current().templates().Get(name, ignored);
}

/// Calls `visit` for every object of a scene document with its world position (its parents'
/// positions added up) and the original of its template, if it has one.
void visitObjects(Json& objects, Vector2 parentAt, const std::function<void(Json&, Vector2, const GameObject*)>& visit) {
    for (Json& object : objects) {
        Vector2 at = parentAt;
        if (object.contains("position")) at += Vector2(object["position"][0].get<float>(), object["position"][1].get<float>());
        const GameObject* original = object.contains("template") ? originalOf(object["template"].get<std::string>()) : nullptr;
        visit(object, at, original);
        if (object.contains("children")) visitObjects(object["children"], at, visit);
    }
}

bool hasCameraComponent(const Json& object) {
    if (!object.contains("components")) return false;
    const Json& components = object["components"];
    return std::any_of(components.begin(), components.end(), [](const Json& entry) { return entry.value("type", std::string()) == "Camera"; });
}

/// The entry of component `type` in a scene object's list, added when it has none.
Json& componentOf(Json& object, std::string_view type) {
    Json& components = object["components"];
    if (!components.is_array()) components = Json::array();
    auto entry = std::find_if(components.begin(), components.end(), [&](const Json& e) { return e.value("type", std::string()) == type; });
    if (entry == components.end()) entry = components.insert(components.end(), Json{{"type", type}});
    return *entry;
}

/// Sets the fields of component `type` of `object` that it does not set itself.
void setUnlessSet(Json& object, std::string_view type, std::initializer_list<std::pair<const char*, Json>> fields) {
    Json& entry = componentOf(object, type);
    for (const auto& [field, value] : fields)
        if (!entry.contains(field)) entry[field] = value;
}

/// The camera followers of the levels' camera, which follow the player.
constexpr std::string_view followers[] = {"CameraMovementInX", "CameraMovementInY"};

/// Where a view `half` wide on each side stands to show `at` without passing `low` or `high`;
/// in the middle when the limits are closer than the view is wide.
float withinLimits(float at, float half, float low, float high) {
    if (high - low <= 2.0f * half) return (low + high) * 0.5f;
    return std::clamp(at, low + half, high - half);
}

} // namespace

void TiledMap::AddCameraIfNone(Json& objects) const {
    std::vector<Json*> cameras;
    std::optional<Vector2> player;
    visitObjects(objects, Vector2(0.0f), [&](Json& object, Vector2 at, const GameObject* original) {
        if (hasCameraComponent(object) || (original && original->GetComponentInChildren<Camera>(true))) cameras.push_back(&object);
        if (!player && original && original->tag == "Player") player = at;
    });
    if (!cameras.empty()) {
        // With no player to follow, a camera of the levels stands where it is placed.
        if (!player)
            for (Json* camera : cameras)
                if (const GameObject* original = camera->contains("template") ? originalOf((*camera)["template"].get<std::string>()) : nullptr)
                    for (const std::string_view type : followers)
                        if (original->GetComponent(type)) setUnlessSet(*camera, type, {{"enabled", false}});
        return;
    }

    const GameObject* original = originalOf(cameraTemplate);
    const Camera* lens = original ? original->GetComponentInChildren<Camera>(true) : nullptr;
    const float halfHeight = lens ? lens->orthographicSize : Camera().orthographicSize;
    const int width = Screen::width() > 0 ? Screen::width() : Screen::defaultWidth;
    const int height = Screen::height() > 0 ? Screen::height() : Screen::defaultHeight;
    const Vector2 half(halfHeight * static_cast<float>(width) / static_cast<float>(height), halfHeight);
    // Following the player, or framing the top left of the map, within its limits.
    const Vector2 wanted = player ? *player : Vector2(m_viewLow.x + half.x, m_viewHigh.y - half.y);
    const Vector2 at(withinLimits(wanted.x, half.x, m_viewLow.x, m_viewHigh.x), withinLimits(wanted.y, half.y, m_viewLow.y, m_viewHigh.y));

    Json camera{{"name", "Main Camera"}, {"position", Json::array({at.x, at.y})}};
    if (!lens) {
        camera["components"] = Json::array({Json{{"type", "Camera"}}});
        objects.push_back(std::move(camera));
        return;
    }
    camera["template"] = cameraTemplate;
    // The template's followers keep the view inside the map's limits; with no player they stay off.
    auto follower = [&](const std::string& type, const char* low, const char* high, const char* lowLimit, const char* highLimit) {
        return Json{{"type", type}, {"enabled", player.has_value()}, {low, std::string("Limits/") + lowLimit}, {high, std::string("Limits/") + highLimit}};
    };
    Json components = Json::array();
    for (const auto& component : original->components()) {
        const std::string& type = component->typeName();
        if (type == "CameraMovementInX") components.push_back(follower(type, "limitCamPositionLeft", "limitCamPositionRight", "Left", "Right"));
        if (type == "CameraMovementInY") components.push_back(follower(type, "limitCamPositionDown", "limitCamPositionUp", "Down", "Up"));
    }
    if (!components.empty()) camera["components"] = std::move(components);
    objects.push_back(std::move(camera));
}

void TiledMap::AddRigIfNone(Json& objects) const {
    Json* player = nullptr;
    bool hasControls = false;
    visitObjects(objects, Vector2(0.0f), [&](Json& object, Vector2, const GameObject* original) {
        if (!player && original && original->tag == "Player") player = &object;
        if (original && original->GetComponent("InputControls")) hasControls = true;
    });
    if (!player || hasControls) return;
    // The references the levels set: the player's health shows on the canvas's bar, the end of a level its menus.
    setUnlessSet(*player, "PlayerLifeManager", {{"healthFillerImage", "Canvas/HealthBar/Fill"}, {"totalLivesText", "Canvas/Lives"}});
    for (const char* name : rigTemplates) {
        if (!TemplateExists(name)) continue;
        Json part{{"name", name}, {"template", name}};
        if (std::string_view(name) == "GameOver") {
            setUnlessSet(part, "GameOverManager", {{"uIOfLevelFinished", "Canvas/LevelFinished"}, {"uIConfirmContinue", "Canvas/ContinueWindow"}});
            setUnlessSet(part, "LevelEndView", {{"title", "Canvas/LevelFinished/Title"}, {"details", "Canvas/LevelFinished/Details"}});
        }
        objects.push_back(std::move(part));
    }
}

} // namespace platform
