/*
 * Assembles a yes/no dialog by hand under a canvas and wires it to a ModalPanel, so tests can open
 * it through the panel and answer it with PressYes and PressNo.
 */
#include "support/dialog_test.h"

#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shop/modal_panel.h"

namespace testing_support {

namespace {

platform::GameObject& Child(platform::GameObject& parent, const std::string& name) {
    platform::GameObject& child = platform::GameObject::Create(name);
    child.transform().SetParent(&parent.transform());
    return child;
}

} // namespace

DialogTest::DialogTest() {
    OpenScene("Shop");
    platform::GameObject& canvas = platform::GameObject::Create("Canvas");
    root = &Child(canvas, "Dialog");
    question = &Child(*root, "Question").AddComponent<platform::Text>();
    icon = &Child(*root, "Icon").AddComponent<platform::Image>();
    platform::GameObject& yesObject = Child(*root, "Yes");
    yes = &yesObject.AddComponent<platform::Button>();
    yesTitle = &Child(yesObject, "Label").AddComponent<platform::Text>();
    platform::GameObject& noObject = Child(*root, "No");
    no = &noObject.AddComponent<platform::Button>();
    noTitle = &Child(noObject, "Label").AddComponent<platform::Text>();
    // Closed before the panel exists, so a test begins with no dialog showing.
    root->SetActive(false);

    // The panel sits on the canvas, not on the dialog it shows and hides, so it stays active while
    // the dialog is closed.
    panel = &canvas.AddComponent<ModalPanel>();
    panel->question = question;
    panel->iconImage = icon;
    panel->button1 = yes;
    panel->button2 = no;
    panel->button1Text = yesTitle;
    panel->button2Text = noTitle;
    panel->modalPanelObject = root;
}

// The check covers the parents too: with the dialog closed, its buttons are inactive in the
// hierarchy and the press does nothing.
void DialogTest::PressYes() {
    if (yes->gameObject().activeInHierarchy()) yes->onClick.Invoke();
}

void DialogTest::PressNo() {
    if (no->gameObject().activeInHierarchy()) no->onClick.Invoke();
}

bool DialogTest::DialogIsOpen() const { return root->activeSelf(); }

} // namespace testing_support
