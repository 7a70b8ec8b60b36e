#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/audio/audio_source.h"
#include "platform/core/data_folder.h"
#include "platform/core/layers.h"
#include "platform/core/log.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/platform_effector2d.h"
#include "platform/physics/polygon_collider2d.h"
#include "platform/physics/tilemap_collider2d.h"
#include "platform/render/camera.h"
#include "platform/render/render_module.h"
#include "platform/render/software_renderer.h"
#include "platform/render/tile_layer_renderer.h"
#include "platform/scenes/scene_manager.h"
#include "support/engine_test.h"
#include "support/probe.h"
#include "support/scratch_data_folder.h"

namespace {

using namespace platform;
using testing_support::FixturePath;
using testing_support::Probe;
using Box = TilemapCollider2D::Box;

// Opened as binary because images and sound are copied through it as well as text. A file that
// cannot be opened gives an empty string.
std::string FileText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

Vector2 WorldPosition(const GameObject& object) { return Vector2(object.transform().position()); }

/// The fixture data folder `tests/fixtures/tilemap`: maps drawn with a tileset of a solid, a
/// one-way, a decoration and a marker tile, and a template "Crate".
class TiledMapTest : public testing_support::EngineTest {
protected:
    TiledMapTest() {
        PhysicsWorld::Install(*engine);
        DataFolder::SetRoot(FixturePath("tilemap"));
    }

