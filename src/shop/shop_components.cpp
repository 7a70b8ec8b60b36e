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
    auto& registry = platform::ComponentRegistry::instance();
    registry.Register<ModalPanel, platform::Behaviour>("ModalPanel");
    registry.Register<CallModalExample, platform::Behaviour>("CallModalExample");
    registry.Register<ShopOffer, platform::Behaviour>("ShopOffer");
    registry.Register<PurchaseButton, ShopOffer>("PurchaseButton");
    registry.Register<BuyCharacterButton, PurchaseButton>("BuyCharacterButton");
    registry.Register<BuyItemButton, PurchaseButton>("BuyItemButton");
    registry.Register<BuyWeaponButton, PurchaseButton>("BuyWeaponButton");
    registry.Register<BuyBulletsButton, PurchaseButton>("BuyBulletsButton");
    registry.Register<BuyPowerButton, PurchaseButton>("BuyPowerButton");
    registry.Register<TimeUpgradingButton, ShopOffer>("TimeUpgradingButton");
}

} // namespace shop
