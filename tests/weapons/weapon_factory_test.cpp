#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "catalogues/weapon_factory.h"
#include "platform/assets/data_asset.h"
#include "platform/core/data_folder.h"
#include "platform/core/log.h"
#include "support/engine_test.h"
#include "support/scratch_data_folder.h"
#include "weapons/item_to_unlock.h"
#include "weapons/list_of_weapons.h"

namespace {

using namespace platform;
using testing_support::ScratchDataFolder;

class WeaponFactoryTest : public testing_support::EngineTest {};

TEST_F(WeaponFactoryTest, NewRecordsHoldTheirDefaults) {
    const WeaponFactory factory;
    // A new weapon has weaponCategory 0, so the list must start with one entry for that number to
    // resolve even when a catalogue defines no categories.
    EXPECT_EQ(factory.weaponCategories, std::vector<std::string>{"Default"}) << "category 0 always exists";
    EXPECT_TRUE(factory.bulletData.empty());
    EXPECT_TRUE(factory.weaponsData.empty());
    EXPECT_TRUE(factory.bulletNames.empty());
    EXPECT_TRUE(factory.weaponNames.empty());
    // Weapon numbers count from zero, so this default refers to the first weapon rather than to
    // none; the separate flag on the next line is what starts out off.
    EXPECT_EQ(factory.gunToStartByFirstTime, 0);
    EXPECT_FALSE(factory.startWithGunTheFirsTime);
    EXPECT_EQ(factory.savingTypeOfBullets, WeaponFactory::TypeSave::RestartBulletsOfCurrentGunWhenRestartLevel);

    const WeaponData weapon;
    EXPECT_TRUE(weapon.weaponGameObject.empty());
    EXPECT_TRUE(weapon.shootingEffectGameObject.empty());
    EXPECT_EQ(weapon.defaultBulletQuantity, 0);
    EXPECT_FALSE(weapon.infiniteBullets);
    EXPECT_EQ(weapon.timeToNextShot, 0.0f);
    EXPECT_EQ(weapon.bulletToShoot, 0);
    EXPECT_FALSE(weapon.startInWeaponInventory);
    EXPECT_EQ(weapon.weaponType, WeaponFactory::WeaponType::Gun);
    EXPECT_EQ(weapon.attackDuration, 0.0f);
    EXPECT_EQ(weapon.weaponCategory, 0);
    EXPECT_FALSE(weapon.stopMovementWhenAttack);
    EXPECT_FALSE(weapon.iUseACustomMovementScript);
    EXPECT_EQ(weapon.movementScript, "");
    EXPECT_EQ(weapon.stoppingTime, 0.0f);
    EXPECT_EQ(weapon.delayTimeBeforeAttack, 0.0f);
    EXPECT_EQ(weapon.delayTimeBeforeShotActivation, 0.0f);

    const BulletData bullet;
    EXPECT_TRUE(bullet.bulletGameObject.empty());
    EXPECT_TRUE(bullet.collisionEffectGameObject.empty());
    EXPECT_EQ(bullet.bulletVelocity, 0.0f);
    EXPECT_EQ(bullet.maxDistance, 0.0f);
    EXPECT_EQ(bullet.bulletType, BulletData::Type::NormalBullet);
    EXPECT_EQ(bullet.countdownToActivateGranade, 0.0f);
    EXPECT_TRUE(bullet.explosionOfGrenadeGameObject.empty());
    EXPECT_EQ(bullet.activationMode, BulletData::ActivationMode::WhenCollides);

    // Index 0 is likewise a real position in the weapon list, so a default ItemToUnlock refers to
    // the first weapon until it is set.
    EXPECT_EQ(TarnLists::ListOfWeapons{}.Index, 0);
    const ItemToUnlock item;
    EXPECT_EQ(item.weaponToCheck.Index, 0);
    EXPECT_FALSE(item.objectToEnable);
}

TEST_F(WeaponFactoryTest, ShippedCatalogueLoadsCleanly) {
    // The root has to be set before the asset is read, because "Data/WeaponFactory" is a path
    // relative to it.
    DataFolder::SetRoot(testing_support::ShippedDataFolder());
    DataAsset<WeaponFactory> asset("Data/WeaponFactory");
    const WeaponFactory& factory = asset.Get();
    EXPECT_TRUE(asset.loaded());
    // This counts lines of every level, so a catalogue that loads with a mere consistency warning
    // fails here too.
    EXPECT_EQ(Log::count(), 0u) << "no error and no warning";
    EXPECT_GE(factory.weaponCount(), 3);
    EXPECT_GE(factory.bulletCount(), 2);
    EXPECT_GE(factory.categoryCount(), 3);
    EXPECT_EQ(factory.GetCategoryName(0), "Default");

    bool hasGun = false;
    bool hasMelee = false;
    bool hasGrenade = false;
    for (const WeaponData& weapon : factory.weaponsData) {
        hasGun |= weapon.weaponType == WeaponFactory::WeaponType::Gun;
        hasMelee |= weapon.weaponType == WeaponFactory::WeaponType::MeleeWeapon;
    }
    for (const BulletData& bullet : factory.bulletData) hasGrenade |= bullet.bulletType == BulletData::Type::Grenade;
    EXPECT_TRUE(hasGun && hasMelee && hasGrenade) << "guns, melee weapons and grenades to try";
    // A clean log does not prove this: loading gives no warning for a named template that does not
    // exist, so the check has to be asked for separately.
    EXPECT_EQ(factory.MissingTemplates(), std::vector<std::string>{}) << "every template it names is shipped";
}

TEST_F(WeaponFactoryTest, EntriesNamingMissingTemplatesAreListedByField) {
    ScratchDataFolder folder;
    // Pistol is the one template that exists here, which is why weaponGameObject is absent from
    // the expected list while Pellet, Boom and Flash appear in it.
    folder.Write("templates/Pistol.json", R"({"objects": [{"name": "Pistol"}]})");
    folder.Write("Data/WeaponFactory.json", R"({
      "bulletData": [{"bulletGameObject": "Pellet", "explosionOfGrenadeGameObject": "Boom"}],
      "weaponsData": [{"weaponGameObject": "Pistol", "shootingEffectGameObject": "Flash"}],
      "bulletNames": ["Pellet"],
      "weaponNames": ["Pistol"]
    })");
    DataAsset<WeaponFactory> asset("Data/WeaponFactory");
    // The comparison is order-sensitive: bullets come before weapons, and fields follow in order
    // within a record. Fields left out of the JSON, such as collisionEffectGameObject, stay empty
    // and are not reported.
    const std::vector<std::string> expected = {
        "field 'bulletData[0].bulletGameObject': template 'Pellet' does not exist",
        "field 'bulletData[0].explosionOfGrenadeGameObject': template 'Boom' does not exist",
        "field 'weaponsData[0].shootingEffectGameObject': template 'Flash' does not exist",
    };
    EXPECT_EQ(asset.Get().MissingTemplates(), expected);
}

