#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "app/components.h"
#include "platform/core/data_folder.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/tilemap_collider2d.h"
#include "platform/render/bitmap.h"
#include "platform/scenes/scene_manager.h"

namespace {

using namespace platform;

// Coins stand 1.9 apart from x = 2, so the last of the hundred is at 190.1, still inside the 200
// columns.
constexpr int columns = 200;
constexpr int rows = 50;
constexpr int objectCount = 100;

/// The tile ids of the shipped tileset the map is drawn with.
constexpr uint32_t grass = 1, dirt = 2, plank = 4, bush = 8, hill = 17;

Json Property(const std::string& name, const std::string& type, Json value) { return {{"name", name}, {"type", type}, {"value", value}}; }

/// A ground of several rows with pits, floating platforms of solid and one-way tiles.
Json GroundLayer() {
    Json data = Json::array();
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            uint32_t id = 0;
            // Columns 20 to 22 of each 23 are a pit, leaving stretches of at most 20 ground tiles.
            const bool pit = column % 23 >= 20;
            // Rows count from the top: row 42 is the grass surface, rows 43 to 49 are dirt. The
            // second branch lays platforms of up to six tiles on rows 3, 10, 17 and so on; row / 7
            // picks the tile, so row 3 gives 0 and grass, row 10 gives 1 and plank.
            if (row >= rows - 8 && !pit) id = row == rows - 8 ? grass : dirt;
            else if (row % 7 == 3 && column % 11 < 6) id = (row / 7) % 2 ? plank : grass;
            data.push_back(id);
        }
    }
    return data;
}

// Id 0 leaves a cell empty, and `every` is a divisor, so it must not be 0. With 3, cells 0, 3, 6
// are filled; 200 is not a multiple of 3, so the pattern shifts from row to row.
Json FilledLayer(uint32_t id, int every) {
    Json data = Json::array();
    for (int i = 0; i < columns * rows; ++i) data.push_back(i % every == 0 ? id : 0);
    return data;
}

/// One of the hundred objects, as the map places it and as a scene file writes it.
Vector2 ObjectPosition(int i) { return {2.0f + 1.9f * static_cast<float>(i), 9.5f}; }

Json MapObject(int i) {
    const Vector2 at = ObjectPosition(i);
    return {{"id", i + 1}, {"name", "Coin " + std::to_string(i)}, {"type", "BenchCoin"}, {"point", true},
            {"x", at.x * 16.0f}, {"y", (static_cast<float>(rows) - at.y) * 16.0f},
            {"properties", Json::array({Property("SpriteRenderer.sortingOrder", "int", i % 5), Property("CircleCollider2D.radius", "float", 0.3)})}};
}

// Repeats the overrides of MapObject as component entries; the values in both must stay equal or
// the two benchmarks load different content.
Json SceneObject(int i) {
    const Vector2 at = ObjectPosition(i);
    return {{"name", "Coin " + std::to_string(i)}, {"template", "BenchCoin"}, {"position", {at.x, at.y}},
            {"components", Json::array({{{"type", "SpriteRenderer"}, {"sortingOrder", i % 5}}, {{"type", "CircleCollider2D"}, {"radius", 0.3}}})}};
}

void Write(const std::filesystem::path& path, const Json& json) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << json.dump();
}

void WriteInfiniteTwin(const std::filesystem::path& root, Json map);
void WriteCollectionTwin(const std::filesystem::path& root, Json map);

