#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogues/clothing_factory.h"
#include "persistence/clothing_inventory.h"
#include "persistence/player_selection.h"
#include "persistence/saved_data_fixture.h"
#include "persistence/weapon_inventory.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/store/key_value_store.h"
#include "platform/ui/ui_event_system.h"
#include "shop/character_box.h"
#include "shop/clothing_item_instantiator.h"
#include "shop/item_box.h"
#include "shop/select_character_button.h"
#include "shop/select_item_button.h"
#include "shop/select_weapon_button.h"
#include "shop/selector_button.h"
#include "shop/weapon_box.h"
#include "support/probe.h"

namespace {

using platform::GameObject;
using platform::Log;
using platform::UiEventSystem;
using TarnSavedData::ClothingInventory;
using TarnSavedData::Player::PlayerSelection;
using TarnSavedData::WeaponInventory::Weapons;

/// The collection over the saved-data test catalogues (three characters, the default the second;
/// three weapons, the first and third owned from the start; the items Scarf and Cape of category
/// Body and Hat of Head), the items with templates, in a menu scene.
class SelectionTest : public SavedDataCatalogueTest {
protected:
    // Items are addressed by their position in this list: Scarf is 0, Cape 1 and Hat 2. Their
    // category numbers point into itemCategories, so 0 is Head and 1 is Body.
    SelectionTest() {
        WriteData("Data/ClothingFactory.json", R"({"itemCategories": ["Head", "Body"], "items": [
            {"category": 1, "name": "Scarf", "gameObjectOfItem": "Scarf"}, {"category": 1, "name": "Cape", "gameObjectOfItem": "Cape"},
            {"category": 0, "name": "Hat", "gameObjectOfItem": "Hat"}]})");
        // Writes one template file for each item. For Scarf that is templates/Scarf.json holding
        // {"objects": [{"name": "Scarf"}]}, and this object name is what Worn reads back.
        for (const char* item : {"Scarf", "Cape", "Hat"}) WriteData(std::string("templates/") + item + ".json", std::string(R"({"objects": [{"name": ")") + item + "\"}]}");
        OpenScene("Collection");
        menu = &GameObject::Create("Menu");
        // A closed menu keeps new boxes inactive, so a test can set their index and flags before
        // they start.
        menu->SetActive(false);
    }

    /// A box of type `Box` with its three state objects, in the menu, which opens later.
    template <class Box>
    Box& AddBox(const std::string& name) {
        GameObject& object = GameObject::Create(name, &menu->transform());
        Box& box = object.AddComponent<Box>();
        box.objectToActivateIfIsLocked = &GameObject::Create("Locked", &object.transform());
        box.objectToActivateIfIsUnlocked = &GameObject::Create("Owned", &object.transform());
        box.objectToActivateIfIsSelected = &GameObject::Create("Chosen", &object.transform());
        return box;
    }

    /// The one state object a box shows: "locked", "owned" or "chosen" (joined when several show).
    static std::string Shown(const SelectionBox& box) {
        // The names are joined without a break, so a box showing two states gives "lockedowned"
        // and matches no expected value. Reading activeSelf leaves the menu's own state out of the
        // answer.
        std::string shown;
        if (box.objectToActivateIfIsLocked->activeSelf()) shown += "locked";
        if (box.objectToActivateIfIsUnlocked->activeSelf()) shown += "owned";
        if (box.objectToActivateIfIsSelected->activeSelf()) shown += "chosen";
        return shown;
    }

    /// What a body part wears: its newest child (the ones taken off go at the end of the frame).
    void OpenMenu() { menu->SetActive(true); }

    static std::string Worn(const ClothingItemInstantiator& part) {
        // A bare body part has no last child to read, so it gives an empty string. With two
        // children, the old piece and the new one, index 1 is the new one.
        const platform::Transform& body = part.transform();
        return body.childCount() == 0 ? "" : body.GetChild(body.childCount() - 1)->gameObject().name;
    }

    GameObject* menu = nullptr;
};

