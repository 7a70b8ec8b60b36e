#include <functional>
#include <string>
#include <vector>

#include "layout_from_data.h"
#include "platform/core/engine.h"
#include "platform/render/screen.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_event_system.h"
#include "support/engine_test.h"

namespace {

using namespace platform;
using Phase = PointerState::Phase;

// Shared by all recorders, so it keeps the order in which hooks reach different objects.
std::vector<std::string> hooks;

/// Notes the pointer hooks it gets, with its object's name.
class PointerRecorder : public Behaviour {
public:
    void OnPointerDown(const PointerEventData&) override { hooks.push_back(name() + ".Down"); }
    void OnPointerUp(const PointerEventData&) override { hooks.push_back(name() + ".Up"); }
    void OnPointerEnter(const PointerEventData&) override { hooks.push_back(name() + ".Enter"); }
    void OnPointerExit(const PointerEventData&) override { hooks.push_back(name() + ".Exit"); }
    void OnPointerClick(const PointerEventData&) override { hooks.push_back(name() + ".Click"); }
};

/// An overlay canvas on a 200x100 screen whose units are pixels.
class UiPointerTest : public testing_support::EngineTest {
protected:
    UiPointerTest() {
        // The list is global and would otherwise still hold the hooks of the previous test.
        hooks.clear();
        Screen::SetSize(200, 100);
        canvas = &GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>().scaleWithScreenSize = false;
        events = &engine->AddModule(std::make_unique<UiEventSystem>());
    }
    ~UiPointerTest() override { Screen::SetSize(Screen::defaultWidth, Screen::defaultHeight); }

    /// An image covering `size` pixels from `corner`, under `parent` (the canvas by default).
    GameObject& Element(const std::string& name, Vector2 corner, Vector2 size, GameObject* parent = nullptr) {
        GameObject& object = GameObject::Create(name, &(parent ? *parent : *canvas).transform());
        RectTransform& rect = object.AddComponent<RectTransform>();
        rect.setAnchors(Vector2(0.0f));
        rect.setPivot(Vector2(0.0f));
        rect.setAnchoredPosition(corner);
        rect.setSizeDelta(size);
        object.AddComponent<Image>();
        return object;
    }

    Button& ButtonAt(const std::string& name, Vector2 corner, Vector2 size, int& clicks) {
        Button& button = Element(name, corner, size).AddComponent<Button>();
        // Keeps a reference, so the caller's counter must outlive the last click on the button.
        button.onClick.AddListener([&clicks] { ++clicks; });
        return button;
    }

    // Sends a list of one, so a pointer with another id that was down before would count as
    // vanished.
    void Pointer(Vector2 at, Phase phase, int id = 1) { events->Process({{id, at, phase}}); }
    void Tap(Vector2 at) {
        Pointer(at, Phase::Began);
        Pointer(at, Phase::Ended);
    }

