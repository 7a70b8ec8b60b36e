#include "shop/shop_offer.h"

#include "persistence/accumulated_score.h"
#include "catalogues/score_types_manager.h"
#include "platform/core/number_text.h"
#include "platform/ui/language.h"
#include "scores/show_score.h"
#include "shop/modal_panel.h"

using platform::Language;
using TarnSavedData::Scores::Accumulated;

namespace {

std::string Amount(TarnLists::ListOfScores scoreType, float amount) {
    const auto& types = ScoreTypesManager::instance().ScoresData;
    const bool named = scoreType.Index >= 0 && static_cast<size_t>(scoreType.Index) < types.size();
    return platform::ToText(static_cast<int64_t>(amount)) + (named ? " " + Language::Translate(types[static_cast<size_t>(scoreType.Index)].scoreName) : "");
}

} // namespace

void ShopOffer::Awake() { modalPanel = ModalPanel::Instance(); }

void ShopOffer::OfferOrRefuse(TarnLists::ListOfScores scoreType, int price, std::function<void(ShopOffer&)> confirm) {
    if (!modalPanel) modalPanel = ModalPanel::Instance();
    ModalPanel* panel = modalPanel.get();
    if (!panel) return;
    const std::string amount = Amount(scoreType, static_cast<float>(price));
    if (CanPay(scoreType, price)) {
        auto confirmWhileAlive = [button = platform::Handle<ShopOffer>(this), confirm = std::move(confirm)] {
            if (ShopOffer* offer = button.get()) confirm(*offer);
        };
        panel->NewChoice({Language::Translate(desctiption) + "\n" + Language::Format("Price: {0}", {amount}), icon, {textOfButtonYes, confirmWhileAlive},
                          EventButtonDetails{textOfButtonNot, DoNothing}});
    } else {
        const std::string owned = Amount(scoreType, Accumulated::GetAccumulated(scoreType.Index));
        panel->NewChoice({Language::Translate(desctiptionError) + "\n" + Language::Format("Price: {0}, you have {1}", {amount, owned}), iconError,
                          {textOfButtonYesInError, DoNothing}, EventButtonDetails{textOfButtonNotInError, DoNothing}});
    }
}

bool ShopOffer::CanPay(TarnLists::ListOfScores scoreType, int price) {
    return Accumulated::GetAccumulated(scoreType.Index) >= static_cast<float>(price);
}

void ShopOffer::Pay(TarnLists::ListOfScores scoreType, int price) {
    Accumulated::SetAccumulated(scoreType.Index, Accumulated::GetAccumulated(scoreType.Index) - static_cast<float>(price));
    ShowScore::refreshScores = true;
}
