#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/data_folder.h"
#include "platform/core/layers.h"
#include "platform/core/log.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/polygon_collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/physics/tilemap_collider2d.h"
#include "platform/render/camera.h"
#include "platform/render/tile_layer_renderer.h"
#include "platform/scenes/scene_manager.h"
#include "support/engine_test.h"
#include "support/scratch_data_folder.h"

namespace {

using namespace platform;
using testing_support::FixturePath;
using TileBox = TilemapCollider2D::Box;

/// The fixture data folder `tests/fixtures/designer_maps`: maps made in the editor as a
/// designer makes them (see its make_maps.py), with 16-pixel tiles, one tile a unit.
class DesignerMapTest : public testing_support::EngineTest {
protected:
    DesignerMapTest() {
        PhysicsWorld::Install(*engine);
        DataFolder::SetRoot(FixturePath("designer_maps"));
    }

    void Load(const char* map) {
        const size_t before = Log::count();
        ASSERT_TRUE(SceneManager::LoadScene(map)) << Log::lines().back().text;
        EXPECT_TRUE(Log::LinesSince(before).empty()) << Log::lines().back().text;
    }

    static GameObject& Object(const char* path) {
        GameObject* object = GameObject::Find(path);
        if (!object) throw std::runtime_error(std::string("no object ") + path);
        return *object;
    }