TEST_F(SelectionTest, BoxesShowLockedOwnedAndChosen) {
    auto& defaultCharacter = AddBox<CharacterBox>("Moss");
    defaultCharacter.character.Index = 1;
    auto& boughtCharacter = AddBox<CharacterBox>("Flint");
    boughtCharacter.character.Index = 2;
    auto& lockedCharacter = AddBox<CharacterBox>("Ruby");
    lockedCharacter.character.Index = 0;
    auto& givenCharacter = AddBox<CharacterBox>("Ruby given");
    givenCharacter.character.Index = 0;
    // Both Ruby boxes show character 0, which is not unlocked in the saved data, so this flag
    // alone makes the second one "owned".
    givenCharacter.startUnlocked = true;
    PlayerSelection::SetPlayerUnlocked(1);
    PlayerSelection::SetPlayerUnlocked(2);

    auto& gunInHand = AddBox<WeaponBox>("Slingshot");
    gunInHand.weapon.Index = 0;
    auto& gunOwned = AddBox<WeaponBox>("Blaster");
    gunOwned.weapon.Index = 2;
    auto& stick = AddBox<WeaponBox>("Stick");
    stick.weapon.Index = 1;
    auto& stickGiven = AddBox<WeaponBox>("Stick given");
    stickGiven.weapon.Index = 1;
    stickGiven.startUnlocked = true;
    // Weapons 0 and 2 are owned from the start, so choosing 0 makes the first box "chosen" and the
    // second "owned". Weapon 1 is not owned and stays "locked" unless its box has startUnlocked.
    Weapons::SetWeaponThatIsUsing(0);

    // After the first run every category wears its first item, owned or not.
    auto& wornNotOwned = AddBox<ItemBox>("Scarf");
    wornNotOwned.item.Index = 0;
    auto& ownedNotWorn = AddBox<ItemBox>("Cape");
    ownedNotWorn.item.Index = 1;
    auto& ownedAndWorn = AddBox<ItemBox>("Hat");
    ownedAndWorn.item.Index = 2;
    // The first run puts on Scarf (0) for Body and Hat (2) for Head. Owning 1 and 2 therefore
    // covers three cases: Scarf is worn but not owned and shows "locked", Cape is owned but not
    // worn, and Hat is both.
    ClothingInventory::SetItemToInventory(1);
    ClothingInventory::SetItemToInventory(2);
    OpenMenu();
    RunFrames(1);

    const std::pair<const SelectionBox*, std::string> expected[] = {
        {&defaultCharacter, "chosen"}, {&boughtCharacter, "owned"}, {&lockedCharacter, "locked"}, {&givenCharacter, "owned"},
        {&gunInHand, "chosen"},        {&gunOwned, "owned"},        {&stick, "locked"},           {&stickGiven, "owned"},
        {&wornNotOwned, "locked"},     {&ownedNotWorn, "owned"},    {&ownedAndWorn, "chosen"},
    };
    // The box's name is added to the failure message, because the eleven checks share this line.
    for (const auto& [box, state] : expected) EXPECT_EQ(Shown(*box), state) << box->gameObject().name;
    EXPECT_TRUE(Log::lines().empty());
}

TEST_F(SelectionTest, AChoiceShowsInTheBoxesWithinATenthOfASecondAndAgainAfterTheMenuReopens) {
    auto& flint = AddBox<CharacterBox>("Flint");
    flint.character.Index = 2;
    PlayerSelection::SetPlayerUnlocked(2);
    GameObject& button = GameObject::Create("Choose Flint");
    button.AddComponent<SelectCharacterButton>().characterToSelect.Index = 2;
    OpenMenu();
    RunFrames(1);
    ASSERT_EQ(Shown(flint), "owned");

    UiEventSystem::Click(button);
    // Six frames of 1/60 s make the 0.1 s within which a box has to pick up the new choice.
    RunFrames(6, 1.0f / 60.0f);
    EXPECT_EQ(Shown(flint), "chosen");

    // Closing the menu ends the routine; reopening starts one again, and only one.
    flint.gameObject().SetActive(false);
    // The choice changes while the box is inactive. The check after reopening runs no frame first,
    // so the box must refresh as it is switched on.
    PlayerSelection::SetPlayerSelected(1);
    flint.gameObject().SetActive(true);
    EXPECT_EQ(Shown(flint), "owned");
    // Switches the component off and on while its object stays active, a second way to restart the
    // routine. The box must still follow the next change.
    flint.setEnabled(false);
    flint.setEnabled(true);
    PlayerSelection::SetPlayerSelected(2);
    RunFrames(7);
    EXPECT_EQ(Shown(flint), "chosen");
}