    static GameObject& Object(const char* path) {
        GameObject* object = GameObject::Find(path);
        // Throwing makes a missing object fail the test with its path, where a null pointer would
        // crash it at the first use.
        if (!object) throw std::runtime_error(std::string("no object ") + path);
        return *object;
    }
};

TEST_F(TiledMapTest, LayersAndObjectsOfTheMapBecomeTheScenesObjects) {
    ASSERT_TRUE(SceneManager::LoadScene("Small")) << (Log::lines().empty() ? "" : Log::lines().back().text);
    EXPECT_EQ(Log::CountOf(LogLevel::Error), 0u) << Log::lines().back().text;
    std::vector<std::string> roots;
    for (GameObject* root : engine->activeScene().GetRootGameObjects()) roots.push_back(root->name);
    EXPECT_EQ(roots, (std::vector<std::string>{"Limits", "Music", "Back", "World", "Things", "Main Camera"})) << "a map with no camera gets one";

    // Tile layers draw in the map's order, with their opacity and parallax (one tile is one unit).
    const auto* back = Object("Back").GetComponent<TileLayerRenderer>();
    const auto* ground = Object("World/Ground").GetComponent<TileLayerRenderer>();
    ASSERT_TRUE(back && ground);
    EXPECT_LT(back->sortingOrder, ground->sortingOrder);
    EXPECT_FLOAT_EQ(back->color.a, 0.5f);
    EXPECT_EQ(back->parallaxFactor, Vector2(0.5f, 1.0f));
    EXPECT_EQ(ground->cell(7, 0), 4u | TileLayerRenderer::flipHorizontally);
    EXPECT_EQ(WorldPosition(Object("World")), Vector2(1.0f, 1.0f)) << "the group's offset of 8 pixels right and up";

    // Solid tiles merge into boxes on "Ground"; a flipped solid tile is solid too. One-way tiles
    // are a collider of their own behind a platform effector. A layer of decoration collides with nothing.
    GameObject& groundLayer = Object("World/Ground");
    EXPECT_EQ(groundLayer.layer, Layers::NameToLayer("Ground"));
    const auto colliders = groundLayer.GetComponents<TilemapCollider2D>();
    ASSERT_EQ(colliders.size(), 2u);
    EXPECT_EQ(colliders[0]->boxes(), (std::vector<Box>{{{1.0f, 1.5f}, {2.0f, 1.0f}}, {{7.5f, 1.5f}, {1.0f, 1.0f}}, {{4.0f, 0.5f}, {8.0f, 1.0f}}}));
    EXPECT_FALSE(colliders[0]->usedByEffector());
    EXPECT_EQ(colliders[1]->boxes(), (std::vector<Box>{{{4.5f, 2.5f}, {3.0f, 1.0f}}}));
    EXPECT_TRUE(colliders[1]->usedByEffector());
    EXPECT_NE(groundLayer.GetComponent<PlatformEffector2D>(), nullptr);
    EXPECT_EQ(Object("Back").GetComponent<Collider2D>(), nullptr);

    // An object whose class names a template is an instance of it, standing at the middle of
    // its rectangle, with its properties in its components' fields.
    GameObject& crate = Object("Things/Crate");
    EXPECT_EQ(WorldPosition(crate), Vector2(3.0f, 2.0f));
    EXPECT_NE(crate.GetComponent<BoxCollider2D>(), nullptr) << "the template's collider";
    const auto* probe = crate.GetComponent<Probe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->count, 7);
    EXPECT_EQ(probe->label, "from the map");
    EXPECT_EQ(probe->numbers, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(probe->target.get(), &Object("Things/Spawn")) << "an object property refers to the object by its id";

    // Objects without a template: a point, a trigger box, a polygon collider; a hidden one is inactive.
    EXPECT_EQ(WorldPosition(Object("Things/Spawn")), Vector2(0.5f, 1.5f));
    EXPECT_TRUE(Object("Things/Spawn").components().size() == 1) << "a point holds nothing but its transform";
    const auto* zone = Object("Things/Zone").GetComponent<BoxCollider2D>();
    ASSERT_NE(zone, nullptr);
    EXPECT_TRUE(zone->isTrigger());
    EXPECT_EQ(zone->size(), Vector2(2.0f, 1.0f));
    EXPECT_EQ(WorldPosition(Object("Things/Zone")), Vector2(7.0f, 3.5f));
    const auto* slope = Object("Things/Slope").GetComponent<PolygonCollider2D>();
    ASSERT_NE(slope, nullptr);
    EXPECT_FALSE(slope->isTrigger());
    EXPECT_EQ(slope->points(), (std::vector<Vector2>{{0.0f, 0.0f}, {2.0f, 0.0f}, {0.0f, 1.0f}}));
    GameObject* hidden = nullptr;
    const Transform& things = Object("Things").transform();
    for (int i = 0; i < things.childCount(); ++i)
        if (things.GetChild(i)->gameObject().name == "Hidden") hidden = &things.GetChild(i)->gameObject();
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(hidden->activeSelf());

    // The map's properties: camera limits (the right one set, the others at the map's edges) and music.
    EXPECT_EQ(WorldPosition(Object("Limits/Left")).x, 0.0f);
    EXPECT_EQ(WorldPosition(Object("Limits/Right")).x, 6.0f);
    EXPECT_EQ(WorldPosition(Object("Limits/Up")).y, 4.0f);
    EXPECT_EQ(WorldPosition(Object("Limits/Down")).y, 0.0f);
    const auto* music = Object("Music").GetComponent<AudioSource>();
    ASSERT_NE(music, nullptr);
    ASSERT_TRUE(music->clip);
    EXPECT_EQ(music->clip->name(), "music");
    EXPECT_TRUE(music->loop);
}

TEST_F(TiledMapTest, AMapLoadsOverFramesLikeASceneFile) {
    const auto load = SceneManager::LoadSceneAsync("Small");
    // The bound of 20 frames turns a load that never ends into a failed test instead of a hang.
    // Being done is not the same as having succeeded, so that is asserted separately.
    for (int frame = 0; frame < 20 && !load->isDone(); ++frame) RunFrames(1);
    ASSERT_TRUE(load->succeeded());
    EXPECT_EQ(SceneManager::activeSceneName(), "Small");
    EXPECT_EQ(Object("World/Ground").GetComponents<TilemapCollider2D>().size(), 2u);
}

TEST_F(TiledMapTest, FlippedTilesAreDrawnFlipped) {
    auto backend = std::make_unique<SoftwareRenderer>(100, 100);
    // Taken before the pointer is moved into the render module, which owns the renderer from then
    // on; the reference is valid as long as the engine keeps that module.
    SoftwareRenderer& software = *backend;
    engine->AddModule(std::make_unique<RenderModule>(std::move(backend)));
    ASSERT_TRUE(SceneManager::LoadScene("Flips"));
    GameObject& view = GameObject::Create("Camera");
    view.transform().setPosition({2.0f, 0.5f, -10.0f});
    // orthographicSize is half the view's height, so 100 pixels show 2 * 5 = 10 units.
    view.AddComponent<Camera>().orthographicSize = 5.0f;  // 10 pixels a unit: a tile is 10 x 10 pixels
    RunFrames(1);
    const Bitmap& frame = software.pixels();

    constexpr uint32_t r = packPixel(255, 0, 0, 255), g = packPixel(0, 255, 0, 255), b = packPixel(0, 0, 255, 255), w = packPixel(255, 255, 255, 255);
    // Holds the colour expected in each quarter of a tile. A diagonal flip mirrors the tile across
    // the line from top left to bottom right: those two corners stay, while green and blue change
    // places.
    struct Case {
        const char* flip;
        uint32_t topLeft, topRight, bottomLeft, bottomRight;
    };
    // The marker's quarters: red and green on top, blue and white below.
    const Case cases[] = {{"none", r, g, b, w}, {"horizontal", g, r, w, b}, {"vertical", b, w, r, g}, {"diagonal", r, b, g, w}};
    for (int tile = 0; tile < 4; ++tile) {
        const Case& expected = cases[tile];
        SCOPED_TRACE(expected.flip);
        // The camera's x = 2 falls on pixel column 50, so the map's left edge is at 50 - 2 * 10 =
        // 30 and the tiles start at 30, 40, 50 and 60. Their rows run from 45 to 54, with the
        // camera's y = 0.5 in the middle. Offsets 2 and 7, and rows 47 and 52, are the centres of
        // the 5-pixel quarters, away from the edges where rounding could matter.
        const int left = 30 + 10 * tile;
        EXPECT_EQ(frame.at(left + 2, 47), expected.topLeft);
        EXPECT_EQ(frame.at(left + 7, 47), expected.topRight);
        EXPECT_EQ(frame.at(left + 2, 52), expected.bottomLeft);
        EXPECT_EQ(frame.at(left + 7, 52), expected.bottomRight);
    }
}

/// A scratch data folder holding the fixture's tileset and template and one map "Broken",
/// the fixture's "Small" as changed by a test.
class BrokenMapTest : public TiledMapTest {
protected:
    // Starts from a fresh copy of "Small" on each call, so changes made by an earlier call in the
    // same test do not add up. The map is changed as parsed JSON and then written out, so loading
    // goes through the real file reader.
    void WriteMap(const std::function<void(Json&)>& change) {
        for (const char* file : {"maps/parts.tsj", "maps/parts.png", "maps/extra.png", "templates/Crate.json", "sounds/music.ogg"})
            scratch.Write(file, FileText(FixturePath(std::string("tilemap/") + file)));
        // Names "Broken" as a scene of the game, the name the tests pass to LoadScene.
        scratch.Write("settings/game.json", R"({"firstScene": "Broken", "scenes": ["Broken"]})");
        Json map = Json::parse(FileText(FixturePath("tilemap/maps/Small.tmj")));
        change(map);
        scratch.Write("maps/Broken.tmj", map.dump(1));
    }

