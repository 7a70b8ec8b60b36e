/*
 * Enters the shop's behaviours in the platform's component registry, each with the class it
 * derives from. The dialog comes first, then the offers, the collection boxes and the plain
 * buttons. Each shop class that serves as a base here is entered before the classes that name it,
 * so a new entry belongs below its base.
 */
#include "shop/shop_components.h"

#include "platform/core/registry.h"
#include "shop/buy_bullets_button.h"
#include "shop/buy_character_button.h"
#include "shop/buy_item_button.h"
#include "shop/buy_power_button.h"
#include "shop/buy_weapon_button.h"
#include "shop/call_modal_example.h"
#include "shop/character_box.h"
#include "shop/clothing_item_instantiator.h"
#include "shop/item_box.h"
#include "shop/modal_panel.h"
#include "shop/select_character_button.h"
#include "shop/select_item_button.h"
#include "shop/select_weapon_button.h"
#include "shop/selector_button.h"
#include "shop/time_upgrading_button.h"
#include "shop/weapon_box.h"

namespace shop {

void RegisterShopComponents() {
    PLATFORM_REGISTER_COMPONENT(ModalPanel, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(CallModalExample, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(ShopOffer, platform::Behaviour);
    // Sits between ShopOffer and the five Buy buttons below, which name it as their base; the time
    // upgrade button skips it and names ShopOffer directly.
    PLATFORM_REGISTER_COMPONENT(PurchaseButton, ShopOffer);
    PLATFORM_REGISTER_COMPONENT(BuyCharacterButton, PurchaseButton);
    PLATFORM_REGISTER_COMPONENT(BuyItemButton, PurchaseButton);
    PLATFORM_REGISTER_COMPONENT(BuyWeaponButton, PurchaseButton);
    PLATFORM_REGISTER_COMPONENT(BuyBulletsButton, PurchaseButton);
    PLATFORM_REGISTER_COMPONENT(BuyPowerButton, PurchaseButton);
    PLATFORM_REGISTER_COMPONENT(TimeUpgradingButton, ShopOffer);
    // An abstract class, as its state queries are pure virtual: no object can be made of it alone,
    // and the entry serves the boxes derived from it.
    PLATFORM_REGISTER_COMPONENT(SelectionBox, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(RefreshingSelectionBox, SelectionBox);
    PLATFORM_REGISTER_COMPONENT(CharacterBox, RefreshingSelectionBox);
    PLATFORM_REGISTER_COMPONENT(ItemBox, RefreshingSelectionBox);
    // Names SelectionBox directly, unlike the two boxes above, because it does its own refreshing
    // when enabled and disabled.
    PLATFORM_REGISTER_COMPONENT(WeaponBox, SelectionBox);
    PLATFORM_REGISTER_COMPONENT(SelectCharacterButton, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(SelectWeaponButton, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(SelectItemButton, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(SelectorButton, platform::Behaviour);
    PLATFORM_REGISTER_COMPONENT(ClothingItemInstantiator, platform::Behaviour);
}

} // namespace shop
