#pragma once

namespace shop {

/// Registers the dialog and the shop's offers.
void RegisterShopComponents();

} // namespace shop