TEST_F(WeaponFactoryTest, RecordsCanBeMadeFromValuesInTheirParameterOrder) {
    // The integers (30, 2, 3) and the floats (0.25, 0.4, 0.1, 0.2) all differ, so two swapped
    // parameters of the same type show up as a mismatch. Exact float comparison works because each
    // value is only stored and compared with the same literal.
    const WeaponData weapon({"Rifle"}, {"Flash"}, 30, true, 0.25f, 2, WeaponFactory::WeaponType::MeleeWeapon, 0.4f, 3, true, true,
                            "WalkerMovement", 0.1f, 0.2f);
    EXPECT_EQ(weapon.weaponGameObject.name, "Rifle");
    EXPECT_EQ(weapon.shootingEffectGameObject.name, "Flash");
    EXPECT_EQ(weapon.defaultBulletQuantity, 30);
    EXPECT_TRUE(weapon.infiniteBullets);
    EXPECT_EQ(weapon.timeToNextShot, 0.25f);
    EXPECT_EQ(weapon.bulletToShoot, 2);
    EXPECT_EQ(weapon.weaponType, WeaponFactory::WeaponType::MeleeWeapon);
    EXPECT_EQ(weapon.attackDuration, 0.4f);
    EXPECT_EQ(weapon.weaponCategory, 3);
    EXPECT_TRUE(weapon.stopMovementWhenAttack);
    EXPECT_TRUE(weapon.iUseACustomMovementScript);
    EXPECT_EQ(weapon.movementScript, "WalkerMovement");
    EXPECT_EQ(weapon.delayTimeBeforeAttack, 0.1f);
    EXPECT_EQ(weapon.delayTimeBeforeShotActivation, 0.2f);
    // Neither this field nor stoppingTime is a constructor parameter, so both must keep their
    // defaults.
    EXPECT_FALSE(weapon.startInWeaponInventory) << "left to the editor";
    EXPECT_EQ(weapon.stoppingTime, 0.0f);

    const BulletData bullet({"Egg"}, {"Splat"}, 6.0f, 9.0f, BulletData::Type::Grenade, 1.5f, BulletData::ActivationMode::WhenItIsInstantiated,
                            {"Boom"});
    EXPECT_EQ(bullet.bulletGameObject.name, "Egg");
    EXPECT_EQ(bullet.collisionEffectGameObject.name, "Splat");
    EXPECT_EQ(bullet.bulletVelocity, 6.0f);
    EXPECT_EQ(bullet.maxDistance, 9.0f);
    EXPECT_EQ(bullet.bulletType, BulletData::Type::Grenade);
    EXPECT_EQ(bullet.countdownToActivateGranade, 1.5f);
    EXPECT_EQ(bullet.activationMode, BulletData::ActivationMode::WhenItIsInstantiated);
    EXPECT_EQ(bullet.explosionOfGrenadeGameObject.name, "Boom");
}

