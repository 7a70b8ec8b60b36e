/*
 * Feeds scene documents with one faulty component field to SceneFile::Build and checks that the
 * message leads to the exact spot. The faults range from wrong value types and unknown names to
 * references that cannot be resolved. Each case runs from text through ParseJson to Build, with a
 * fresh document, root list and error string, so no message can carry over from the case before.
 */
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/data_folder.h"
#include "platform/core/scene_file.h"
#include "support/engine_test.h"

namespace {

using namespace platform;

class SceneFieldsTest : public testing_support::EngineTest {};

TEST_F(SceneFieldsTest, ABadFieldNamesTheFileTheObjectTheComponentAndTheField) {
    struct Case {
        const char* components;
        const char* expected;
    };
    // Root carries no components. Paths to it therefore resolve, and the cases that want an Image
    // or another component there fail at the component lookup, not at the path. Where a binding
    // tests its target, it has a valid argument, so the target is the one thing wrong. Nested
    // fields are named by their full path, such as onClick[0].method or mesh.normals.
    const Case cases[] = {
        {R"([{"type": "SpriteRenderer", "color": "green"}])",
         "level.json: object 'Root/Thing', component 'SpriteRenderer', field 'color': expected a colour"},
        {R"([{"type": "SpriteRenderer", "sortingLayer": "Sky"}])",
         "component 'SpriteRenderer', field 'sortingLayer': no sorting layer is named \"Sky\" (one of: Default)"},
        {R"([{"type": "SpriteRenderer", "drawMode": "Stretched"}])", "field 'drawMode': unknown value \"Stretched\" (one of: Simple, Tiled)"},
        {R"([{"type": "MeshFilter", "mesh": {"vertices": [[0, 0]], "normals": []}}])", "component 'MeshFilter', field 'mesh.normals': unknown field"},
        {R"([{"type": "Animator", "controller": "Dancer"}])",
         "component 'Animator', field 'controller': animation controller 'Dancer' not found"},
        {R"([{"type": "Image", "fillAmount": "full"}])", "component 'Image', field 'fillAmount': expected a number"},
        {R"([{"type": "Button", "onClick": [{"target": "Root", "component": "GameObject", "method": "Explode"}]}])",
         "component 'Button', field 'onClick[0].method': no method \"Explode\" of GameObject can be bound"},
        {R"([{"type": "Button", "onClick": [{"target": "Root", "component": "GameObject", "method": "SetActive"}]}])",
         "field 'onClick[0].method': SetActive takes true or false: give it an \"argument\""},
        {R"([{"type": "Button", "onClick": [{"target": "Root", "component": "Image", "method": "SetFillAmount", "argument": 1}]}])",
         "field 'onClick[0].target': 'Root': the object has no Image"},
        {R"([{"type": "Button", "onClick": [{"target": "Nowhere", "component": "GameObject", "method": "SetActive", "argument": true}]}])",
         "field 'onClick[0].target': no object at path 'Nowhere'"},
        {R"([{"type": "Slider", "fillRect": "Root"}])", "component 'Slider', field 'fillRect': 'Root': the object has no component"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.components);
        // The faulty component sits on a child, so the message can show the whole object path,
        // Root/Thing, and bindings have a second object to point at.
        const std::string text = R"({"objects": [{"name": "Root", "children": [{"name": "Thing", "components": )" + std::string(c.components) + "}]}]}";
        Json document;
        std::string error;
        // The text itself has to be valid JSON; otherwise the case would fail in the parser and
        // say nothing about the field checks.
        ASSERT_TRUE(ParseJson(text, "level.json", document, error)) << error;
        std::vector<std::unique_ptr<GameObject>> roots;
        EXPECT_FALSE(SceneFile::Build(document, "level.json", roots, error));
        // Cases give just a part of the message, some without the file and object, so a substring
        // is enough.
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }
}

} // namespace