    /// The map as changed by `change` does not load, and says why in one error line naming it.
    void ExpectRefused(const std::function<void(Json&)>& change, const std::string& line) {
        WriteMap(change);
        const size_t before = Log::count();
        EXPECT_FALSE(SceneManager::LoadScene("Broken"));
        const auto lines = Log::LinesSince(before);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].level, LogLevel::Error);
        EXPECT_NE(lines[0].text.find("maps/Broken.tmj: "), std::string::npos) << lines[0].text;
        EXPECT_NE(lines[0].text.find(line), std::string::npos) << lines[0].text;
    }

    // The indices follow the layer order of "Small": 0 is "Back", 1 the group "World" with
    // "Ground" as its first layer, and 2 "Things" with the crate as its first object. Reordering
    // the fixture map means changing these two helpers.
    static Json& Crate(Json& map) { return map["layers"][2]["objects"][0]; }
    static Json& GroundLayer(Json& map) { return map["layers"][1]["layers"][0]; }

    // Built after the base class constructor has run, so this folder comes into play once the
    // fixture folder has been set as the root.
    testing_support::ScratchDataFolder scratch;
};

TEST_F(BrokenMapTest, EachEncodingOfTileDataReadsTheSameCells) {
    // The first of each pair is the layer's compression, where an empty one means plain base64.
    // The same checks run on each pair, so the cells must not depend on how they were packed.
    const std::pair<const char*, const char*> encodings[] = {
        {"", "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAABAAAAAQAAIAAAAAAAAAAAAAAAAACAAAAAgAAAAIAAAAAAAAAAAAAAAEAAAABAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAABAACAAQAAAAEAAAABAAAAAQAAAAEAAAABAAAAAQAAAAEAAAA="},
        {"zlib", "eJxjYMAOWCC4AVmMCQnDACMUYwNA8QZGJDXYMABHwAEa"},
        {"gzip", "H4sIAAAAAAACA2NgwA5YILgBWYwJCcMAIxRjA0DxBkYkNdgwAP3f7ySAAAAA"},
    };
    for (const auto& encoding : encodings) {
        SCOPED_TRACE(encoding.first);
        // Replaces the layer's array of ids by text; encoding, compression and data have to change
        // together for the layer to stay readable.
        WriteMap([&](Json& map) {
            Json& layer = GroundLayer(map);
            layer["encoding"] = "base64";
            layer["compression"] = encoding.first;
            layer["data"] = encoding.second;
        });
        ASSERT_TRUE(SceneManager::LoadScene("Broken")) << Log::lines().back().text;
        const auto* ground = Object("World/Ground").GetComponent<TileLayerRenderer>();
        EXPECT_EQ(ground->cell(7, 0), 4u | TileLayerRenderer::flipHorizontally);
        EXPECT_EQ(ground->cell(3, 1), 2u);
        // The first collider is the one for solid tiles. Its three boxes show that colliders are
        // built from the unpacked cells, not just the picture.
        EXPECT_EQ(Object("World/Ground").GetComponents<TilemapCollider2D>().front()->boxes().size(), 3u);
    }
}

