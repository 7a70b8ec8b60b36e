#pragma once

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/reflection.h"
#include "shop/clothing_lists.h"

class ClothingItemInstantiator;

/// Puts a clothing item on, when clicked. One button object may carry several of these (an
/// outfit): each puts on its item, and the character is dressed again once, after the last.
class SelectItemButton : public platform::Behaviour {
public:
    TarnLists::ListOfClothingItems itemToSelect;

    static void Reflect(platform::Reflection<SelectItemButton>& r);

    /// The select components of this object that take clicks, counted when it starts and at
    /// every click.
    int quantityOfScripts = 0;
    /// Every clothing instantiator of the loaded scenes when this object started.
    std::vector<platform::Handle<ClothingItemInstantiator>> instantiators;

    void Start() override;
    void OnPointerClick(const platform::PointerEventData& eventData) override;

private:
    int SelectComponentsTakingClicks() const;
    /// The first select component of this object, which counts the clicks of them all.
    SelectItemButton& Counter();

    /// Select components of this object that handled the click so far (kept by the first one).
    int m_handled = 0;
};
