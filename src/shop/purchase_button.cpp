/*
 * Turns a click into a purchase: the price is compared with the score total, the base class offers
 * or refuses, and a confirmed offer takes the score before it grants the goods.
 */
#include "shop/purchase_button.h"

#include "persistence/accumulated_score.h"
#include "scores/show_score.h"

using TarnSavedData::Scores::Accumulated;

void PurchaseButton::Awake() {
    ShopOffer::Awake();
    if (buttonText) buttonText->text = std::to_string(price);
}

void PurchaseButton::OnPointerClick(const platform::PointerEventData&) {
    OfferOrRefuse(CanPay(), [](ShopOffer& offer) { static_cast<PurchaseButton&>(offer).YesFunction(); });
}

void PurchaseButton::YesFunction() {
    // The total may have changed since the click, so it is tested again; a total equal to the
    // price is enough.
    if (!CanPay() || !GoodsExist()) return;
    Accumulated::SetAccumulated(ScoreType.Index, Accumulated::GetAccumulated(ScoreType.Index) - static_cast<float>(price));
    Grant();
    ShowScore::refreshScores = true;
}

bool PurchaseButton::CanPay() const { return Accumulated::GetAccumulated(ScoreType.Index) >= static_cast<float>(price); }
