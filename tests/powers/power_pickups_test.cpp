#include <gtest/gtest.h>

#include "core/player.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "powers/aleatory_power.h"
#include "powers/button_activator_of_power.h"
#include "powers/caller_of_powers.h"
#include "powers/object_mangnet_power.h"
#include "powers/show_quantity_of_power.h"
#include "powers_fixture.h"

namespace {

using namespace powers_testing;

class PowerPickupsTest : public PowersTest {
protected:
    /// A trigger zone of `size` at `x`, level with the player (who stands at the origin).
    platform::GameObject& Zone(const std::string& name, float x, float size = 1.0f) {
        auto& zone = AddObject(name);
        zone.transform().setPosition({x, 0.0f, 0.0f});
        auto& collider = zone.AddComponent<platform::BoxCollider2D>();
        collider.setSize({size, size});
        collider.setIsTrigger(true);
        return zone;
    }
    void Step(int frames = 2) { RunFrames(frames, 0.02f); }
};

TEST_F(PowerPickupsTest, APickupToBeDestroyedGrantsOnceThoughPlayerAndMountTouchItDuringItsDelay) {
    auto& mount = AddObject("Slime", "Mount");
    mount.AddComponent<platform::Rigidbody2D>();
    mount.AddComponent<platform::BoxCollider2D>();
    auto& pickup = Zone("Charge", 0.0f).AddComponent<CallerOfPowers>();
    pickup.power = PowersEnum::Jetpack;
    pickup.amountToUpdate = 1;
    pickup.destroyWhenItsObtained = true;
    pickup.delayToDestroy = 1.0f;
    // Two frames take 0.04 s, far less than the 1 s delay. The player and the mount both overlap
    // the pickup in that time, so a stock of 2 would mean that the second touch was granted too.
    Step();
    EXPECT_EQ(PowerStats::GetQuantityOfPower(PowersEnum::Jetpack), 1);
    EXPECT_FALSE(pickup.gameObject().isDestroyed()) << "still there during its delay";
}

TEST_F(PowerPickupsTest, APickupThatStaysGrantsAtEveryNewTouch) {
    auto& pickup = Zone("Shield", 0.0f).AddComponent<CallerOfPowers>();
    pickup.power = PowersEnum::ProtectorShield;
    pickup.activatePower = true;
    pickup.useTimerToDisable = true;
    pickup.amountToUpdate = 1;
    Step();
    EXPECT_TRUE(Using(PowersEnum::ProtectorShield));
    EXPECT_TRUE(powers->CountdownRuns(PowersEnum::ProtectorShield));
    // The overlap in Step gave the first charge and this touch gives the second; the touch by an
    // enemy below gives none, hence 2.
    pickup.Touched("Player");
    pickup.Touched("Enemy");
    EXPECT_EQ(PowerStats::GetQuantityOfPower(PowersEnum::ProtectorShield), 2);
}

TEST_F(PowerPickupsTest, ARandomPickupDrawsEachEntryAboutEquallyAndShowsTheDrawnEntrysObject) {
    auto& shieldSign = AddObject("ShieldSign");
    auto& killerSign = AddObject("KillerSign");
    shieldSign.SetActive(false);
    killerSign.SetActive(false);
    auto& pickup = AddObject("Mystery").AddComponent<AleatoryPower>();
    pickup.powers = {{PowersEnum::ProtectorShield, &shieldSign}, {PowersEnum::KillerShield, &killerSign}};
    pickup.amountToUpdate = 1;
    constexpr int draws = 400;
    for (int i = 0; i < draws; ++i) pickup.Touched("Player");
    const int shields = PowerStats::GetQuantityOfPower(PowersEnum::ProtectorShield);
    // Each touch gives exactly one charge to one of the two powers, so the stocks add up to the
    // number of draws.
    EXPECT_EQ(shields + PowerStats::GetQuantityOfPower(PowersEnum::KillerShield), draws);
    // The expected share is 200 with a tolerance of 40. For 400 even draws the standard deviation
    // is 10, so a fair draw very rarely falls outside.
    EXPECT_NEAR(shields, draws / 2, draws / 10);
    EXPECT_TRUE(shieldSign.activeSelf());
    EXPECT_TRUE(killerSign.activeSelf());
}

TEST_F(PowerPickupsTest, ARandomPickupIgnoresAMountNobodyRidesAndGivesNothingFromAnEmptyList) {
    auto& pickup = AddObject("Mystery").AddComponent<AleatoryPower>();
    pickup.powers = {{PowersEnum::Jetpack, nullptr}};
    pickup.amountToUpdate = 1;
    // No ride has been started in this test, so the mount's touch does not count as the player's.
    pickup.Touched("Mount");
    EXPECT_EQ(PowerStats::GetQuantityOfPower(PowersEnum::Jetpack), 0);
    pickup.powers.clear();
    // The test compares against this count, so errors logged earlier do not matter; the two
    // touches together may add only one.
    const size_t errors = platform::Log::CountOf(platform::LogLevel::Error);
    pickup.Touched("Player");
    pickup.Touched("Player");
    EXPECT_EQ(platform::Log::CountOf(platform::LogLevel::Error), errors + 1);
    EXPECT_EQ(PowerStats::GetQuantityOfPower(PowersEnum::Jetpack), 0);
}

TEST_F(PowerPickupsTest, ThePowerButtonSpendsAChargeGreysOutWhileThePowerRunsAndDoesNothingWithoutCharges) {
    auto& buttonObject = AddObject("FlyButton");
    auto& button = buttonObject.AddComponent<platform::Button>();
    buttonObject.AddComponent<ButtonActivatorOfPower>();
    PowerStats::AddQuantityOfPower(PowersEnum::FlyingPower, 1);
    RunFrames(1);
    button.onClick.Invoke();
    RunFrames(1);
    EXPECT_TRUE(Using(PowersEnum::FlyingPower));
    EXPECT_EQ(PowerStats::GetQuantityOfPower(PowersEnum::FlyingPower), 0);
    EXPECT_FALSE(button.interactable());
    RunFrames(21, 0.1f);
    EXPECT_FALSE(Using(PowersEnum::FlyingPower));
    EXPECT_TRUE(button.interactable());
    button.onClick.Invoke();
    EXPECT_FALSE(Using(PowersEnum::FlyingPower));
    EXPECT_EQ(PowerStats::GetQuantityOfPower(PowersEnum::FlyingPower), 0);
}

TEST_F(PowerPickupsTest, TheMagnetPullsInItsTagsAndFinishesACoinItStartedAfterThePowerEnds) {
    powers->tagsToAttract = {"Coin"};
    // The zone is 6 wide around x = 10 and so reaches from 7 to 13. The coin at 12.5 and the rock
    // at 8 both lie inside, and only their tags tell them apart.
    auto& zone = Zone("Magnet", 10.0f, 6.0f).AddComponent<ObjectMangnetPower>();
    auto& coin = AddObject("Coin", "Coin");
    coin.transform().setPosition({12.5f, 0.0f, 0.0f});
    coin.AddComponent<platform::Rigidbody2D>();
    coin.AddComponent<platform::BoxCollider2D>().setSize({0.5f, 0.5f});
    auto& rock = AddObject("Rock", "Untagged");
    rock.transform().setPosition({8.0f, 0.0f, 0.0f});
    rock.AddComponent<platform::Rigidbody2D>();
    rock.AddComponent<platform::BoxCollider2D>().setSize({0.5f, 0.5f});
    Step();
    EXPECT_TRUE(zone.objsToAttract.empty()) << "nothing is pulled while the magnet is off";
    Grant(PowersEnum::ObjectMagnet);
    // One frame is enough to catch the coin but moves it at most 0.4 units, so it is still on its
    // way when the power is switched off.
    Step(1);
    ASSERT_EQ(zone.objsToAttract.size(), 1u);
    powers->CallPower(PowersEnum::ObjectMagnet, false, false, false, 0);
    // The handle turns false once the object is destroyed, whereas the reference `coin` must not
    // be used after that.
    const platform::Handle<platform::GameObject> pulled = &coin;
    // These frames cover 0.4 s, or 8 units at that speed: enough for the 2.5 units to the zone's
    // centre, but not for the 12.5 to the player.
    RunFrames(20, 0.02f);
    EXPECT_FALSE(pulled) << "pulled in at 20 units a second and destroyed on arrival";
    EXPECT_FLOAT_EQ(rock.transform().position().x, 8.0f);
}

TEST_F(PowerPickupsTest, AMagnetZoneTakesTheTagsOfTheNewestPlayersPowers) {
    powers->tagsToAttract = {"Coin"};
    auto& zone = AddObject("Magnet").AddComponent<ObjectMangnetPower>();
    RunFrames(1);
    EXPECT_EQ(zone.tagsToAtract, std::vector<std::string>{"Coin"});
    auto& next = AddObject("Hero2", "Player");
    next.AddComponent<PlayerPowers>().tagsToAttract = {"Gem"};
    next.AddComponent<Player>();
    RunFrames(1);
    // The flag is set directly because the new player's powers never receive a call here.
    PlayerPowers::objectMangetActivated = true;
    auto& gem = AddObject("Gem", "Gem");
    gem.transform().setPosition({0.2f, 0.0f, 0.0f});
    gem.AddComponent<platform::Rigidbody2D>();
    gem.AddComponent<platform::BoxCollider2D>();
    // The collider comes last, so the gem is first touched when the newer player is already there
    // and the zone must hold the new tags.
    zone.gameObject().AddComponent<platform::BoxCollider2D>().setIsTrigger(true);
    Step();
    EXPECT_EQ(zone.tagsToAtract, std::vector<std::string>{"Gem"});
}

TEST_F(PowerPickupsTest, AStockDisplayRefreshesAgainEachTimeItIsShown) {
    auto& display = AddObject("JetpackStock");
    auto& text = display.AddComponent<platform::Text>();
    display.AddComponent<ShowQuantityOfPower>().powerToShowQuantity = PowersEnum::Jetpack;
    RunFrames(1);
    EXPECT_EQ(text.text, " 0");
    PowerStats::AddQuantityOfPower(PowersEnum::Jetpack, 2);
    // Twenty frames make 0.4 s, just over the refresh interval of a third of a second.
    RunFrames(20, 0.02f);
    EXPECT_EQ(text.text, " 2");
    display.SetActive(false);
    PowerStats::AddQuantityOfPower(PowersEnum::Jetpack, 3);
    display.SetActive(true);
    // No frame has run since the display was shown, so the text can only come from the activation
    // itself.
    EXPECT_EQ(text.text, " 5") << "at once";
    // Another interval passes before the stock changes, so the 6 below proves that the periodic
    // refresh resumed after the display was hidden.
    RunFrames(20, 0.02f);
    PowerStats::AddQuantityOfPower(PowersEnum::Jetpack, 1);
    RunFrames(20, 0.02f);
    EXPECT_EQ(text.text, " 6") << "and again every third of a second";
}

} // namespace
