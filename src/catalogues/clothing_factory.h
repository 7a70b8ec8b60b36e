#pragma once

#include <string>
#include <vector>

#include "platform/assets/catalogue.h"
#include "platform/core/reflection.h"
#include "platform/core/template_reference.h"

/// A clothing item that can be worn on the character.
struct ClothingItem {
    /// Category number: a position in the catalogue's `itemCategories`.
    int category = 0;
    std::string name;
    /// Object template created on the character while the item is worn; may be empty.
    platform::TemplateReference gameObjectOfItem;

    ClothingItem() = default;
    ClothingItem(int category, std::string name, platform::TemplateReference gameObjectOfItem)
        : category(category), name(std::move(name)), gameObjectOfItem(std::move(gameObjectOfItem)) {}

    static void Reflect(platform::Reflection<ClothingItem>& r);
};

/// The clothing catalogue, "Data/ClothingFactory": categories (body parts) and items, both
/// named by their position.
class ClothingFactory : public platform::Catalogue<ClothingFactory> {
public:
    static constexpr const char* assetName = "Data/ClothingFactory";

    std::vector<std::string> itemCategories;
    std::vector<ClothingItem> items;

    static void Reflect(platform::Reflection<ClothingFactory>& r);

    /// Items whose category is not in the catalogue.
    std::vector<std::string> ConfigurationProblems() const;
};

extern template class platform::Catalogue<ClothingFactory>;
