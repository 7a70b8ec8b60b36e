#pragma once

#include "support/saved_data_test.h"

class ModalPanel;

namespace platform {
class Button;
class GameObject;
class Image;
class Text;
} // namespace platform

namespace testing_support {

/// A menu scene "Shop" with one yes/no dialog, closed, built as a menu's canvas holds it.
class DialogTest : public SavedDataTest {
protected:
    DialogTest();

    /// Presses the dialog's first or second button, as a click does; a hidden button is not there to press.
    void PressYes();
    void PressNo();
    bool DialogIsOpen() const;

    ModalPanel* panel = nullptr;
    platform::GameObject* root = nullptr;
    platform::Text* question = nullptr;
    platform::Image* icon = nullptr;
    platform::Button* yes = nullptr;
    platform::Button* no = nullptr;
    platform::Text* yesTitle = nullptr;
    platform::Text* noTitle = nullptr;
};

} // namespace testing_support
