#pragma once

#include <functional>
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/reflection.h"
#include "platform/render/sprite_library.h"
#include "scores/list_of_scores.h"

class ModalPanel;

/// A shop button that asks before it spends: the dialog offers when the player can pay and
/// refuses when not. What is sold and what it costs are the derived button's.
class ShopOffer : public platform::Behaviour {
public:
    platform::SpriteRef icon;
    std::string desctiption;
    std::string textOfButtonYes;
    std::string textOfButtonNot;
    platform::SpriteRef iconError;
    std::string desctiptionError;
    std::string textOfButtonYesInError;
    std::string textOfButtonNotInError;

    /// The scene's dialog, found when the object is created.
    platform::Handle<ModalPanel> modalPanel;

    void Awake() override;

    static void DoNothing() {}

protected:
    template <class T>
    static void ReflectDialog(platform::Reflection<T>& r) {
        PLATFORM_FIELD(r, icon);
        PLATFORM_FIELD(r, desctiption);
        PLATFORM_FIELD(r, textOfButtonYes);
        PLATFORM_FIELD(r, textOfButtonNot);
        PLATFORM_FIELD(r, iconError);
        PLATFORM_FIELD(r, desctiptionError);
        PLATFORM_FIELD(r, textOfButtonYesInError);
        PLATFORM_FIELD(r, textOfButtonNotInError);
    }

    /// Opens the offer at `price` in the accumulated total of `scoreType`, whose first button
    /// runs `confirm` while this button lives, or the refusal when the player cannot pay; both
    /// name the price. A dialog missing when the button woke (a menu that builds it later) is
    /// looked up once more; without one the press is ignored.
    void OfferOrRefuse(TarnLists::ListOfScores scoreType, int price, std::function<void(ShopOffer&)> confirm);

    static bool CanPay(TarnLists::ListOfScores scoreType, int price);
    /// Takes `price` from the accumulated total of `scoreType`.
    static void Pay(TarnLists::ListOfScores scoreType, int price);
};