// A refresh that switched the shown object off and on again would restart its routines and
// drop the highlight of a button under the pointer, ten times a second.
TEST_F(SelectionTest, TheShownObjectStaysOnThroughTheRefreshes) {
    auto& flint = AddBox<CharacterBox>("Flint");
    flint.character.Index = 2;
    PlayerSelection::SetPlayerUnlocked(2);
    PlayerSelection::SetPlayerSelected(2);
    auto& hat = AddBox<ItemBox>("Hat");
    hat.item.Index = 2;
    ClothingInventory::SetItemToInventory(2);
    hat.objectToActivateIfIsSelected = hat.objectToActivateIfIsUnlocked;  // one object for owned and chosen
    flint.objectToActivateIfIsSelected->AddComponent<testing_support::Probe>();
    hat.objectToActivateIfIsUnlocked->AddComponent<testing_support::Probe>();
    testing_support::ProbeEvents().clear();
    OpenMenu();
    RunFrames(60);

    EXPECT_EQ(Shown(flint), "chosen");
    EXPECT_EQ(Shown(hat), "ownedchosen") << "the object of two states is shown while either is the state";
    EXPECT_EQ(testing_support::EventsMatching(".OnEnable"), (std::vector<std::string>{"Chosen.OnEnable", "Owned.OnEnable"}));
    EXPECT_TRUE(testing_support::EventsMatching(".OnDisable").empty()) << "through ten refreshes";
}

TEST_F(SelectionTest, ABoxOfAThingOutsideItsCatalogueReportsItOnce) {
    auto& box = AddBox<ItemBox>("Nothing");
    // The catalogue has three items, so 3 is the first index past its end.
    box.item.Index = 3;
    OpenMenu();
    // Thirty frames give the box time for repeated refreshes, so a report made at each one would
    // push the error count above 1.
    RunFrames(30);
    EXPECT_EQ(Log::CountOf(platform::LogLevel::Error), 1u);
    EXPECT_TRUE(Log::Contains("'Nothing': clothing item 3 is not in the clothing catalogue; the box shows nothing"));
}

TEST_F(SelectionTest, AnOutfitButtonDressesTheCharacterOnceAfterItsLastComponent) {
    GameObject& character = GameObject::Create("Preview");
    auto& head = GameObject::Create("Head", &character.transform()).AddComponent<ClothingItemInstantiator>();
    head.categoryOfObject.Index = 0;
    auto& neck = GameObject::Create("Neck", &character.transform()).AddComponent<ClothingItemInstantiator>();
    neck.categoryOfObject.Index = 1;
    GameObject& outfit = GameObject::Create("Outfit");
    // One click reaches the three components on this object, and each stores its own item.
    // Dressing waits for the last of them, so the body parts change once, with the whole outfit
    // stored.
    outfit.AddComponent<SelectItemButton>().itemToSelect.Index = 2;
    outfit.AddComponent<SelectItemButton>().itemToSelect.Index = 1;
    auto& third = outfit.AddComponent<SelectItemButton>();
    third.itemToSelect.Index = 1;
    RunFrames(1);
    EXPECT_EQ(Worn(neck), "Scarf") << "the first run puts on the first item of each category";
    EXPECT_EQ(Worn(head), "Hat");
    EXPECT_EQ(third.quantityOfScripts, 3);

    ClothingInventory::PutItem(0);
    UiEventSystem::Click(outfit);
    EXPECT_EQ(Worn(neck), "Cape");
    EXPECT_EQ(Worn(head), "Hat");
    // The head starts with one hat and each dressing adds another before the frame ends. Dressing
    // after each of the three components would give four children instead of two.
    EXPECT_EQ(head.transform().childCount(), 2) << "dressed once, after the third component: the old hat and one new";
    // The hat that was taken off leaves at the end of the frame, which brings the count back to
    // one for the next part.
    RunFrames(1);
    ASSERT_EQ(head.transform().childCount(), 1);

    // A component switched off no longer counts, so the next click still dresses at once.
    third.setEnabled(false);
    // Stores Scarf again, so Cape can appear below only if the two remaining components store it
    // and dress the character. Waiting for a third component would leave the head with one child.
    ClothingInventory::PutItem(0);
    UiEventSystem::Click(outfit);
    EXPECT_EQ(Worn(neck), "Cape");
    EXPECT_EQ(head.transform().childCount(), 2);
    EXPECT_TRUE(Log::lines().empty());
}

