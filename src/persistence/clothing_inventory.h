#pragma once

namespace TarnSavedData {

/// Clothing items owned and the item worn in each category, as plain entries.
class ClothingInventory {
public:
    static void SetItemToInventory(int itemID);
    /// Whether the item is owned: the entry's presence, whatever its value.
    static bool IsItemInInventory(int itemID);
    /// Wears the item in its category (owning it is not required). An item number outside the
    /// clothing catalogue is reported and nothing is stored.
    static void PutItem(int itemID);
    /// The item worn in the category; 0 when none was put on.
    static int GetItemPlacedInCategory(int category);
};

} // namespace TarnSavedData