/// A data folder with the map "Big" (and its twins, infinite and drawn from a collection of
/// pictures), the shipped tileset, a coin template and an empty scene.
std::filesystem::path WriteMapData() {
    const auto root = std::filesystem::temp_directory_path() / "platformer-bench-tiled";
    const std::filesystem::path shipped = PLATFORMER_DATA_DIR;
    std::filesystem::create_directories(root / "maps");
    for (const char* file : {"maps/tiles.tsj", "maps/tiles.png", "maps/backdrop.png", "sprites/coin.png", "sprites/coin.json"}) {
        std::filesystem::create_directories((root / file).parent_path());
        std::filesystem::copy_file(shipped / file, root / file, std::filesystem::copy_options::overwrite_existing);
    }
    Write(root / "settings/game.json", {{"firstScene", "Empty"}, {"scenes", {"Empty", "Big", "BigInfinite", "BigCollection", "BigTwin"}}});
    Write(root / "scenes/Empty.json", {{"objects", Json::array()}});
    Write(root / "templates/BenchCoin.json",
          {{"objects", Json::array({{{"name", "Coin"},
                                     {"components", Json::array({{{"type", "SpriteRenderer"}, {"sprite", "coin:0"}},
                                                                 {{"type", "CircleCollider2D"}, {"isTrigger", true}, {"radius", 0.4}}})}}})}});
    Json objects = Json::array();
    for (int i = 0; i < objectCount; ++i) objects.push_back(MapObject(i));
    auto layer = [](int id, const char* name, Json data) {
        return Json{{"id", id}, {"name", name}, {"type", "tilelayer"}, {"width", columns}, {"height", rows}, {"opacity", 1}, {"visible", true},
                    {"data", std::move(data)}};
    };
    const Json map{{"type", "map"}, {"orientation", "orthogonal"}, {"width", columns}, {"height", rows}, {"tilewidth", 16}, {"tileheight", 16},
           {"infinite", false},
           {"tilesets", Json::array({{{"firstgid", 1}, {"source", "tiles.tsj"}},
                                     {{"firstgid", 17}, {"name", "backdrop"}, {"image", "backdrop.png"}, {"tilewidth", 16}, {"tileheight", 16},
                                      {"tilecount", 4}, {"columns", 4}}})},
           {"layers", Json::array({layer(1, "Far", FilledLayer(hill, 3)), layer(2, "Ground", GroundLayer()), layer(3, "Decoration", FilledLayer(bush, 7)),
                                   {{"id", 4}, {"name", "Objects"}, {"type", "objectgroup"}, {"objects", objects}}})}};
    Write(root / "maps/Big.tmj", map);
    WriteInfiniteTwin(root, map);
    WriteCollectionTwin(root, map);
    return root;
}

/// "BigInfinite": "Big" as an infinite map, each layer in chunks of 16 x 16 tiles.
void WriteInfiniteTwin(const std::filesystem::path& root, Json map) {
    constexpr int chunk = 16;
    for (Json& layer : map["layers"]) {
        if (layer["type"] != "tilelayer") continue;
        const Json cells = std::move(layer["data"]);
        layer.erase("data");
        Json chunks = Json::array();
        for (int top = 0; top < rows; top += chunk) {
            for (int left = 0; left < columns; left += chunk) {
                Json data = Json::array();
                for (int row = top; row < top + chunk; ++row)
                    for (int column = left; column < left + chunk; ++column)
                        data.push_back(row < rows && column < columns ? cells[static_cast<size_t>(row * columns + column)] : Json(0));
                chunks.push_back({{"x", left}, {"y", top}, {"width", chunk}, {"height", chunk}, {"data", std::move(data)}});
            }
        }
        layer["chunks"] = std::move(chunks);
    }
    map["infinite"] = true;
    Write(root / "maps/BigInfinite.tmj", map);
}