TEST_F(WeaponFactoryTest, InstanceIsTheShippedCatalogueAndAnnouncesItsFirstLoadOnce) {
    DataFolder::SetRoot(testing_support::ShippedDataFolder());
    std::vector<const WeaponFactory*> announced;
    // Registration has to precede the first instance() call, since the announcement is made during
    // that load. The lambda holds a reference to the local vector, so it must be removed before
    // the test ends.
    const auto listening = WeaponFactory::WhenFirstLoaded([&](const WeaponFactory& factory) { announced.push_back(&factory); });
    const WeaponFactory& factory = WeaponFactory::instance();
    EXPECT_EQ(&WeaponFactory::instance(), &factory) << "cached for the game";
    // One element after two instance() calls shows that the second call neither loaded nor
    // announced again, and the pointer shows that listeners receive the shared object itself.
    EXPECT_EQ(announced, std::vector<const WeaponFactory*>{&factory});
    WeaponFactory::StopListening(listening);
    // Names and records are parallel lists matched by position, so their lengths must agree.
    EXPECT_EQ(factory.weaponNames.size(), factory.weaponsData.size());
}

TEST_F(WeaponFactoryTest, BadCatalogueIsOneErrorNamingFileAndFieldAndAnEmptyCatalogue) {
    // A null text means that no file is written, and error is a fragment to be found in the logged
    // line, not the whole line.
    struct Case {
        const char* what;
        const char* text;
        const char* error;
    };
    // Indices in messages count from zero: "Bow" sits in the second weapon, hence weaponsData[1].
    // Keys must match the field's exact spelling, so startWithGunTheFirstTime is rejected because
    // the field is startWithGunTheFirsTime.
    const Case cases[] = {
        {"missing", nullptr, "Data/WeaponFactory.json: cannot be read"},
        {"syntax", "{\"weaponNames\": [\"Pistol\"]", "WeaponFactory.json: syntax error at line 1"},
        {"unknown weapon type", R"({"weaponsData": [{"weaponGameObject": "Pistol"}, {"weaponType": "Bow"}]})",
         "WeaponFactory.json, field 'weaponsData[1].weaponType': unknown value \"Bow\" (one of: Gun, MeleeWeapon)"},
        {"saving type number", R"({"savingTypeOfBullets": 3})", "WeaponFactory.json, field 'savingTypeOfBullets': value 3 names nothing"},
        {"bullet velocity", R"({"bulletData": [{"bulletVelocity": "fast"}]})",
         "WeaponFactory.json, field 'bulletData[0].bulletVelocity': expected a number, got \"fast\""},
        {"misspelt field", R"({"startWithGunTheFirstTime": true})", "WeaponFactory.json, field 'startWithGunTheFirstTime': unknown field"},
        {"template", R"({"weaponsData": [{"weaponGameObject": 3}]})", "field 'weaponsData[0].weaponGameObject': expected a template name"},
    };
    for (const Case& c : cases) {
        // Without this, errors from earlier cases would add up and the count of exactly one would
        // fail from the second case on.
        Log::Clear();
        ScratchDataFolder folder;
        if (c.text) folder.Write("Data/WeaponFactory.json", c.text);
        DataAsset<WeaponFactory> asset("Data/WeaponFactory");
        const WeaponFactory& factory = asset.Get();
        // ASSERT rather than EXPECT, because the next line calls back() on the log, which is
        // undefined when the log is empty.
        ASSERT_EQ(Log::CountOf(LogLevel::Error), 1u) << c.what;
        EXPECT_NE(Log::lines().back().text.find(c.error), std::string::npos) << c.what << ": " << Log::lines().back().text;
        // Loading is all or nothing on an error: in the "Bow" case the first weapon is valid, yet
        // it is dropped as well.
        EXPECT_EQ(factory.weaponCount(), 0) << c.what;
        EXPECT_EQ(factory.weaponCategories, std::vector<std::string>{"Default"}) << c.what;
    }
}

