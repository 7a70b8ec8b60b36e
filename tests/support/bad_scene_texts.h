/*
 * Pairs faulty scene texts with the message a loader must report for them, so one test can loop
 * over the table. An entry's text is a complete "level.json"; its expected message names the file,
 * then the place of the fault as narrowly as it can be given: object, component, field or line and
 * column. Adding a kind of fault means adding one entry, with no change to the looping code.
 */
#pragma once

namespace testing_support {

/// A scene file "level.json" that the loader refuses, and the start of its one error line.
struct BadSceneText {
    // Short name of the fault, to tell entries apart when one fails.
    const char* what;
    const char* text;
    // Compare this as a prefix, not for equality: the out of range entry stops after "column ",
    // leaving the number open. Nested objects appear as a path, such as 'P/C', and list elements
    // by index from zero, so the second element of `numbers` is 'numbers[1]'.
    const char* error;
};

/// One file for each kind of fault the scene loader names, built of `Probe` components and the
/// fixtures' templates and layers.
inline constexpr BadSceneText badSceneTexts[] = {
    {"unknown component", R"({"objects": [{"name": "P", "components": [{"type": "Nope"}]}]})",
     "level.json: object 'P', component 'Nope': unknown component type"},
    {"unknown field", R"({"objects": [{"name": "P", "components": [{"type": "Probe", "jumpForce": 1}]}]})",
     "level.json: object 'P', component 'Probe', field 'jumpForce': unknown field"},
    {"wrong type", R"({"objects": [{"name": "P", "children": [{"name": "C", "components": [{"type": "Probe", "count": "x"}]}]}]})",
     "level.json: object 'P/C', component 'Probe', field 'count': expected a whole number, got \"x\""},
    {"wrong element type", R"({"objects": [{"name": "P", "components": [{"type": "Probe", "numbers": [1, true]}]}]})",
     "level.json: object 'P', component 'Probe', field 'numbers[1]': expected a whole number, got true"},
    {"dangling reference", R"({"objects": [{"name": "P", "components": [{"type": "Probe", "target": "Q/R"}]}]})",
     "level.json: object 'P', component 'Probe', field 'target': no object at path 'Q/R'"},
    {"reference of the wrong type", R"({"objects": [{"name": "P", "components": [{"type": "Probe", "partner": "Q"}]}, {"name": "Q"}]})",
     "level.json: object 'P', component 'Probe', field 'partner': 'Q': the object has no component of the field's type"},
    {"missing template", R"({"objects": [{"name": "P", "template": "Nope"}]})", "level.json: object 'P': template 'Nope' not found"},
    {"unknown object key", R"({"objects": [{"name": "P", "colour": 1}]})", "level.json: object 'P': unknown key 'colour'"},
    {"unknown layer", R"({"objects": [{"name": "P", "layer": "Lava"}]})", "level.json: object 'P', field 'layer': no layer is named \"Lava\""},
    {"a schema key that is no path", R"({"$schema": 1, "objects": []})", "level.json: \"$schema\" must be the path of a schema"},
    {"syntax error", "{\"objects\": [\n  {\"name\": \"P\",}\n]}", "level.json: syntax error at line 2, column 16"},
    {"no object list", R"({"things": []})", "level.json: expected an object with a list \"objects\""},
    {"a number too large to read", R"({"objects": [{"name": "P", "components": [{"type": "Probe", "speed": 1e999}]}]})",
     "level.json: number out of range at line 1, column "},
};

} // namespace testing_support
