#pragma once

#include "catalogues/tarn_enumerations.h"
#include "platform/core/game_object.h"

namespace shop {

/// Whether `power` is one of the seven powers; otherwise one error line naming the offer.
bool IsAPower(TarnEnumerations::PowersEnum power, const platform::GameObject& offer);

} // namespace shop
