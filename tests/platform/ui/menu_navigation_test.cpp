#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "layout_from_data.h"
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

// The first member is a direction with y pointing up, the second says whether confirm was pressed.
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
        rect.setAnchors(Vector2(0.0f));
        rect.setSizeDelta({100.0f, 40.0f});
        rect.setAnchoredPosition(corner + rect.sizeDelta() * 0.5f);
        object.AddComponent<Image>();
        return object;
    }

    // The listener holds a reference to the counter, so the counter must live for as long as the
    // button can be clicked.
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
    // The locked button lies straight to the right at (230, 110). With it skipped, Shop at (230,
    // 170) is what remains on that side, 160 across and 60 up.
    EXPECT_EQ(After(right), "Shop") << "the locked button is passed over";
    // Seen from Shop, Play is level and 160 away, while Sound is also 60 lower, so the focus does
    // not return to where it came from.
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
    // The counters can only rise, so a sum of zero proves that none of the three was clicked.
    EXPECT_EQ(playClicks + lockedClicks + backClicks, 0);
}

TEST_F(MenuNavigationTest, ADialogOnTopHoldsTheFocusAndTheGateTurnsTheKeysOff) {
    EXPECT_EQ(After(down), "Play");
    GameObject& dialog = Element("Dialog", {0, 0});
    RectTransform& cover = *dialog.GetComponent<RectTransform>();
    cover.setSizeDelta({300.0f, 200.0f});
    cover.setAnchoredPosition(cover.sizeDelta() * 0.5f);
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

// The focused control's reach is asked again only once something on the canvases changed:
// whichever way a cover comes over it, the focus goes the next frame.
TEST_F(MenuNavigationTest, TheFocusGoesTheFrameACoverComesOverItWhicheverWayItComes) {
    const Vector2 playAt = play->GetComponent<RectTransform>()->anchoredPosition();
    const Vector2 free{180, 10};  // a corner no control takes
    const auto image = [](GameObject& cover) { return cover.GetComponent<Image>(); };
    const struct {
        const char* way;
        std::function<GameObject&()> setUp;  // the cover, not over the focused control yet
        std::function<void(GameObject&)> bringOver;
    } ways[] = {
        {"moved over it by a script", [&]() -> GameObject& { return Element("Cover", free); },
         [&](GameObject& cover) { cover.GetComponent<RectTransform>()->setAnchoredPosition(playAt); }},
        {"moved over it through its data field", [&]() -> GameObject& { return Element("Cover", free); },
         [&](GameObject& cover) { ui_testing::SetLayoutFromData(cover, "anchoredPosition", Json::array({playAt.x, playAt.y})); }},
        {"grown from nothing by its transform, as a pop-up animation does",
         [&]() -> GameObject& {
             GameObject& cover = Element("Cover", {20, 150});
             cover.transform().setLocalScale({0.0f, 0.0f, 1.0f});
             return cover;
         },
         [](GameObject& cover) { cover.transform().setLocalScale(Vector3(1.0f)); }},
        {"made to catch pointers",
         [&]() -> GameObject& {
             GameObject& cover = Element("Cover", {20, 150});
             image(cover)->setRaycastTarget(false);
             return cover;
         },
         [&](GameObject& cover) { image(cover)->setRaycastTarget(true); }},
        {"shown",
         [&]() -> GameObject& {
             GameObject& cover = Element("Cover", {20, 150});
             cover.SetActive(false);
             return cover;
         },
         [](GameObject& cover) { cover.SetActive(true); }},
        {"its canvas drawn on top of the menu's",
         [&]() -> GameObject& {
             GameObject& dialogs = GameObject::Create("Dialogs");
             Canvas& below = dialogs.AddComponent<Canvas>();
             below.scaleWithScreenSize = false;
             below.sortingOrder = -1;
             Element("Cover", {20, 150}, &dialogs);
             return dialogs;
         },
         [](GameObject& dialogs) { dialogs.GetComponent<Canvas>()->sortingOrder = 1; }},
        {"the focused control moved under it", [&]() -> GameObject& { return Element("Cover", free); },
         [&](GameObject&) { play->GetComponent<RectTransform>()->setAnchoredPosition(free + Vector2(50.0f, 20.0f)); }},
    };
    for (const auto& way : ways) {
        GameObject& cover = way.setUp();
        EXPECT_EQ(After(down), "Play") << way.way;
        EXPECT_EQ(After({}), "Play") << way.way << ": the focus stays while nothing changes";
        way.bringOver(cover);
        EXPECT_EQ(After({}), "none") << way.way;
        DestroyImmediate(&cover);
        play->GetComponent<RectTransform>()->setAnchoredPosition(playAt);
        // A frame in which the menus take no keys leaves nothing focused for the next way.
        navigation->SetGate([] { return false; });
        After({});
        navigation->SetGate(nullptr);
    }
}

TEST_F(MenuNavigationTest, AControlUncoveredByAScriptIsReachedAgain) {
    GameObject& cover = Element("Cover", {20, 150});
    EXPECT_EQ(After(down), "Sound") << "the covered control is passed over";
    EXPECT_EQ(After({}), "Sound");
    cover.GetComponent<RectTransform>()->setAnchoredPosition({230, 30});
    EXPECT_EQ(After(up), "Play") << "moved off it, the cover lets the keys reach it";
}

} // namespace
