#include "shop/shop_components.h"

#include "platform/core/registry.h"
#include "shop/buy_bullets_button.h"
#include "shop/buy_character_button.h"
#include "shop/buy_item_button.h"
#include "shop/buy_power_button.h"
#include "shop/buy_weapon_button.h"
#include "shop/call_modal_example.h"
#include "shop/modal_panel.h"
#include "shop/time_upgrading_button.h"

namespace shop {

void RegisterShopComponents() {
    PLATFORM_REGISTER_COMPONENT(ModalPanel, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(CallModalExample, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(ShopOffer, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(PurchaseButton, ShopOffer);
    PLATFORM_REGISTER_COMPONENT(BuyCharacterButton, PurchaseButton);
    PLATFORM_REGISTER_COMPONENT(BuyItemButton, PurchaseButton);
    PLATFORM_REGISTER_COMPONENT(BuyWeaponButton, PurchaseButton);
    PLATFORM_REGISTER_COMPONENT(BuyBulletsButton, PurchaseButton);
    PLATFORM_REGISTER_COMPONENT(BuyPowerButton, PurchaseButton);
    PLATFORM_REGISTER_COMPONENT(TimeUpgradingButton, ShopOffer);
}

} // namespace shop