TEST_F(WeaponFactoryTest, InconsistentCatalogueLoadsWithOneWarningPerProblem) {
    ScratchDataFolder folder;
    // Numbers equal to a list's size are the smallest invalid ones: bullet 2 of 2, category 2 of
    // 2, weapon 3 of 3. The third weapon uses bullet 1, the last valid one, and defaults to Gun
    // and category 0, so only its missing template and empty movement script are reported.
    folder.Write("Data/WeaponFactory.json", R"({
      "weaponCategories": ["Default", "Guns"],
      "bulletData": [{"bulletGameObject": "Pellet"}, {"bulletGameObject": "Egg", "bulletType": "Grenade"}],
      "weaponsData": [
        {"weaponGameObject": "Pistol", "bulletToShoot": 2, "weaponCategory": 1},
        {"weaponGameObject": "Knife", "weaponType": "MeleeWeapon", "bulletToShoot": 9, "weaponCategory": 2},
        {"bulletToShoot": 1, "iUseACustomMovementScript": true}
      ],
      "bulletNames": ["Pellet"],
      "weaponNames": ["Pistol", "Knife", "Nothing"],
      "gunToStartByFirstTime": 3,
      "startWithGunTheFirsTime": true
    })");
    DataAsset<WeaponFactory> asset("Data/WeaponFactory");
    // Inconsistencies keep the data, unlike the errors in the previous test, which empty the
    // catalogue.
    EXPECT_EQ(asset.Get().weaponCount(), 3) << "still usable";
    EXPECT_EQ(Log::CountOf(LogLevel::Error), 0u);
    const char* expected[] = {
        "field 'bulletNames': 1 name for 2 bullets",
        "field 'gunToStartByFirstTime': weapon 3 does not exist (3 weapons)",
        "field 'bulletData[1].explosionOfGrenadeGameObject': a grenade needs an explosion template",
        "field 'weaponsData[0].bulletToShoot': bullet 2 does not exist (2 bullets)",
        "field 'weaponsData[1].weaponCategory': category 2 does not exist (2 categories)",
        "field 'weaponsData[2].weaponGameObject': no template",
        "field 'weaponsData[2].movementScript': names no component",
    };
    for (const char* problem : expected) EXPECT_TRUE(Log::Contains(problem)) << problem;
    // Together with the loop this makes the list exact: seven expected texts found and seven
    // warnings in total, so Knife's bullet 9 caused none.
    EXPECT_EQ(Log::CountOf(LogLevel::Warning), std::size(expected)) << "a melee weapon's bullet number is not checked";
}

TEST_F(WeaponFactoryTest, LookupsByNumberAreBoundsChecked) {
    WeaponFactory factory;
    factory.weaponsData.resize(2);
    // One name for two weapons is deliberate: weapon 1 can be fetched while its name cannot, which
    // shows that each lookup is bounded by its own list.
    factory.weaponNames = {"Pistol"};
    factory.bulletData.resize(1);
    factory.bulletNames = {"Pellet"};
    factory.weaponsData[1].defaultBulletQuantity = 7;

    EXPECT_EQ(factory.GetWeapon(1)->defaultBulletQuantity, 7);
    EXPECT_EQ(factory.GetWeaponName(0), "Pistol");
    EXPECT_EQ(factory.GetBulletName(0), "Pellet");
    EXPECT_EQ(factory.GetCategoryName(0), "Default");
    // The noWeapon value gives null silently, whereas other numbers out of range also log an
    // error; callers must handle null in both cases.
    EXPECT_EQ(factory.GetWeapon(WeaponFactory::noWeapon), nullptr);
    EXPECT_EQ(Log::count(), 0u) << "no weapon is not an error";

    struct Case {
        const char* what;
        bool found;
        const char* error;
    };
    // The lookups run while this array is being initialised, so all six errors are already logged
    // when the loop starts. A failed record lookup gives null and a failed name lookup gives an
    // empty string, and both turn found false.
    const Case cases[] = {
        {"weapon past the end", factory.GetWeapon(2) != nullptr, "WeaponFactory: weapon 2 does not exist (2 weapons)"},
        {"negative weapon", factory.GetWeapon(-2) != nullptr, "WeaponFactory: weapon -2 does not exist (2 weapons)"},
        {"bullet", factory.GetBullet(1) != nullptr, "WeaponFactory: bullet 1 does not exist (1 bullet)"},
        {"weapon without a name", !factory.GetWeaponName(1).empty(), "WeaponFactory: weapon name 1 does not exist (1 weapon name)"},
        {"bullet name", !factory.GetBulletName(-1).empty(), "WeaponFactory: bullet name -1 does not exist"},
        {"category", !factory.GetCategoryName(1).empty(), "WeaponFactory: weapon category 1 does not exist (1 weapon category)"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(c.found) << c.what;
        EXPECT_TRUE(Log::Contains(c.error)) << c.what;
    }
    // Weapon 2 was already asked for in the table, so this repeat still returns null but must
    // leave the error count at six.
    EXPECT_EQ(factory.GetWeapon(2), nullptr);
    EXPECT_EQ(Log::CountOf(LogLevel::Error), std::size(cases)) << "the same bad number is reported once";
}

} // namespace