/// "BigCollection": "Big" drawn from a tileset of separate pictures, one a tile of the shipped
/// tileset, with its tiles' properties.
void WriteCollectionTwin(const std::filesystem::path& root, Json map) {
    Bitmap sheet;
    std::string error;
    if (!LoadImageFile(root / "maps/tiles.png", sheet, error)) throw std::runtime_error(error);
    Json tileset;
    if (!DataFolder::ReadJson(root / "maps/tiles.tsj", tileset, error)) throw std::runtime_error(error);
    std::filesystem::create_directories(root / "maps/pictures");
    Json tiles = Json::array();
    for (int index = 0; index < 16; ++index) {
        Bitmap tile(16, 16);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) tile.at(x, y) = sheet.at(index % 8 * 16 + x, index / 8 * 16 + y);
        const std::string name = "pictures/tile" + std::to_string(index) + ".png";
        if (!SavePng(tile, root / "maps" / name, error)) throw std::runtime_error(error);
        Json entry{{"id", index}, {"image", name}, {"imagewidth", 16}, {"imageheight", 16}};
        for (const Json& described : tileset["tiles"])
            if (described["id"] == index) entry["properties"] = described["properties"];
        tiles.push_back(std::move(entry));
    }
    Write(root / "maps/collection.tsj", {{"type", "tileset"}, {"name", "collection"}, {"columns", 0}, {"tilecount", 16}, {"tilewidth", 16},
                                         {"tileheight", 16}, {"tiles", std::move(tiles)}});
    map["tilesets"][0]["source"] = "collection.tsj";
    Write(root / "maps/BigCollection.tmj", map);
}

/// The scene file twin of "Big": the same hundred objects and one box collider per merged run
/// of the map's solid and one-way tiles, as a level made by hand would have them.
void WriteSceneTwin(const std::filesystem::path& root) {
    Json objects = Json::array();
    for (int i = 0; i < objectCount; ++i) objects.push_back(SceneObject(i));
    // The map must be the loaded scene here: its "Ground" layer is looked up as a live object, and
    // the result is used without a null test.
    const GameObject* ground = GameObject::Find("Ground");
    int box = 0;
    for (const TilemapCollider2D* collider : ground->GetComponents<TilemapCollider2D>()) {
        for (const auto& shape : collider->boxes()) {
            objects.push_back({{"name", "Ground " + std::to_string(box++)}, {"layer", "Ground"}, {"position", {shape.center.x, shape.center.y}},
                               {"components", Json::array({{{"type", "BoxCollider2D"}, {"size", {shape.size.x, shape.size.y}}}})}});
        }
    }
    Write(root / "scenes/BigTwin.json", {{"objects", objects}});
}

void LoadRepeatedly(benchmark::State& state, const char* scene) {
    for (auto _ : state) {
        if (!SceneManager::LoadScene(scene)) state.SkipWithError("the scene did not load");
        // Going back to the empty scene and ticking once happen off the clock, so the measured
        // time covers just the load of `scene`, which starts from "Empty" again in later
        // iterations.
        state.PauseTiming();
        SceneManager::LoadScene("Empty");
        Engine::current().Tick(0.0f);
        state.ResumeTiming();
    }
}

// Held in a static by each benchmark, so set-up runs once per function even though the library may
// call that function several times while it settles the iteration count.
struct BenchData {
    BenchData() {
        Log::SetEcho(false);
        app::RegisterAllComponents();
        DataFolder::SetRoot(WriteMapData());
    }
};

void BM_LoadTiledMap(benchmark::State& state, const char* map) {
    static BenchData data;
    Engine engine;
    PhysicsWorld::Install(engine);
    LoadRepeatedly(state, map);
}

void BM_SceneLoad(benchmark::State& state) {
    static BenchData data;
    Engine engine;
    PhysicsWorld::Install(engine);
    if (!SceneManager::LoadScene("Big")) return state.SkipWithError("the map did not load");
    WriteSceneTwin(DataFolder::root());
    LoadRepeatedly(state, "BigTwin");
}

BENCHMARK_CAPTURE(BM_LoadTiledMap, fixed, "Big")->Name("BM_LoadTiledMap/200x50")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadTiledMap, infinite, "BigInfinite")->Name("BM_LoadTiledMap/200x50/infinite")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadTiledMap, collection, "BigCollection")->Name("BM_LoadTiledMap/200x50/collection")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SceneLoad)->Name("BM_SceneLoad/200x50")->Unit(benchmark::kMillisecond);

} // namespace