    GameObject* canvas = nullptr;
    UiEventSystem* events = nullptr;
};

TEST_F(UiPointerTest, AClickReachesOnlyTheTopmostElement) {
    int backClicks = 0, frontClicks = 0;
    ButtonAt("Back", {0, 0}, {100, 50}, backClicks);
    Button& front = ButtonAt("Front", {50, 0}, {100, 50}, frontClicks);

    Tap({75, 25});  // where both lie: the later sibling is on top
    EXPECT_EQ(backClicks, 0);
    EXPECT_EQ(frontClicks, 1);
    Tap({25, 25});
    EXPECT_EQ(backClicks, 1);
    Tap({190, 90});  // over nothing
    EXPECT_EQ(backClicks + frontClicks, 2);

    front.transform().SetAsFirstSibling();
    Tap({75, 25});
    EXPECT_EQ(backClicks, 2) << "sibling order decides";
    EXPECT_EQ(frontClicks, 1);

    front.transform().SetAsLastSibling();
    front.SetInteractable(false);
    Tap({75, 25});
    EXPECT_EQ(backClicks + frontClicks, 3) << "a button that is not interactable still covers the one below";
}

// The tint is set when the state changes, not every frame: each change must show at once and
// stay shown, and a control switched off keeps its normal tint until it is on again.
TEST_F(UiPointerTest, AButtonsTintFollowsEachChangeOfItsStateAndStays) {
    int clicks = 0;
    Button& button = ButtonAt("Button", {0, 0}, {100, 50}, clicks);
    const Graphic& graphic = *button.GetComponent<Image>();
    RunFrames(1);
    const auto tintAfterAFrame = [&] {
        RunFrames(1);
        return graphic.stateTint;
    };
    EXPECT_EQ(tintAfterAFrame(), button.normalColor);
    Pointer({25, 25}, Phase::Began);
    EXPECT_EQ(tintAfterAFrame(), button.pressedColor);
    button.SetInteractable(false);
    EXPECT_EQ(graphic.stateTint, button.disabledColor) << "shown at once";
    EXPECT_EQ(tintAfterAFrame(), button.disabledColor);
    Pointer({25, 25}, Phase::Ended);
    Pointer({25, 25}, Phase::Moved);
    button.SetInteractable(true);
    EXPECT_EQ(tintAfterAFrame(), button.highlightedColor) << "a pointer is over it";
    Pointer({190, 90}, Phase::Moved);
    EXPECT_EQ(tintAfterAFrame(), button.normalColor);

    button.setEnabled(false);
    RunFrames(1);
    button.SetInteractable(false);
    EXPECT_EQ(tintAfterAFrame(), button.normalColor) << "a button switched off shows no state";
    button.setEnabled(true);
    EXPECT_EQ(tintAfterAFrame(), button.disabledColor);
}

TEST_F(UiPointerTest, RaycastsListTheElementsUnderAPointTopmostFirst) {
    GameObject& back = Element("Back", {0, 0}, {100, 50});
    GameObject& front = Element("Front", {50, 0}, {100, 50});
    GameObject& inner = Element("Inner", {10, 10}, {20, 20}, &front);
    EXPECT_EQ(UiEventSystem::RaycastAll({65, 15}), (std::vector<GameObject*>{&inner, &front, &back}));
    inner.GetComponent<Image>()->setRaycastTarget(false);
    EXPECT_EQ(UiEventSystem::RaycastAll({65, 15}), (std::vector<GameObject*>{&front, &back}));
    front.SetActive(false);
    EXPECT_EQ(UiEventSystem::RaycastAll({65, 15}), (std::vector<GameObject*>{&back}));
}

// A canvas keeps its list of graphics between queries: every change of what lies where must
// reach it, and a change of layout alone must not need one.
TEST_F(UiPointerTest, RaycastsFollowEveryChangeOfTheCanvasBetweenThem) {
    GameObject& back = Element("Back", {0, 0}, {100, 50});
    GameObject& front = Element("Front", {50, 0}, {100, 50});
    const auto topmost = [] {
        const auto hits = UiEventSystem::RaycastAll({75, 25});
        return hits.empty() ? std::string("none") : hits.front()->name;
    };
    ASSERT_EQ(topmost(), "Front");
    const struct {
        const char* change;
        std::function<void()> make;
        const char* expected;
    } steps[] = {
        {"the front deactivated", [&] { front.SetActive(false); }, "Back"},
        {"and activated again", [&] { front.SetActive(true); }, "Front"},
        {"its image disabled", [&] { front.GetComponent<Image>()->setEnabled(false); }, "Back"},
        {"and enabled again", [&] { front.GetComponent<Image>()->setEnabled(true); }, "Front"},
        {"the front scaled to nothing by its transform", [&] { front.transform().setLocalScale({0.0f, 0.0f, 1.0f}); }, "Back"},
        {"and back to its size", [&] { front.transform().setLocalScale(Vector3(1.0f)); }, "Front"},
        {"the front let pointers through", [&] { front.GetComponent<Image>()->setRaycastTarget(false); }, "Back"},
        {"and caught them again", [&] { front.GetComponent<Image>()->setRaycastTarget(true); }, "Front"},
        {"the back made the last sibling", [&] { back.transform().SetAsLastSibling(); }, "Back"},
        {"a new element over both", [&] { Element("New", {60, 10}, {30, 30}); }, "New"},
        {"the new one destroyed", [&] { DestroyImmediate(GameObject::Find("New")); }, "Back"},
        {"the back moved away, its layout alone changed", [&] { back.GetComponent<RectTransform>()->setAnchoredPosition({150, 60}); }, "Front"},
        {"the front moved away through its data field, as scene files and template copies write it", [&] { ui_testing::SetLayoutFromData(front, "anchoredPosition", Json::array({150, 0})); }, "none"},
        {"the back moved back under the point", [&] { back.GetComponent<RectTransform>()->setAnchoredPosition({0, 0}); }, "Back"},
        {"the front put under the back", [&] { front.transform().SetParent(&back.transform(), false); }, "Back"},
        {"the canvas itself deactivated", [&] { canvas->SetActive(false); }, "none"},
    };
    for (const auto& step : steps) {
        step.make();
        EXPECT_EQ(topmost(), step.expected) << step.change;
    }
}

TEST_F(UiPointerTest, EventsGoUpToTheNearestObjectThatTakesThem) {
    int clicks = 0;
    Button& button = ButtonAt("Button", {0, 0}, {100, 50}, clicks);
    GameObject& label = Element("Label", {10, 10}, {50, 20}, &button.gameObject());
    label.AddComponent<PointerRecorder>();  // takes every hook: nothing gets past it
    Tap({20, 20});
    EXPECT_EQ(clicks, 0);
    // A finger does not hover before it touches, so the press brings Enter as well as Down, and
    // lifting it ends with Exit.
    EXPECT_EQ(hooks, (std::vector<std::string>{"Label.Enter", "Label.Down", "Label.Up", "Label.Click", "Label.Exit"}));

    // The label's image stays and is still what the pointer hits; with no taker on the label, the
    // event climbs to its parent.
    DestroyImmediate(label.GetComponent<PointerRecorder>());
    Tap({20, 20});
    EXPECT_EQ(clicks, 1) << "the label passes the click on to its button";
}

TEST_F(UiPointerTest, AClickNeedsThePressAndTheReleaseOnTheSameElement) {
    int leftClicks = 0, rightClicks = 0;
    ButtonAt("Left", {0, 0}, {90, 50}, leftClicks);
    ButtonAt("Right", {110, 0}, {90, 50}, rightClicks);
    Pointer({20, 20}, Phase::Began);
    Pointer({150, 20}, Phase::Moved);
    Pointer({150, 20}, Phase::Ended);
    // x = 100 is in the gap between the buttons, which end at 90 and start at 110, so this press
    // belongs to neither of them.
    Pointer({100, 20}, Phase::Began);
    Pointer({20, 20}, Phase::Ended);
    EXPECT_EQ(leftClicks + rightClicks, 0);

    Pointer({20, 20}, Phase::Began);
    // An empty list means no pointer is present any more, which is different from an Ended phase
    // over the button.
    events->Process({});  // the pointer vanished: released, never clicked
    EXPECT_EQ(leftClicks, 0);
}

TEST_F(UiPointerTest, AHoveringMousePressesOnlyWhenItsButtonGoesDown) {
    constexpr int mouse = -1;
    int leftClicks = 0, rightClicks = 0;
    ButtonAt("Left", {0, 0}, {90, 50}, leftClicks);
    ButtonAt("Right", {110, 0}, {90, 50}, rightClicks);
    // Stationary and Moved without an earlier Began are hovering, so they must not mark Left as
    // the pressed element.
    Pointer({20, 20}, Phase::Stationary, mouse);
    Pointer({150, 20}, Phase::Moved, mouse);
    Pointer({150, 20}, Phase::Began, mouse);
    Pointer({150, 20}, Phase::Ended, mouse);
    EXPECT_EQ(rightClicks, 1) << "pressed and released where the button went down";
    EXPECT_EQ(leftClicks, 0) << "hovering over it pressed nothing";

    // After a release the mouse hovers on, over the other button, and clicks it.
    Pointer({150, 20}, Phase::Stationary, mouse);
    // The mouse keeps its id after a release, so this checks that the old press on Right does not
    // linger.
    Pointer({20, 20}, Phase::Moved, mouse);
    Pointer({20, 20}, Phase::Began, mouse);
    Pointer({20, 20}, Phase::Ended, mouse);
    EXPECT_EQ(leftClicks, 1);
    EXPECT_EQ(rightClicks, 1);
}

// A resting mouse is raycast again only when the UI changes: what comes under it or goes from
// under it, while it stays still, is entered or left all the same.
TEST_F(UiPointerTest, AMouseRestingStillEntersAndLeavesWhatMovesUnderIt) {
    constexpr int mouse = -1;
    GameObject& panel = Element("Panel", {110, 0}, {90, 50});
    panel.AddComponent<PointerRecorder>();
    Pointer({20, 20}, Phase::Stationary, mouse);
    Pointer({20, 20}, Phase::Stationary, mouse);
    EXPECT_TRUE(hooks.empty());
    const struct {
        const char* change;
        std::function<void()> make;
        std::vector<std::string> expected;
    } steps[] = {
        {"moved under the mouse by its layout", [&] { panel.GetComponent<RectTransform>()->setAnchoredPosition({0, 0}); }, {"Panel.Enter"}},
        {"letting pointers through", [&] { panel.GetComponent<Image>()->setRaycastTarget(false); }, {"Panel.Exit"}},
        {"catching them again", [&] { panel.GetComponent<Image>()->setRaycastTarget(true); }, {"Panel.Enter"}},
        {"scaled to nothing", [&] { panel.transform().setLocalScale({0.0f, 0.0f, 1.0f}); }, {"Panel.Exit"}},
    };
    for (const auto& step : steps) {
        hooks.clear();
        step.make();
        Pointer({20, 20}, Phase::Stationary, mouse);
        Pointer({20, 20}, Phase::Stationary, mouse);
        EXPECT_EQ(hooks, step.expected) << step.change;
    }
}

TEST_F(UiPointerTest, AFingerSlidingAcrossElementsLeavesOneAndEntersTheOther) {
    Element("A", {0, 0}, {90, 50}).AddComponent<PointerRecorder>();
    Element("B", {110, 0}, {90, 50}).AddComponent<PointerRecorder>();
    Pointer({20, 20}, Phase::Began);
    Pointer({20, 20}, Phase::Stationary);
    Pointer({150, 20}, Phase::Moved);
    Pointer({150, 20}, Phase::Ended);
    // Up goes to A, where the press began, even though the finger is now over B. B gets no Down,
    // and no Click follows because the two elements differ.
    EXPECT_EQ(hooks, (std::vector<std::string>{"A.Enter", "A.Down", "A.Exit", "B.Enter", "A.Up", "B.Exit"}));
}

TEST_F(UiPointerTest, TwoFingersPressTwoElementsAtOnce) {
    Element("A", {0, 0}, {90, 50}).AddComponent<PointerRecorder>();
    Element("B", {110, 0}, {90, 50}).AddComponent<PointerRecorder>();
    events->Process({{1, {20, 20}, Phase::Began}, {2, {150, 20}, Phase::Began}});
    // The second finger has to be listed although it does nothing, or it would count as vanished
    // and B would get a release.
    events->Process({{1, {20, 20}, Phase::Ended}, {2, {150, 20}, Phase::Stationary}});
    EXPECT_EQ(hooks, (std::vector<std::string>{"A.Enter", "A.Down", "B.Enter", "B.Down", "A.Up", "A.Click", "A.Exit"}));
}

TEST_F(UiPointerTest, ASyntheticClickRunsTheClickHandlers) {
    int clicks = 0;
    Button& button = ButtonAt("Button", {0, 0}, {100, 50}, clicks);
    // The result tells whether an object took the click, so the canvas, with no handler, returns
    // false.
    EXPECT_TRUE(UiEventSystem::Click(button.gameObject()));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(UiEventSystem::Click(*canvas)) << "nothing on the canvas takes clicks";
    // A disabled component takes no events at all, so the click finds no receiver and reports
    // false.
    button.setEnabled(false);
    EXPECT_FALSE(UiEventSystem::Click(button.gameObject()));
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiPointerTest, TogglesFlipAndSlidersFollowThePointer) {
    Toggle& toggle = Element("Toggle", {0, 60}, {40, 40}).AddComponent<Toggle>();
    // The mark lies over the middle of the toggle, so the taps at (20, 80) hit it first and reach
    // the toggle through its parent.
    GameObject& mark = Element("Mark", {5, 5}, {30, 30}, &toggle.gameObject());
    toggle.graphic = mark.GetComponent<Image>();
    std::vector<bool> flips;
    toggle.onValueChanged.AddListener([&](bool on) { flips.push_back(on); });
    Tap({20, 80});
    Tap({20, 80});
    // The toggle starts on, so the first tap turns it off and the second on again.
    EXPECT_EQ(flips, (std::vector<bool>{false, true}));
    toggle.SetIsOn(true);
    EXPECT_EQ(flips.size(), 2u) << "no change, no event";
    toggle.SetIsOn(false);
    EXPECT_FALSE(mark.GetComponent<Image>()->enabled()) << "the check mark shows the value";

    Slider& slider = Element("Slider", {0, 0}, {200, 20}).AddComponent<Slider>();
    slider.minValue = 0.0f;
    slider.maxValue = 10.0f;
    std::vector<float> values;
    slider.onValueChanged.AddListener([&](float value) { values.push_back(value); });
    Pointer({50, 10}, Phase::Began);
    Pointer({150, 10}, Phase::Moved);
    Pointer({400, 10}, Phase::Moved);  // past the end
    Pointer({400, 10}, Phase::Ended);
    // The slider is 200 pixels wide for a range of 10: 50 gives 2.5 and 150 gives 7.5. At 400 the
    // pointer is off the slider but still drags it, and the value stops at 10. The release adds no
    // event.
    EXPECT_EQ(values, (std::vector<float>{2.5f, 7.5f, 10.0f}));
    slider.wholeNumbers = true;
    // With whole numbers on, 3.4 is rounded to 3 when it is set.
    slider.SetValue(3.4f);
    EXPECT_FLOAT_EQ(slider.value(), 3.0f);
}

} // namespace