TEST_F(SelectionTest, AStoredItemOutsideTheCatalogueLeavesTheBodyPartBareWithOneError) {
    ClothingFactory::instance();  // the first run's outfit goes on before the entry is damaged
    // The last part of the key is the clothing category, here Body. Item 7 lies outside the three
    // items, whose indexes run from 0 to 2.
    platform::KeyValueStore::SetInt("ItemPlaced-1", 7);
    GameObject& character = GameObject::Create("Preview");
    auto& neck = GameObject::Create("Neck", &character.transform()).AddComponent<ClothingItemInstantiator>();
    neck.categoryOfObject.Index = 1;
    // Created after the neck, so this part also shows that the neck's error does not stop the
    // dressing of the others.
    auto& head = GameObject::Create("Head", &character.transform()).AddComponent<ClothingItemInstantiator>();
    head.categoryOfObject.Index = 0;
    RunFrames(1);
    EXPECT_EQ(Worn(neck), "");
    EXPECT_EQ(Worn(head), "Hat") << "the other body parts are dressed";
    EXPECT_EQ(Log::CountOf(platform::LogLevel::Error), 1u);
    EXPECT_TRUE(Log::Contains("'Neck': the stored item 7 of clothing category 1 is not in the clothing catalogue: it stays bare"));
}

TEST_F(SelectionTest, ChoosingAWeaponMovesTheHighlightAndRefreshesTheBoxesAndAWeaponOutsideTheCatalogueIsRefused) {
    GameObject& group = GameObject::Create("Highlights");
    GameObject& slingshotLight = GameObject::Create("Slingshot light", &group.transform());
    GameObject& blasterLight = GameObject::Create("Blaster light", &group.transform());
    auto& blasterBox = AddBox<WeaponBox>("Blaster box");
    blasterBox.weapon.Index = 2;
    // The return type is spelled out because a lambda without one would return the GameObject by
    // value instead of a reference to the one in the scene.
    auto makeButton = [&](const std::string& name, int weapon, GameObject& light) -> GameObject& {
        GameObject& button = GameObject::Create(name);
        button.AddComponent<SelectWeaponButton>().weaponToUse.Index = weapon;
        auto& selector = button.AddComponent<SelectorButton>();
        selector.objecToEnable = &light;
        // The two lights are children of this group, which lets a selector switch off the other
        // light when it turns on its own.
        selector.parentOfObjects = &group;
        return button;
    };
    makeButton("Slingshot", 0, slingshotLight);
    GameObject& blaster = makeButton("Blaster", 2, blasterLight);
    GameObject& outside = makeButton("Rocket", 3, blasterLight);
    // The light starts off and weapon 0 is stored before the first frame, so the selector itself
    // has to light it from the saved choice.
    slingshotLight.SetActive(false);
    Weapons::SetWeaponThatIsUsing(0);
    OpenMenu();
    RunFrames(1);
    EXPECT_TRUE(slingshotLight.activeSelf()) << "the weapon in hand starts highlighted";
    EXPECT_EQ(Shown(blasterBox), "owned");

    // The test runs no frame between this click and the checks, so the box has to be refreshed by
    // the choice itself and not by its timed routine.
    UiEventSystem::Click(blaster);
    EXPECT_EQ(Weapons::GetWeaponThatIsUsing(), 2);
    EXPECT_EQ(Shown(blasterBox), "chosen");
    EXPECT_FALSE(slingshotLight.activeSelf());
    EXPECT_TRUE(blasterLight.activeSelf());

    // Weapon 3 is past the end of the three-weapon catalogue, so the stored choice stays at 2 and
    // one error is logged.
    UiEventSystem::Click(outside);
    EXPECT_EQ(Weapons::GetWeaponThatIsUsing(), 2);
    EXPECT_EQ(Log::CountOf(platform::LogLevel::Error), 1u);
    EXPECT_TRUE(Log::Contains("'Rocket' selects weapon 3, which is not in the weapon catalogue: the choice stays"));
}

} // namespace
