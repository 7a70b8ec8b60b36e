#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "input/input_controls_manager.h"
#include "input/list_of_input_controls.h"
#include "platform/assets/data_asset.h"
#include "platform/core/data_folder.h"
#include "platform/core/log.h"
#include "support/engine_test.h"
#include "support/scratch_data_folder.h"

namespace {

using namespace platform;
using testing_support::ScratchDataFolder;
using CursorEvent = InputControlsManager::CursorEvent;

class InputControlsManagerTest : public testing_support::EngineTest {};

/// A catalogue of one control bound as given.
InputControlsManager OneControl(int key, int joystick, bool axis, bool positive, int cursor) {
    InputControlsManager catalogue;
    // Each list gets one entry, which makes control 0 complete; a list left empty would be
    // reported as having no entry for it.
    catalogue.inputNames = {"Jump"};
    catalogue.keyCodePC = {key};
    catalogue.keyCodeJoystick = {joystick};
    catalogue.keyCodeCursorEvent = {cursor};
    // Decides which table the joystick code refers to: the axes when true, the buttons when false.
    catalogue.useJoystickAxis = {axis};
    catalogue.positiveAxisValue = {positive};
    return catalogue;
}

// Returns the first control of that name, or -1 if there is none. Callers should check for -1,
// since GetBinding reports it as an error and returns an empty binding.
int ControlNumber(const InputControlsManager& catalogue, std::string_view name) {
    for (int control = 0; control < catalogue.controlCount(); ++control)
        if (catalogue.GetInputName(control) == name) return control;
    return -1;
}

// A catalogue file may leave fields out, as the inconsistent one further down does, so these
// starting values are what such a file relies on.
TEST_F(InputControlsManagerTest, NewCatalogueHoldsItsDefaults) {
    const InputControlsManager catalogue;
    EXPECT_FALSE(catalogue.useInPC);
    EXPECT_FALSE(catalogue.useControlsInUI);
    EXPECT_FALSE(catalogue.useInJoystick);
    EXPECT_TRUE(catalogue.inputNames.empty());
    EXPECT_TRUE(catalogue.keyCodePC.empty());
    EXPECT_TRUE(catalogue.keyCodeJoystick.empty());
    EXPECT_TRUE(catalogue.keyCodeCursorEvent.empty());
    EXPECT_EQ(catalogue.timeToKeepSwipeDown, 0.0f);
    EXPECT_EQ(catalogue.timeToKeepSwipeUp, 0.0f);
    EXPECT_EQ(catalogue.timeToKeepSwipeLeft, 0.0f);
    EXPECT_EQ(catalogue.timeToKeepSwipeRight, 0.0f);
    EXPECT_TRUE(catalogue.useJoystickAxis.empty());
    EXPECT_TRUE(catalogue.positiveAxisValue.empty());
    EXPECT_EQ(catalogue.nameOfParentMobileControls, "");
    EXPECT_FALSE(catalogue.useTouchOrClickEvents);
    EXPECT_EQ(catalogue.controlCount(), 0);
    EXPECT_EQ(TarnLists::ListOfInputControls{}.Index, 0);
}

// The position of a name is the code that catalogue files store, so inserting or moving a name
// would change the meaning of existing files. The tables are static, which is why this test needs
// no engine fixture.
TEST(InputNameTablesTest, TablesHoldTheDeviceNamesInCodeOrder) {
    EXPECT_EQ(InputControlsManager::CustomKeyCodesPC.size(), 140u);
    // Five groups of 20: codes 0 to 19 carry no joystick number, 20 to 39 are joystick 1, and so
    // on up to joystick 4 at 80 to 99. Code 47 is 2 * 20 + 7, hence "joystick 2 button 7".
    EXPECT_EQ(InputControlsManager::CustomKeyCodesJoystick.size(), 100u);
    EXPECT_EQ(InputControlsManager::CustomKeyCodesJoystickAxis.size(), 28u);
    EXPECT_EQ(InputControlsManager::CursorEvents.size(), 6u);

    struct Case {
        std::string_view table;
        std::string_view name;
        std::string_view expected;
    };
    const auto& pc = InputControlsManager::CustomKeyCodesPC;
    const auto& buttons = InputControlsManager::CustomKeyCodesJoystick;
    const auto& axes = InputControlsManager::CustomKeyCodesJoystickAxis;
    const auto& cursor = InputControlsManager::CursorEvents;
    // The samples sit mostly at the ends of the tables and where a run of names begins or ends, as
    // a missing or doubled entry shifts the names after it. Axis names count from one, so code 20
    // is the "21st axis"; codes 20 to 22 also cover the endings st, nd and rd.
    const Case cases[] = {
        {"pc 0", pc[0], "backspace"},        {"pc 6", pc[6], "space"},           {"pc 8", pc[8], "double quote"},
        {"pc 21", pc[21], "alpha 0"},        {"pc 43", pc[43], "back quote"},    {"pc 44", pc[44], "a"},
        {"pc 69", pc[69], "z"},              {"pc 70", pc[70], "delete"},        {"pc 87", pc[87], "keypad equals"},
        {"pc 91", pc[91], "left"},           {"pc 111", pc[111], "f15"},         {"pc 127", pc[127], "alt gr"},
        {"pc 132", pc[132], "menu"},         {"pc 133", pc[133], "mouse 0"},     {"pc 139", pc[139], "mouse 6"},
        {"button 0", buttons[0], "joystick button 0"},       {"button 3", buttons[3], "joystick button 3"},
        {"button 19", buttons[19], "joystick button 19"},    {"button 20", buttons[20], "joystick 1 button 0"},
        {"button 47", buttons[47], "joystick 2 button 7"},   {"button 99", buttons[99], "joystick 4 button 19"},
        {"axis 0", axes[0], "X axis"},       {"axis 1", axes[1], "Y axis"},      {"axis 2", axes[2], "3rd axis"},
        {"axis 3", axes[3], "4th axis"},     {"axis 20", axes[20], "21st axis"}, {"axis 21", axes[21], "22nd axis"},
        {"axis 22", axes[22], "23rd axis"},  {"axis 27", axes[27], "28th axis"},
        {"cursor 0", cursor[0], "None"},     {"cursor 1", cursor[1], "Touch or click in screen"},
        {"cursor 2", cursor[2], "Swipe up"}, {"cursor 3", cursor[3], "Swipe down"},
        {"cursor 4", cursor[4], "Swipe right"}, {"cursor 5", cursor[5], "Swipe left"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.name, c.expected) << c.table;

    for (size_t code = 0; code < buttons.size(); ++code) {
        const std::string_view name = buttons[code];
        // Takes the digits after the last space: "joystick 2 button 7" gives 7, and its code 47 %
        // 20 is 7 too. The copy into a string is needed because stoi does not accept a
        // string_view.
        const auto number = std::stoi(std::string(name.substr(name.rfind(' ') + 1)));
        EXPECT_EQ(number, int(code % 20)) << name << ": no button number above 19";
    }
}

TEST_F(InputControlsManagerTest, BindingNamesTheInputsOfEachFamily) {
    struct Case {
        const char* what;
        InputControlsManager catalogue;
        InputControlsManager::ControlBinding expected;
    };
    const Case cases[] = {
        {"button", OneControl(6, 3, false, true, 0), {{"space"}, "joystick button 3", "", true, CursorEvent::None}},
        {"same code as an axis", OneControl(6, 3, true, true, 0), {{"space"}, "", "4th axis", true, CursorEvent::None}},
        {"negative axis half", OneControl(91, 0, true, false, 5), {{"left"}, "", "X axis", false, CursorEvent::SwipeLeft}},
        {"joystick 1", OneControl(0, 20, false, false, 1), {{"backspace"}, "joystick 1 button 0", "", true, CursorEvent::TouchOrClickInScreen}},
    };
    for (const Case& c : cases) {
        const auto binding = c.catalogue.GetBinding(0);
        EXPECT_EQ(binding.keys, c.expected.keys) << c.what;
        EXPECT_EQ(binding.joystickButton, c.expected.joystickButton) << c.what;
        EXPECT_EQ(binding.joystickAxis, c.expected.joystickAxis) << c.what;
        EXPECT_EQ(binding.positiveAxisHalf, c.expected.positiveAxisHalf) << c.what;
        EXPECT_EQ(binding.cursorEvent, c.expected.cursorEvent) << c.what;
    }
    EXPECT_EQ(Log::count(), 0u);
}

TEST_F(InputControlsManagerTest, LookupsOutsideTheCatalogueAreAnErrorAndNoBinding) {
    InputControlsManager catalogue = OneControl(150, 100, false, true, 6);
    catalogue.inputNames.push_back("Fire");
    struct Case {
        const char* what;
        int control;
        const char* error;
    };
    const Case cases[] = {
        {"key code", 0, "InputControlsManager: field 'keyCodePC[0]': 150 names no key (0 to 139)"},
        {"button code", 0, "InputControlsManager: field 'keyCodeJoystick[0]': 100 names no joystick button (0 to 99)"},
        {"cursor code", 0, "InputControlsManager: field 'keyCodeCursorEvent[0]': 6 names no cursor event (0 to 5)"},
        {"short list", 1, "InputControlsManager: field 'keyCodePC' has no entry for control 1 (Fire)"},
        {"short flag list", 1, "InputControlsManager: field 'useJoystickAxis' has no entry for control 1 (Fire)"},
        {"control past the end", 2, "InputControlsManager: control 2 does not exist (2 controls)"},
        {"negative control", -1, "InputControlsManager: control -1 does not exist (2 controls)"},
    };
    for (const Case& c : cases) {
        const auto binding = catalogue.GetBinding(c.control);
        EXPECT_TRUE(binding.keys.empty() && binding.joystickButton.empty() && binding.joystickAxis.empty()) << c.what;
        EXPECT_EQ(binding.cursorEvent, CursorEvent::None) << c.what;
        EXPECT_TRUE(Log::Contains(c.error)) << c.what;
    }
    EXPECT_EQ(catalogue.GetInputName(5), "");
    const size_t errors = Log::CountOf(LogLevel::Error);
    catalogue.GetBinding(0);
    catalogue.GetBinding(2);
    EXPECT_EQ(Log::CountOf(LogLevel::Error), errors) << "each problem is reported once, not every frame";
}

TEST_F(InputControlsManagerTest, ShippedCatalogueBindsEveryControlToKeyboardControllerAndScreen) {
    DataFolder::SetRoot(testing_support::ShippedDataFolder());
    DataAsset<InputControlsManager> asset("Data/InputControlsManager");
    const InputControlsManager& catalogue = asset.Get();
    EXPECT_TRUE(asset.loaded());
    EXPECT_EQ(Log::count(), 0u) << "no error and no warning";
    EXPECT_TRUE(catalogue.useInPC && catalogue.useInJoystick && catalogue.useTouchOrClickEvents && catalogue.useControlsInUI);

    struct Case {
        std::string_view control;
        std::vector<std::string_view> keys;
        bool usesAxis;
        CursorEvent cursorEvent;
    };
    const Case cases[] = {
        {"Move left", {"left", "a"}, true, CursorEvent::SwipeLeft},
        {"Move right", {"right", "d"}, true, CursorEvent::SwipeRight},
        {"Crouch", {"down", "s"}, true, CursorEvent::SwipeDown},
        {"Jump", {"space"}, false, CursorEvent::SwipeUp},
        {"Fire", {"x"}, false, CursorEvent::TouchOrClickInScreen},
        {"Change weapon", {"c"}, false, CursorEvent::None},
        {"Pause", {"escape"}, false, CursorEvent::None},
    };
    for (const Case& c : cases) {
        const int control = ControlNumber(catalogue, c.control);
        ASSERT_GE(control, 0) << c.control;
        const auto binding = catalogue.GetBinding(control);
        EXPECT_EQ(binding.keys, c.keys) << c.control;
        EXPECT_EQ(!binding.joystickAxis.empty(), c.usesAxis) << c.control;
        EXPECT_NE(binding.joystickAxis.empty(), binding.joystickButton.empty()) << c.control << ": a button or an axis";
        EXPECT_EQ(binding.cursorEvent, c.cursorEvent) << c.control;
    }
    const auto left = catalogue.GetBinding(ControlNumber(catalogue, "Move left"));
    const auto right = catalogue.GetBinding(ControlNumber(catalogue, "Move right"));
    EXPECT_EQ(left.joystickAxis, right.joystickAxis);
    EXPECT_FALSE(left.positiveAxisHalf);
    EXPECT_TRUE(right.positiveAxisHalf);
    // Up is the positive half of "Y axis": crouching is the stick pushed down.
    const auto crouch = catalogue.GetBinding(ControlNumber(catalogue, "Crouch"));
    EXPECT_EQ(crouch.joystickAxis, "Y axis");
    EXPECT_FALSE(crouch.positiveAxisHalf);
    EXPECT_GT(catalogue.timeToKeepSwipeLeft, 0.0f);
    EXPECT_GT(catalogue.timeToKeepSwipeRight, 0.0f);
    EXPECT_GT(catalogue.timeToKeepSwipeUp, 0.0f);
    EXPECT_GT(catalogue.timeToKeepSwipeDown, 0.0f);
}

// Key names bind several keys to a control and take the place of its key code; a control
// without names keeps its code, so a catalogue of codes only reads as before.
TEST_F(InputControlsManagerTest, KeyNamesBindSeveralKeysInPlaceOfTheKeyCode) {
    ScratchDataFolder folder;
    folder.Write("Data/InputControlsManager.json", R"({
      "inputNames": ["Left", "Jump", "Fire", "Look", "Pause"],
      "keyCodePC": [91, 6, 67, 44, 5],
      "keysPC": ["left, a", " space ,w ", "", "alpha 1, bogus"]
    })");
    DataAsset<InputControlsManager> asset("Data/InputControlsManager");
    const InputControlsManager& catalogue = asset.Get();
    const std::vector<std::vector<std::string_view>> expected = {{"left", "a"}, {"space", "w"}, {}, {"alpha 1"}, {"escape"}};
    for (int control = 0; control < catalogue.controlCount(); ++control)
        EXPECT_EQ(catalogue.GetBinding(control).keys, expected[static_cast<size_t>(control)]) << catalogue.GetInputName(control);
    EXPECT_TRUE(Log::Contains("InputControlsManager.json, field 'keysPC[3]': \"bogus\" names no key"));
    EXPECT_EQ(InputControlsManager::JoinKeyNames(expected[0]), "left, a");
}

TEST_F(InputControlsManagerTest, InstanceIsTheShippedCatalogueCachedForTheProcess) {
    // The root must be set before instance() is called, because the catalogue it loads is kept for
    // the rest of the process.
    DataFolder::SetRoot(testing_support::ShippedDataFolder());
    const InputControlsManager& catalogue = InputControlsManager::instance();
    EXPECT_EQ(&InputControlsManager::instance(), &catalogue);
    // Seven is the number of controls in the table of the shipped catalogue test; more may be
    // added without breaking this.
    EXPECT_GE(catalogue.controlCount(), 7);
}

TEST_F(InputControlsManagerTest, BadCatalogueIsOneErrorNamingFileAndFieldAndNoControls) {
    struct Case {
        const char* what;
        const char* text;
        const char* error;
    };
    // A null text means that no file is written. The second row names a control, "Jump", and still
    // ends with none, so one bad field discards the whole file. The misspelt name in the last row
    // is intended: an unknown field is an error rather than being skipped.
    const Case cases[] = {
        {"missing", nullptr, "Data/InputControlsManager.json: cannot be read"},
        {"code as text", R"({"inputNames": ["Jump"], "keyCodePC": ["space"]})",
         "InputControlsManager.json, field 'keyCodePC[0]': expected a whole number, got \"space\""},
        {"flag as number", R"({"useJoystickAxis": [true, 1]})",
         "InputControlsManager.json, field 'useJoystickAxis[1]': expected true or false, got 1"},
        {"misspelt field", R"({"timeToKeepSwipeLeft": 0.2, "timeToKeepSwipeRigth": 0.2})",
         "InputControlsManager.json, field 'timeToKeepSwipeRigth': unknown field"},
    };
    for (const Case& c : cases) {
        // Cleared for each case, as the check below expects exactly one error and reads the last
        // line.
        Log::Clear();
        // A new folder for each case keeps the file of one row from being read by the next. It has
        // to stay in place until the asset has been read.
        ScratchDataFolder folder;
        if (c.text) folder.Write("Data/InputControlsManager.json", c.text);
        DataAsset<InputControlsManager> asset("Data/InputControlsManager");
        EXPECT_EQ(asset.Get().controlCount(), 0) << c.what;
        ASSERT_EQ(Log::CountOf(LogLevel::Error), 1u) << c.what;
        EXPECT_NE(Log::lines().back().text.find(c.error), std::string::npos) << c.what << ": " << Log::lines().back().text;
    }
}

TEST_F(InputControlsManagerTest, InconsistentCatalogueLoadsWithAWarningPerProblem) {
    ScratchDataFolder folder;
    // Control 0 is complete. Control 1 uses an axis but has no entry for its half, and only that
    // is reported, although 28 is also one past the last axis code. Control 2 has the key code
    // 140, one past the last, and no joystick code. Its missing axis half brings no warning, as it
    // does not use an axis.
    folder.Write("Data/InputControlsManager.json", R"({
      "inputNames": ["Left", "Right", "Jump"],
      "keyCodePC": [91, 90, 140],
      "keyCodeJoystick": [0, 28],
      "keyCodeCursorEvent": [5, 4, 2],
      "useJoystickAxis": [true, true, false],
      "positiveAxisValue": [false]
    })");
    DataAsset<InputControlsManager> asset("Data/InputControlsManager");
    EXPECT_EQ(asset.Get().controlCount(), 3);
    const char* expected[] = {
        "InputControlsManager.json, field 'positiveAxisValue' has no entry for control 1 (Right)",
        "InputControlsManager.json, field 'keyCodePC[2]': 140 names no key (0 to 139)",
        "InputControlsManager.json, field 'keyCodeJoystick' has no entry for control 2 (Jump)",
    };
    for (const char* problem : expected) EXPECT_TRUE(Log::Contains(problem)) << problem;
    // Together with the loop above, the exact count shows that nothing beyond the three listed
    // problems is reported.
    EXPECT_EQ(Log::CountOf(LogLevel::Warning), std::size(expected));
    EXPECT_EQ(Log::CountOf(LogLevel::Error), 0u);
}

} // namespace