/// The Crate's fields as one property of Probe's class type, as the project's property types
/// let a designer add it; `members` is what the map writes for it.
void SetProbeClass(Json& map, Json members) {
    // Replaces the whole property list, so the crate's own "Probe.field" properties cannot set the
    // fields that the class value is meant to set. The component is named by "propertytype".
    map["layers"][2]["objects"][0]["properties"] =
        Json::array({Json{{"name", "Probe"}, {"propertytype", "Probe"}, {"type", "class"}, {"value", std::move(members)}}});
}

TEST_F(BrokenMapTest, APropertyOfAComponentsClassTypeSetsTheFieldsItsMembersHold) {
    // The list is given as text holding a JSON array and the reference as a bare object id, so
    // each member has to be read according to the kind of field it sets.
    WriteMap([](Json& map) { SetProbeClass(map, Json{{"count", 7}, {"label", "from the map"}, {"numbers", "[1, 2, 3]"}, {"target", 2}}); });
    ASSERT_TRUE(SceneManager::LoadScene("Broken")) << Log::lines().back().text;
    const auto* probe = Object("Things/Crate").GetComponent<Probe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->count, 7);
    EXPECT_EQ(probe->label, "from the map");
    EXPECT_EQ(probe->numbers, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(probe->target.get(), &Object("Things/Spawn")) << "an object member refers to the object by its id";
    // No member names speed, so this catches a reader that resets the fields it finds no value
    // for.
    EXPECT_FLOAT_EQ(probe->speed, 1.5f) << "members the map leaves out keep their defaults";
}

