/*
 * Puts a derived button's sale to the player through the shared dialog, passing it one of two sets
 * of text, icon and button actions.
 */
#include "shop/shop_offer.h"

#include "shop/modal_panel.h"

void ShopOffer::Awake() { modalPanel = ModalPanel::Instance(); }

void ShopOffer::OfferOrRefuse(bool canPay, std::function<void(ShopOffer&)> confirm) {
    if (!modalPanel) modalPanel = ModalPanel::Instance();
    ModalPanel* panel = modalPanel.get();
    if (!panel) return;
    if (canPay) {
        // Captures a handle, not `this`, because the dialog can still be open after the button is
        // destroyed; the handle then yields null and the answer does nothing.
        auto confirmWhileAlive = [button = platform::Handle<ShopOffer>(this), confirm = std::move(confirm)] {
            if (ShopOffer* offer = button.get()) confirm(*offer);
        };
        panel->NewChoice({desctiption, icon, {textOfButtonYes, confirmWhileAlive}, EventButtonDetails{textOfButtonNot, DoNothing}});
    } else {
        panel->NewChoice({desctiptionError, iconError, {textOfButtonYesInError, DoNothing}, EventButtonDetails{textOfButtonNotInError, DoNothing}});
    }
}
