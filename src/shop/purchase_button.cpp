#include "shop/purchase_button.h"

void PurchaseButton::Awake() {
    ShopOffer::Awake();
    if (buttonText) buttonText->text = std::to_string(price);
}

void PurchaseButton::OnPointerClick(const platform::PointerEventData&) {
    OfferOrRefuse(ScoreType, price, [](ShopOffer& offer) { static_cast<PurchaseButton&>(offer).YesFunction(); });
}

void PurchaseButton::YesFunction() {
    if (!CanPay(ScoreType, price) || !GoodsExist()) return;
    Pay(ScoreType, price);
    Grant();
}
