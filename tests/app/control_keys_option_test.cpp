#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "input/input_controls.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/input/input_devices.h"
#include "platform/input/input_module.h"
#include "platform/input/input_source.h"
#include "platform/scenes/scene_manager.h"
#include "platform/store/key_value_store.h"
#include "platform/ui/language.h"
#include "platform/ui/text.h"
#include "support/shipped_level_test.h"

namespace {

enum Control { MoveLeft = 0, MoveRight = 1, Jump = 3, Pause = 6 };

/// The controls screen's buttons on a 1280x720 screen: a control's row, its first or second key.
platform::Vector2 keyButton(int control, int slot) { return {slot == 0 ? 700.0f : 880.0f, 550.0f - 52.0f * static_cast<float>(control)}; }
constexpr platform::Vector2 optionsControlsButton{485.0f, 55.0f};
constexpr platform::Vector2 defaultsButton{480.0f, 85.0f};

/// Keys pressed and let go by the test, one frame at a time.
class KeyPresses final : public platform::InputSource {
public:
    void Feed(platform::InputDevices& devices) override {
        for (const auto& [key, down] : m_pending) devices.SetButton(platform::Input::FindButton(key), down);
        m_pending.clear();
    }
    void Set(std::string key, bool down) { m_pending.emplace_back(std::move(key), down); }

private:
    std::vector<std::pair<std::string, bool>> m_pending;
};

class ControlKeysOptionTest : public testing_support::ShippedLevelTest {
protected:
    ControlKeysOptionTest() {
        auto source = std::make_unique<KeyPresses>();
        keys = source.get();
        engine->AddModule(std::make_unique<platform::InputModule>()).AddSource(std::move(source));
    }

    void Open(const char* scene) {
        ASSERT_TRUE(platform::SceneManager::LoadScene(scene));
        RunFrames(3);
    }

    /// Presses and lets go of a key; whether the control was held by it.
    bool Press(const std::string& key, int control) {
        keys->Set(key, true);
        RunFrames(1);
        const bool down = InputControls::GetControl(control);
        keys->Set(key, false);
        RunFrames(2);
        return down;
    }

    /// On the controls screen: a key button clicked, then a key pressed.
    void Rebind(int control, int slot, const std::string& key) {
        Tap(keyButton(control, slot));
        RunFrames(1);
        Press(key, control);
    }

    std::string Message() const {
        return platform::GameObject::Find("Canvas/Keys/Message")->GetComponent<platform::Text>()->text;
    }
    std::string Label(const std::string& button) const { return LabelText(button)->text; }
    std::string ShownLabel(const std::string& button) const { return LabelText(button)->shownText(); }
    platform::Text* LabelText(const std::string& button) const {
        return platform::GameObject::Find("Canvas/Keys/" + button + "/Label")->GetComponent<platform::Text>();
    }