TEST_F(BrokenMapTest, AFaultIsOneLineNamingTheMapTheLayerAndTheObject) {
    struct Case {
        const char* fault;
        std::function<void(Json&)> change;
        std::string line;
    };
    const Case cases[] = {
        {"a property naming no field", [](Json& map) { Crate(map)["properties"][0]["name"] = "Probe.cont"; },
         "layer 'Things': object 'Crate' (id 1): property 'Probe.cont': names no field of Probe"},
        {"a property naming no component", [](Json& map) { Crate(map)["properties"][0]["name"] = "Prob.count"; },
         "layer 'Things': object 'Crate' (id 1): property 'Prob.count': no component type is named 'Prob'"},
        {"a class member naming no field", [](Json& map) { SetProbeClass(map, Json{{"cont", 7}}); },
         "layer 'Things': object 'Crate' (id 1): property 'Probe': member 'cont' names no field of Probe"},
        {"a class member of the wrong type", [](Json& map) { SetProbeClass(map, Json{{"count", "seven"}}); },
         "object 'Things/Crate', component 'Probe', field 'count': expected a whole number"},
        {"a property of the wrong type", [](Json& map) { Crate(map)["properties"][0]["value"] = "seven"; },
         "object 'Things/Crate', component 'Probe'"},
        {"an object property naming no object", [](Json& map) { Crate(map)["properties"][3]["value"] = 42; },
         "layer 'Things': object 'Crate' (id 1): property 'Probe.target': refers to object id 42, which the map does not have"},
        {"a missing tileset", [](Json& map) { map["tilesets"][0]["source"] = "gone.tsj"; }, "tileset 'gone.tsj' not found"},
        {"a tileset in the editor's XML", [](Json& map) { map["tilesets"][0]["source"] = "parts.tsx"; },
         "tileset 'parts.tsx' is saved in the editor's XML format; save it as JSON (.tsj)"},
        {"a missing image", [](Json& map) { map["tilesets"][1]["image"] = "gone.png"; }, "tileset 'extra': image 'gone.png' not found"},
        {"an unsupported orientation", [](Json& map) { map["orientation"] = "isometric"; },
         "the map's orientation 'isometric' is not supported; only orthogonal maps are"},
        {"an unsupported compression",
         [](Json& map) {
             Json& layer = GroundLayer(map);
             layer["encoding"] = "base64";
             layer["compression"] = "zstd";
             layer["data"] = "AAAA";
         },
         "layer 'World': layer 'Ground': the layer's compression 'zstd' is not supported"},
        {"a tile of no tileset", [](Json& map) { GroundLayer(map)["data"][0] = 99; },
         "layer 'World': layer 'Ground': tile id 99 at column 0, row 0 belongs to no tileset of the map"},
        {"a map property naming a field", [](Json& map) { map["properties"][0]["name"] = "Probe.count"; },
         "map property 'Probe.count' means nothing: the map has no components"},
        {"a layer property naming no field", [](Json& map) { map["layers"][0]["properties"] = Json::array({Json{{"name", "Probe.cont"}, {"value", 1}}}); },
         "layer 'Back': property 'Probe.cont': names no field of Probe"},
        {"a value of the wrong kind in an object", [](Json& map) { Crate(map)["visible"] = "yes"; },
         "layer 'Things': object 'Crate' (id 1): a value of an unexpected kind"},
        {"a value of the wrong kind in the map", [](Json& map) { map["width"] = "8"; }, "\"width\" must be a whole number from 1 to 16384, got \"8\""},
    };
    for (const Case& fault : cases) {
        SCOPED_TRACE(fault.fault);
        ExpectRefused(fault.change, fault.line);
    }
}

