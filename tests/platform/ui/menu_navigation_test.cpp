#include <string>

#include "platform/core/engine.h"
#include "platform/core/transform.h"
#include "platform/render/screen.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/menu_navigation.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/toggle.h"
#include "support/engine_test.h"

namespace {

using namespace platform;
using Commands = MenuNavigation::Commands;

const Commands left{{-1.0f, 0.0f}, false};
const Commands right{{1.0f, 0.0f}, false};
const Commands up{{0.0f, 1.0f}, false};
const Commands down{{0.0f, -1.0f}, false};
const Commands confirm{{0.0f, 0.0f}, true};

/// A menu on a 300x200 screen whose units are pixels: Play and Shop side by side at the top, a
/// toggle below Play, a locked (not interactable) button below Shop, and Back below the toggle.
class MenuNavigationTest : public testing_support::EngineTest {
protected:
    MenuNavigationTest() {
        Screen::SetSize(300, 200);
        canvas = &GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>().scaleWithScreenSize = false;
        navigation = &engine->AddModule(std::make_unique<MenuNavigation>());
        play = &ButtonAt("Play", {20, 150}, playClicks);
        shop = &ButtonAt("Shop", {180, 150}, shopClicks);
        Element("Sound", {20, 90}).AddComponent<Toggle>();
        ButtonAt("Locked", {180, 90}, lockedClicks).GetComponent<Button>()->SetInteractable(false);
        back = &ButtonAt("Back", {20, 10}, backClicks);
    }
    ~MenuNavigationTest() override { Screen::SetSize(Screen::defaultWidth, Screen::defaultHeight); }

    /// A 100x40 image from `corner`, under `parent` (the canvas by default), placed by its middle.
    GameObject& Element(const std::string& name, Vector2 corner, GameObject* parent = nullptr) {
        GameObject& object = GameObject::Create(name, &(parent ? *parent : *canvas).transform());
        RectTransform& rect = object.AddComponent<RectTransform>();
        rect.anchorMin = rect.anchorMax = Vector2(0.0f);
        rect.sizeDelta = {100.0f, 40.0f};
        rect.anchoredPosition = corner + rect.sizeDelta * 0.5f;
        object.AddComponent<Image>();
        return object;
    }

    GameObject& ButtonAt(const std::string& name, Vector2 corner, int& clicks, GameObject* parent = nullptr) {
        GameObject& object = Element(name, corner, parent);
        object.AddComponent<Button>().onClick.AddListener([&clicks] { ++clicks; });
        return object;
    }

    /// The focused object's name after `commands`, or "none".
    std::string After(const Commands& commands) {
        navigation->Process(commands);
        return navigation->focused() ? navigation->focused()->name : "none";
    }

    GameObject* canvas = nullptr;
    MenuNavigation* navigation = nullptr;
    GameObject* play = nullptr;
    GameObject* shop = nullptr;
    GameObject* back = nullptr;
    int playClicks = 0, shopClicks = 0, lockedClicks = 0, backClicks = 0;
};

TEST_F(MenuNavigationTest, DirectionsMoveTheFocusToTheNearestControlThatWayAndConfirmClicksIt) {
    EXPECT_EQ(After(confirm), "none") << "confirming with nothing focused does nothing";
    EXPECT_EQ(playClicks, 0);
    EXPECT_EQ(After(down), "Play") << "the first direction focuses the top left control";
    EXPECT_EQ(After(right), "Shop");
    EXPECT_EQ(After(right), "Shop") << "nothing further right";
    EXPECT_EQ(After(left), "Play");
    EXPECT_EQ(After(down), "Sound");
    EXPECT_EQ(After(right), "Shop") << "the locked button is passed over";
    EXPECT_EQ(After(left), "Play");
    EXPECT_EQ(After(down), "Sound");
    EXPECT_EQ(After(down), "Back");
    EXPECT_EQ(After(up), "Sound");
    EXPECT_EQ(After(up), "Play");

    EXPECT_EQ(play->transform().localScale().x, MenuNavigation::focusScale) << "the focused control is drawn larger";
    EXPECT_EQ(After(right), "Shop");
    EXPECT_EQ(play->transform().localScale().x, 1.0f) << "and back to its size when the focus leaves";
    After(confirm);
    EXPECT_EQ(shopClicks, 1);
    EXPECT_EQ(playClicks + lockedClicks + backClicks, 0);
}

TEST_F(MenuNavigationTest, ADialogOnTopHoldsTheFocusAndTheGateTurnsTheKeysOff) {
    EXPECT_EQ(After(down), "Play");
    GameObject& dialog = Element("Dialog", {0, 0});
    RectTransform& cover = *dialog.GetComponent<RectTransform>();
    cover.sizeDelta = {300.0f, 200.0f};
    cover.anchoredPosition = cover.sizeDelta * 0.5f;
    int yesClicks = 0;
    ButtonAt("Yes", {100, 80}, yesClicks, &dialog);
    EXPECT_EQ(After({}), "none") << "the covered control loses the focus";
    EXPECT_EQ(play->transform().localScale().x, 1.0f);
    EXPECT_EQ(After(up), "Yes");
    EXPECT_EQ(After(left), "Yes") << "the controls under the dialog cannot take it";
    After(confirm);
    EXPECT_EQ(yesClicks, 1);

    dialog.SetActive(false);
    bool menusTakeKeys = false;
    navigation->SetGate([&menusTakeKeys] { return menusTakeKeys; });
    EXPECT_EQ(After(down), "none");
    After(confirm);
    EXPECT_EQ(playClicks + shopClicks + backClicks, 0);
    menusTakeKeys = true;
    EXPECT_EQ(After(down), "Play");
}

} // namespace