    static Vector2 At(const char* path) { return Vector2(Object(path).transform().position()); }
};

TEST_F(DesignerMapTest, ATilesetOfSeparatePicturesDrawsEachTileAsPaintedAndItsCollisionShapesCollide) {
    Load("Props");
    // Tiles of any size in cells of the map's size; an id left out of the collection stays unused.
    const auto* props = Object("Props").GetComponent<TileLayerRenderer>();
    ASSERT_NE(props, nullptr);
    EXPECT_EQ(props->cell(5, 10), 6u) << "the tree, 24 x 40 pixels";
    EXPECT_EQ(props->cell(12, 7), 9u) << "the ledge, the tileset's tile 4 after a gap";

    // The shapes drawn in the collision editor: the crate's whole box and the ledge's top half
    // join the layer's tile collider; the rock's outline is a polygon of its own.
    GameObject& layer = Object("Props");
    EXPECT_EQ(layer.layer, Layers::NameToLayer("Ground"));
    const auto boxes = layer.GetComponent<TilemapCollider2D>()->boxes();
    for (const TileBox& expected : {TileBox{{2.5f, 1.5f}, {1.0f, 1.0f}}, TileBox{{14.5f, 1.5f}, {1.0f, 1.0f}}, TileBox{{13.0f, 4.375f}, {2.0f, 0.25f}}})
        EXPECT_NE(std::find(boxes.begin(), boxes.end(), expected), boxes.end()) << expected.center.x << ", " << expected.center.y;
    EXPECT_EQ(boxes.size(), 3u);
    const auto* rock = layer.GetComponent<PolygonCollider2D>();
    ASSERT_NE(rock, nullptr);
    EXPECT_EQ(rock->points(), (std::vector<Vector2>{{8.0f, 1.0f}, {9.0f, 2.0f}, {10.0f, 1.0f}}));

    // Tile objects of no template stand at their lower left corner, stretched to their size,
    // turned about that corner, with their tile's picture and shapes.
    EXPECT_EQ(At("Things/Crate"), Vector2(4.0f, 1.0f));
    const auto* crate = Object("Things/Crate").GetComponent<TileLayerRenderer>();
    ASSERT_NE(crate, nullptr);
    EXPECT_EQ(crate->cell(0, 0), 5u);
    EXPECT_EQ(Object("Things/Crate").GetComponent<TilemapCollider2D>()->boxes(), (std::vector<TileBox>{{{0.5f, 0.5f}, {1.0f, 1.0f}}}));
    EXPECT_EQ(Vector2(Object("Things/Big rock").transform().localScale()), Vector2(2.0f, 2.0f));
    EXPECT_NE(Object("Things/Big rock").GetComponent<PolygonCollider2D>(), nullptr);
    EXPECT_NEAR(std::remainder(Object("Things/Tilted crate").transform().localEulerAngles().z, 360.0f), -90.0f, 1e-3f) << "clockwise in the editor";

    // A box dropped over the ledge lands on its drawn top half, not on the whole tile.
    GameObject& box = GameObject::Create("Falling");
    box.transform().setPosition({13.0f, 7.0f, 0.0f});
    box.AddComponent<Rigidbody2D>();
    box.AddComponent<BoxCollider2D>().setSize({0.5f, 0.5f});
    RunFrames(120);
    EXPECT_NEAR(At("Falling").y, 4.5f + 0.25f, 0.02f);
}

TEST_F(DesignerMapTest, AnInfiniteMapsChunksMakeOneGridWhateverTheirEncoding) {
    for (const char* map : {"Endless", "EndlessZlib"}) {
        SCOPED_TRACE(map);
        Load(map);
        // The chunks cover tiles -16 to 31 across and -16 to 15 down; the grid's lower left is the world's origin.
        const auto* ground = Object("Ground").GetComponent<TileLayerRenderer>();
        ASSERT_NE(ground, nullptr);
        EXPECT_EQ(ground->columns(), 48);
        EXPECT_EQ(ground->rows(), 32);
        EXPECT_EQ(ground->cell(0, 26), 1u) << "the ground's first tile, at -16, 10";
        EXPECT_EQ(ground->cell(47, 26), 1u);
        EXPECT_EQ(ground->cell(4, 22), 2u) << "the one-way ledge, at -12, 6";
        const auto* deco = Object("Deco").GetComponent<TileLayerRenderer>();
        EXPECT_EQ(deco->columns(), 48) << "every layer is drawn on the same grid";
        EXPECT_EQ(deco->cell(19, 11), 6u) << "the tree, at 3, -5";
        EXPECT_EQ(deco->cell(6, 25), 5u) << "the crate, at -10, 9";
        // Merged colliders run across the chunks' seams.
        const auto colliders = Object("Ground").GetComponents<TilemapCollider2D>();
        ASSERT_EQ(colliders.size(), 2u);
        EXPECT_EQ(colliders[0]->boxes(), (std::vector<TileBox>{{{24.0f, 5.5f}, {48.0f, 1.0f}}}));
        EXPECT_EQ(colliders[1]->boxes(), (std::vector<TileBox>{{{7.0f, 9.5f}, {6.0f, 1.0f}}}));
    }
}

TEST_F(DesignerMapTest, AnImageLayerIsABackgroundWithItsOffsetOpacityRepeatAndParallax) {
    Load("Backdrop");
    const auto* sky = Object("Sky").GetComponent<TileLayerRenderer>();
    ASSERT_NE(sky, nullptr);
    EXPECT_FLOAT_EQ(sky->color.a, 0.5f);
    EXPECT_EQ(sky->parallaxFactor, Vector2(0.5f, 1.0f));
    EXPECT_LT(sky->sortingOrder, Object("Ground").GetComponent<TileLayerRenderer>()->sortingOrder) << "behind the layers above it";
    // Repeated across: from one picture left of the map to one past its right edge; once down.
    EXPECT_EQ(sky->columns(), 11);
    EXPECT_EQ(sky->rows(), 1);
    // The picture drawn 8 pixels right and 4 down of the map's top left: copies 64 pixels apart.
    EXPECT_EQ(At("Sky"), Vector2((8.0f - 2.0f * 64.0f) / 16.0f, 12.0f - (4.0f + 48.0f) / 16.0f));
    EXPECT_EQ(Object("Sky").GetComponent<Collider2D>(), nullptr);
}

TEST_F(DesignerMapTest, AMapWithNoCameraGetsTheLevelsCameraFramingItsTopLeftWithinItsLimits) {
    Load("Props");
    const Camera* camera = Object("Main Camera").GetComponent<Camera>();
    ASSERT_NE(camera, nullptr) << "placed from the template MainCamera";
    EXPECT_FLOAT_EQ(camera->orthographicSize, 6.5f);
    // The view (13 units high) is taller than the map (12) and wider than it (20): it stands in the middle.
    EXPECT_EQ(At("Main Camera"), Vector2(10.0f, 6.0f));
    Load("Endless");
    const float halfWidth = 6.5f * 16.0f / 9.0f;
    EXPECT_NEAR(At("Main Camera").x, halfWidth, 1e-4f) << "its left edge on the map's";
    EXPECT_NEAR(At("Main Camera").y, 32.0f - 6.5f, 1e-4f) << "its top edge on the map's";
}

TEST_F(DesignerMapTest, AnObjectPlacedFromAnEditorTemplateTakesTheTemplateThenItsOwnFields) {
    const size_t before = Log::count();
    ASSERT_TRUE(SceneManager::LoadScene("Templated")) << Log::lines().back().text;
    // The templates' properties of another tool are kept, each warned about once for the map.
    const auto lines = Log::LinesSince(before);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].text.find("property 'note' sets nothing in the game"), std::string::npos) << lines[0].text;
    EXPECT_NE(lines[1].text.find("property 'weight' sets nothing in the game"), std::string::npos) << lines[1].text;

    // The tile template (.tx): its name, its tile from its own tileset with the tile's shapes.
    EXPECT_EQ(At("Things/Crate"), Vector2(2.0f, 1.0f));
    const auto* crate = Object("Things/Crate").GetComponent<TileLayerRenderer>();
    ASSERT_NE(crate, nullptr);
    EXPECT_NE(crate->cell(0, 0), 0u);
    EXPECT_EQ(Object("Things/Crate").GetComponent<TilemapCollider2D>()->boxes(), (std::vector<TileBox>{{{0.5f, 0.5f}, {1.0f, 1.0f}}}));
    // Its own name and size over the template's: the same tile, stretched.
    EXPECT_EQ(Object("Things/Big crate").GetComponent<TileLayerRenderer>()->cell(0, 0), crate->cell(0, 0));
    EXPECT_EQ(Vector2(Object("Things/Big crate").transform().localScale()), Vector2(2.0f, 2.0f));
    // The rectangle template (.tj): a trigger box of its size, standing at its middle as turned in the map.
    const auto* zone = Object("Things/Zone").GetComponent<BoxCollider2D>();
    ASSERT_NE(zone, nullptr);
    EXPECT_TRUE(zone->isTrigger());
    EXPECT_EQ(zone->size(), Vector2(2.0f, 1.0f));
    EXPECT_EQ(At("Things/Zone"), Vector2(9.5f, 2.0f));
}