/// A PNG header claiming `width` x `height` pixels, all a reader needs to size the picture.
std::string PngHeader(uint32_t width, uint32_t height) {
    std::string header("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (const uint32_t side : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) header += static_cast<char>((side >> shift) & 0xff);
    return header + std::string("\x08\x06\0\0\0", 5);
}

TEST_F(BrokenMapTest, ANumberOfTheWrongKindOrRangeASizePastItsCapOrAPathOutOfTheDataFolderIsOneLine) {
    const std::string outside = std::filesystem::absolute(FixturePath("tilemap/maps/extra.png")).string();
    scratch.Write("maps/huge.png", PngHeader(100000, 100000));
    struct Case {
        const char* fault;
        std::function<void(Json&)> change;
        std::string line;
    };
    const Case cases[] = {
        {"a width with a fraction", [](Json& map) { map["width"] = 48.7; }, "\"width\" must be a whole number from 1 to 16384, got 48.7"},
        {"a width past 32 bits", [](Json& map) { map["width"] = 4294967344u; }, "\"width\" must be a whole number from 1 to 16384, got 4294967344"},
        {"a width past any integer", [](Json& map) { map["width"] = 1e20; }, "\"width\" must be a whole number from 1 to 16384, got 1e+20"},
        {"a huge map of compressed layers",
         [](Json& map) {
             map["width"] = map["height"] = 100000;
             Json& layer = GroundLayer(map);
             layer["encoding"] = "base64";
             layer["compression"] = "zlib";
             layer["data"] = "eJxjYMAOWCC4AVmMCQnDACMUYwNA8QZGJDXYMABHwAEa";
         },
         "\"width\" must be a whole number from 1 to 16384, got 100000"},
        {"more tiles than a map may have", [](Json& map) { map["width"] = map["height"] = 8000; },
         "the map's 8000 x 8000 tiles are more than the 16777216 a map may have"},
        {"a layer of another size than the map", [](Json& map) { GroundLayer(map)["width"] = 5; }, "layer 'Ground': the layer is 5 x 4 tiles, the map 8 x 4"},
        {"a tile size that is no float", [](Json& map) { map["tilewidth"] = 1e39; }, "\"tilewidth\" must be a whole number from 1 to 4096, got 1e+39"},
        {"a tile count past the cap", [](Json& map) { map["tilesets"][1]["tilecount"] = 2147483647; },
         "tileset 'extra': \"tilecount\" must be a whole number from 1 to 65536, got 2147483647"},
        {"columns that overflow the fit check", [](Json& map) { map["tilesets"][1]["columns"] = 1e9; }, "tileset 'extra': \"columns\" must be a whole number"},
        {"spacing that overflows the fit check", [](Json& map) { map["tilesets"][1]["spacing"] = 2147483648u; },
         "tileset 'extra': \"spacing\" must be a whole number from 0 to 16384, got 2147483648"},
        {"a negative margin", [](Json& map) { map["tilesets"][1]["margin"] = -1; }, "tileset 'extra': \"margin\" must be a whole number from 0"},
        {"a negative opacity", [](Json& map) { map["layers"][0]["opacity"] = -0.5; }, "layer 'Back': \"opacity\" must be a number from 0 to 1, got -0.5"},
        {"a parallax that is no float", [](Json& map) { map["layers"][0]["parallaxx"] = 1e300; }, "layer 'Back': \"parallaxx\" must be a number"},
        {"pixels per unit that are no float", [](Json& map) { map["properties"][1] = {{"name", "pixelsPerUnit"}, {"type", "float"}, {"value", 1e39}}; },
         "map property 'pixelsPerUnit' must be a number from 0 to 1e+06, got 1e+39"},
        {"an object out of reach", [](Json& map) { Crate(map)["x"] = 1e39; }, "object 'Crate' (id 1): \"x\" must be a number from -1e+08 to 1e+08, got 1e+39"},
        {"a polygon corner of text", [](Json& map) { Crate(map)["polygon"] = Json::array({{{"x", "0"}, {"y", 0}}}); }, "object 'Crate' (id 1): \"x\" must be a number"},
        {"a tileset file by an absolute path", [](Json& map) { map["tilesets"][0]["source"] = "/etc/passwd"; },
         "tileset '/etc/passwd' does not name a file inside the data folder: it is an absolute path"},
        {"a tileset file outside the data folder", [](Json& map) { map["tilesets"][0]["source"] = "../../../../etc/passwd"; },
         "tileset '../../../../etc/passwd' does not name a file inside the data folder: it has a \"..\" step"},
        {"a picture by an absolute path", [&](Json& map) { map["tilesets"][1]["image"] = outside; },
         "tileset 'extra': image '" + outside + "' does not name a file inside the data folder: it is an absolute path"},
        {"a picture outside the data folder", [&](Json& map) { map["tilesets"][1]["image"] = "../.." + outside; },
         "it has a \"..\" step"},
        {"a picture past the size cap", [](Json& map) { map["tilesets"][1]["image"] = "huge.png"; },
         "a picture of 100000 x 100000 pixels is larger than a map's may be (16384 a side, 67108864 in all)"},
    };
    for (const Case& fault : cases) {
        SCOPED_TRACE(fault.fault);
        ExpectRefused(fault.change, fault.line);
    }
}

TEST_F(BrokenMapTest, PropertiesAndClassesOfOtherToolsAreKeptWithOneWarningPerName) {
    struct Case {
        const char* kind;
        std::function<void(Json&)> change;
        std::string warning;
    };
    auto tint = [] { return Json{{"name", "enemyTint"}, {"type", "color"}, {"value", "#ffff0000"}}; };
    const Case cases[] = {
        {"a map property, and the same name on a layer and an object",
         [&](Json& map) {
             map["properties"].push_back(tint());
             map["layers"][0]["properties"] = Json::array({tint()});
             Crate(map)["properties"].push_back(tint());
         },
         "property 'enemyTint' sets nothing in the game (not Component.field, nor a component's class); it is kept for other tools"},
        {"a designer's note on an object", [](Json& map) { Crate(map)["properties"].push_back({{"name", "note"}, {"value", "move left later"}}); },
         "property 'note' sets nothing in the game"},
        {"a class of another tool", [](Json& map) { Crate(map)["properties"].push_back({{"name", "Box"}, {"propertytype", "Prob"}, {"type", "class"}, {"value", Json::object()}}); },
         "property 'Box' sets nothing in the game"},
        {"an object class naming no template, twice",
         [](Json& map) {
             Crate(map)["type"] = "start";
             map["layers"][2]["objects"][1]["type"] = "start";
         },
         "object 'Crate' (id 1): its class 'start' names no template of this game; it is a plain object"},
    };
    for (const Case& kept : cases) {
        SCOPED_TRACE(kept.kind);
        WriteMap(kept.change);
        const size_t before = Log::count();
        ASSERT_TRUE(SceneManager::LoadScene("Broken")) << Log::lines().back().text;
        const auto lines = Log::LinesSince(before);
        ASSERT_EQ(lines.size(), 1u) << lines.back().text;
        EXPECT_EQ(lines[0].level, LogLevel::Warning);
        EXPECT_NE(lines[0].text.find("maps/Broken.tmj: " + kept.warning), std::string::npos) << lines[0].text;
        EXPECT_EQ(Object("Things/Crate").GetComponent<Probe>()->count, 7) << "the game's own properties still apply";
    }
    // A plain object of an unknown class is what its shape makes it: the crate's rectangle is a trigger box.
    const auto* box = Object("Things/Crate").GetComponent<BoxCollider2D>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isTrigger());
}

} // namespace
