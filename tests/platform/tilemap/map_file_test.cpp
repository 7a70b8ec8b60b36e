/*
 * Checks that ParseMapText parses a map's JSON while moving the tile ids of its layers into
 * separate lists, leaving an object with the list's index in their place. One test shows which
 * arrays are moved and which stay, the other that a syntax error is still reported by its line in
 * the source text.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/tilemap/map_file.h"

namespace {

using platform::Json;
using platform::ParseMapText;

TEST(MapFileTest, OnlyTheTileIdsOfLayersAreTakenOut) {
    // The two properties are decoys: "data" inside a string and "data" in a class value must both
    // come through untouched.
    const std::string text = R"({
  "properties": [{"name": "note", "type": "string", "value": "\"data\": [1, 2]"},
                 {"name": "Probe.numbers", "type": "class", "value": {"data": [3, 4]}}],
  "layers": [
    {"name": "Ground", "type": "tilelayer", "data": [1, 0, 2147483650,
                                                      7]},
    {"name": "Group", "type": "group", "layers": [{"name": "Inner", "type": "tilelayer", "data": []}]},
    {"name": "Odd", "type": "tilelayer", "data": [1, -2]}
  ]
})";
    Json map;
    std::vector<std::vector<uint32_t>> lists;
    std::string error;
    ASSERT_TRUE(ParseMapText(text, "test.tmj", map, lists, error)) << error;
    ASSERT_EQ(lists.size(), 2u);
    // 2147483650 is 2^31 + 2, too large for a signed 32-bit int, so the lists are unsigned.
    EXPECT_EQ(lists[0], (std::vector<uint32_t>{1, 0, 2147483650u, 7}));
    // An empty list is moved too and takes index 1.
    EXPECT_TRUE(lists[1].empty());
    EXPECT_EQ(map["layers"][0]["data"], Json({{"cellList", 0}}));
    EXPECT_EQ(map["layers"][1]["layers"][0]["data"], Json({{"cellList", 1}}));
    EXPECT_EQ(map["layers"][2]["data"], Json::parse("[1, -2]")) << "a list that is not tile ids is left to the layer's reader";
    EXPECT_EQ(map["properties"][0]["value"], "\"data\": [1, 2]");
    EXPECT_EQ(map["properties"][1]["value"]["data"], Json::parse("[3, 4]"));
}

TEST(MapFileTest, ASyntaxErrorAfterTakenOutIdsKeepsItsLine) {
    const std::string text = "{\n\"layers\": [{\"data\": [1,\n2,\n3]}],\n\"width\": }\n";
    Json map;
    std::vector<std::vector<uint32_t>> lists;
    std::string error;
    EXPECT_FALSE(ParseMapText(text, "test.tmj", map, lists, error));
    EXPECT_NE(error.find("test.tmj"), std::string::npos) << error;
    EXPECT_NE(error.find("line 5"), std::string::npos) << error;
}

} // namespace