    KeyPresses* keys = nullptr;
};

// The defaults drive movement by the arrows and by WASD alike.
TEST_F(ControlKeysOptionTest, ArrowsAndWasdBothMoveByDefault) {
    Open("World1-Level1");
    const struct {
        const char* key;
        int control;
    } cases[] = {{"left", MoveLeft}, {"a", MoveLeft}, {"right", MoveRight}, {"d", MoveRight}, {"space", Jump}};
    for (const auto& c : cases) EXPECT_TRUE(Press(c.key, c.control)) << c.key;
}

// A key chosen on the controls screen drives the control at once and after a restart; the key
// it replaced no longer does.
TEST_F(ControlKeysOptionTest, AChosenKeyIsAppliedAtOnceAndAfterARestart) {
    Open("Options");
    Tap(optionsControlsButton);
    RunFrames(3);
    ASSERT_EQ(platform::SceneManager::activeSceneName(), "Controls");
    EXPECT_EQ(Label("Jump Key 1"), "space");
    Rebind(Jump, 0, "j");
    EXPECT_EQ(Label("Jump Key 1"), "j");
    EXPECT_TRUE(Press("j", Jump)) << "applied at once";
    EXPECT_FALSE(Press("space", Jump));

    StartNextRun();
    Open("Title");
    Open("World1-Level1");
    EXPECT_TRUE(Press("j", Jump)) << "kept after a restart";
    EXPECT_FALSE(Press("space", Jump));
    EXPECT_TRUE(Press("left", MoveLeft)) << "the other controls keep their keys";
}

// A key another control has changes places with the key it replaces, and the screen says so;
// Defaults gives every control its first keys again.
TEST_F(ControlKeysOptionTest, AKeyOfAnotherControlIsSwappedAndDefaultsRestoreEveryKey) {
    Open("Controls");
    Rebind(Jump, 0, "a");
    EXPECT_EQ(Message(), "\"a\" was Move left's key: Move left takes \"space\" instead");
    EXPECT_EQ(Label("Jump Key 1"), "a");
    EXPECT_EQ(Label("Move left Key 2"), "space");
    EXPECT_TRUE(Press("a", Jump));
    EXPECT_TRUE(Press("space", MoveLeft));

    Rebind(Jump, 1, "left");
    EXPECT_EQ(Message(), "\"left\" was Move left's key: Move left has it no more");
    EXPECT_EQ(Label("Move left Key 1"), "space");
    EXPECT_EQ(Label("Move left Key 2"), "-");

    Tap(defaultsButton);
    RunFrames(1);
    EXPECT_EQ(Label("Jump Key 1"), "space");
    EXPECT_EQ(Label("Jump Key 2"), "-");
    EXPECT_EQ(Label("Move left Key 2"), "a");
    EXPECT_TRUE(Press("left", MoveLeft));
    EXPECT_TRUE(Press("space", Jump));
}

// A stored name that names no key (a store edited by hand) is left out after one error line;
// the control's other keys still drive it.
TEST_F(ControlKeysOptionTest, AStoredNameThatIsNoKeyIsLeftOutWithAnError) {
    platform::KeyValueStore::SetString("keysOfControlJump", "spaceship, j");
    Open("World1-Level1");
    EXPECT_TRUE(Press("j", Jump));
    EXPECT_FALSE(Press("space", Jump));
    EXPECT_TRUE(platform::Log::Contains("Stored keys of control 'Jump': \"spaceship\" names no key"));
}

// Mouse clicks are no key choice, and the button waits on until a key comes.
TEST_F(ControlKeysOptionTest, TheButtonWaitsForAKeyAndAClickIsNone) {
    Open("Controls");
    Tap(keyButton(Pause, 1));
    RunFrames(1);
    EXPECT_EQ(Label("Pause Key 2"), "Press a key");
    EXPECT_EQ(Message(), "Press the key for Pause");
    Press("mouse 0", Pause);
    EXPECT_EQ(Label("Pause Key 2"), "Press a key");
    Press("p", Pause);
    EXPECT_EQ(Label("Pause Key 1"), "escape");
    EXPECT_EQ(Label("Pause Key 2"), "p");
    EXPECT_EQ(Message(), "Pause: escape, p");
}

// In German the buttons and the messages name the keys as a German keyboard does; the keys
// are stored by their names all the same.
TEST_F(ControlKeysOptionTest, KeysAreNamedInThePlayersLanguage) {
    ASSERT_TRUE(platform::Language::Choose("de"));
    Open("Controls");
    EXPECT_EQ(ShownLabel("Jump Key 1"), "Leertaste");
    EXPECT_EQ(ShownLabel("Move left Key 1"), "Pfeil links");
    EXPECT_EQ(ShownLabel("Move left Key 2"), "a");

    Rebind(Jump, 0, "a");
    EXPECT_EQ(Message(), "\"a\" war die Taste von Nach links: Nach links bekommt dafür \"Leertaste\"");
    Rebind(Pause, 1, "p");
    EXPECT_EQ(Message(), "Pause: Esc, p");
    EXPECT_EQ(platform::KeyValueStore::GetString("keysOfControlJump"), "a");
    platform::Language::Choose(platform::Language::english);
}

} // namespace