TEST_F(DesignerMapTest, ATemplateThatCannotBeReadIsOneLineNamingTheObject) {
    testing_support::ScratchDataFolder scratch;
    for (const char* file : {"settings/game.json", "maps/parts.tsj", "maps/parts.png", "maps/props.tsj", "maps/pictures/crate.png", "maps/pictures/tree.png",
                             "maps/pictures/rock.png", "maps/pictures/ledge.png", "maps/templates/crate.tx", "maps/templates/zone.tj"})
        scratch.Copy(FixturePath(std::string("designer_maps/") + file), file);
    Json map;
    std::string error;
    ASSERT_TRUE(DataFolder::ReadJson(FixturePath("designer_maps/maps/Templated.tmj"), map, error)) << error;
    struct Case {
        const char* fault;
        std::string templateName;
        std::string text;
        std::string line;
    };
    const Case cases[] = {
        {"a missing template", "templates/gone.tx", "", "object 'Object 1' (id 1): template 'templates/gone.tx' not found"},
        {"a template outside the data folder", "../../../etc/passwd.tx", "",
         "template '../../../etc/passwd.tx' does not name a file inside the data folder: it has a \"..\" step"},
        {"a template by an absolute path", "/etc/passwd", "", "template '/etc/passwd' does not name a file inside the data folder: it is an absolute path"},
        {"a template that is not XML", "templates/bad.tx", "<template><object name=\"x\"", "template 'templates/bad.tx': not a template of the editor"},
        {"a template with no object", "templates/empty.tj", R"({"type": "template"})", "template 'templates/empty.tj' holds no \"object\""},
        {"a file that is no template", "templates/notes.txt", "notes", "template 'templates/notes.txt': an object template of the editor is a .tx or a .tj file"},
    };
    for (const Case& fault : cases) {
        SCOPED_TRACE(fault.fault);
        if (!fault.text.empty()) scratch.Write("maps/" + fault.templateName, fault.text);
        Json broken = map;
        broken["layers"][1]["objects"][0]["template"] = fault.templateName;
        scratch.Write("maps/Templated.tmj", broken.dump());
        const size_t before = Log::count();
        EXPECT_FALSE(SceneManager::LoadScene("Templated"));
        const auto lines = Log::LinesSince(before);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].text.find("maps/Templated.tmj: layer 'Things': "), std::string::npos) << lines[0].text;
        EXPECT_NE(lines[0].text.find(fault.line), std::string::npos) << lines[0].text;
    }
}

} // namespace
