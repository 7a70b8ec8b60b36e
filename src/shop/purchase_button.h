#pragma once

#include "platform/ui/text.h"
#include "shop/shop_offer.h"

/// What the offers of goods share: a fixed price in the accumulated total of one score type, and
/// the payment when the offer is confirmed. Each offer says only what it grants.
class PurchaseButton : public ShopOffer {
public:
    /// The score type whose accumulated total pays.
    TarnLists::ListOfScores ScoreType;
    int price = 0;
    /// Shows the price; optional.
    platform::Handle<platform::Text> buttonText;

    void Awake() override;
    void OnPointerClick(const platform::PointerEventData& eventData) override;

    /// The purchase, confirmed: pays and grants when the player can still pay and the goods exist.
    void YesFunction();

protected:
    template <class T>
    static void ReflectPrice(platform::Reflection<T>& r) {
        PLATFORM_FIELD(r, ScoreType);
        PLATFORM_FIELD(r, price);
    }

    /// The goods are in their catalogue; otherwise one error line saying what is wrong.
    virtual bool GoodsExist() const = 0;
    virtual void Grant() = 0;
};
