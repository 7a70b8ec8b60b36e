/*
 * Drives the modal dialog through NewChoice and button presses, and checks what it shows, which
 * action runs and when it closes. The dialog fixture supplies the panel and its widgets. Each
 * NewChoice replaces the texts, picture and actions of the one before. The last test goes through
 * CallModalExample, which opens the same panel on a click and logs the answer.
 */
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/render/sprite_library.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shop/call_modal_example.h"
#include "shop/modal_panel.h"
#include "support/dialog_test.h"

namespace {

using platform::Log;

class ModalPanelTest : public testing_support::DialogTest {
protected:
    // The button actions raise these through a captured this, so a test can tell which choice's
    // action ran.
    int yesPresses = 0;
    int noPresses = 0;
    int earlierPresses = 0;
};

TEST_F(ModalPanelTest, APressRunsItsActionThenCloses) {
    EXPECT_EQ(ModalPanel::Instance(), panel);
    const platform::SpriteRef picture = platform::SpriteLibrary::instance().Get("offer");
    panel->NewChoice({"Buy it?", picture, {"Yes", [this] { earlierPresses++; }}, EventButtonDetails{"No", [this] { noPresses++; }}});
    EXPECT_TRUE(DialogIsOpen());
    EXPECT_EQ(question->text, "Buy it?");
    EXPECT_EQ(yesTitle->text, "Yes");
    EXPECT_EQ(noTitle->text, "No");
    EXPECT_TRUE(icon->gameObject().activeSelf());
    EXPECT_EQ(icon->sprite, picture);

    // The first choice is still open here, so its picture, second button and action must all give
    // way to this one.
    panel->NewChoice({"Sorry", nullptr, {"OK", [this] {
                                             EXPECT_TRUE(DialogIsOpen()) << "the action runs before the dialog closes";
                                             yesPresses++;
                                         }}});
    EXPECT_FALSE(icon->gameObject().activeSelf()) << "no picture hides the old one";
    EXPECT_FALSE(no->gameObject().activeSelf()) << "one button only";
    PressYes();
    EXPECT_EQ(yesPresses, 1);
    EXPECT_EQ(earlierPresses, 0) << "the earlier choice's action is gone";
    EXPECT_FALSE(DialogIsOpen());
    PressYes();
    EXPECT_EQ(yesPresses, 1) << "closed: a second press reaches nothing";
}

TEST_F(ModalPanelTest, WithoutADialogInstanceSaysSoAndAFreshOneIsFoundAfterwards) {
    // Asking once beforehand means a remembered panel would show up as a stale pointer after the
    // destruction below.
    ASSERT_EQ(ModalPanel::Instance(), panel);
    engine->DestroyImmediate(panel->gameObject());
    EXPECT_EQ(ModalPanel::Instance(), nullptr);
    EXPECT_TRUE(Log::Contains("There needs to be one active ModalPanel script on a GameObject in your scene."));
    // Instance() has just returned null, so finding this panel shows that a failed lookup is not
    // remembered.
    auto& other = platform::GameObject::Create("Other Canvas").AddComponent<ModalPanel>();
    EXPECT_EQ(ModalPanel::Instance(), &other);
}

TEST_F(ModalPanelTest, TheExampleLogsTheAnswer) {
    auto& example = platform::GameObject::Create("Example").AddComponent<CallModalExample>();
    example.desctiption = "Do you?";
    example.textOfButtonYes = "Yes";
    example.textOfButtonNot = "No";
    example.OnPointerClick({});
    EXPECT_EQ(question->text, "Do you?");
    PressNo();
    EXPECT_TRUE(Log::Contains("Example if do click in not"));
    // The No press closed the dialog, so a new click is needed before Yes can be answered.
    example.OnPointerClick({});
    PressYes();
    EXPECT_TRUE(Log::Contains("Example if do click in yes"));
}

} // namespace
