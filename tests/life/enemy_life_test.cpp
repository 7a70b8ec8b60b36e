/*
 * Checks how EnemyLifeReductor hurts enemies and how EnemyLifeManager counts their life down,
 * shows it and destroys the dead. Touches go through the physics here: a trigger waits at x = -15,
 * is moved onto its target and back, and frames must run before the effect can be read. Each hit
 * lowers currentLife, and the health text, the bar, the state flags and the delayed destruction
 * follow from it. The last test skips the hazard and sets currentLife itself, so it has to call
 * RefreshLife to make the manager act on it.
 */
#include <gtest/gtest.h>

#include "enemies/ai_enemy_movement.h"
#include "enemies/enemy.h"
#include "life/enemy_life_manager.h"
#include "life/enemy_life_reductor.h"
#include "platform/core/engine.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "support/combat_test.h"

namespace {

using EnemyHurtMode = EnemyLifeReductor::ActivatorOfAction;
using TarnEnumerations::EnemyStatesEnum;
using testing_support::CombatTest;

class EnemyLifeTest : public CombatTest {
protected:
    EnemyLifeTest() { AddGround(-20.0f, 20.0f); }

    /// A trigger far from everything that hurts "Enemy" objects it is moved onto.
    EnemyLifeReductor& AddHazard(EnemyHurtMode mode, float healthToReduce) {
        platform::GameObject& hazard = AddObject("Hazard");
        hazard.transform().setPosition({-15.0f, 3.0f, 0.0f});
        // Kinematic, so the hazard stays where a test puts it instead of falling to the ground.
        hazard.AddComponent<platform::Rigidbody2D>().setIsKinematic(true);
        auto& box = hazard.AddComponent<platform::BoxCollider2D>();
        box.setIsTrigger(true);
        box.setSize({1.5f, 1.5f});
        auto& reductor = hazard.AddComponent<EnemyLifeReductor>();
        reductor.actionActivator = mode;
        reductor.healthToReduce = healthToReduce;
        reductor.tagsThatActivatesTheAction = {"Enemy"};
        return reductor;
    }

    /// Moves the hazard onto `enemy` for a few frames and away again: one touch.
    void Touch(EnemyLifeReductor& hazard, const platform::GameObject& enemy) {
        hazard.transform().setPosition(Position(enemy));
        // Four frames of 1/60 s cover at least three physics steps of 1/50 s, enough for the
        // overlap to be seen. The same wait after moving away lets the overlap end, so that the
        // next touch counts as a new entry.
        RunFrames(4);
        hazard.transform().setPosition({-15.0f, 3.0f, 0.0f});
        RunFrames(4);
    }

    /// An enemy with a health text and a bar under a container, hidden until the first hit.
    EnemyLifeManager& AddEnemyWithDisplay(float health) {
        return AddEnemy("Beetle", 0.0f, health, [](platform::GameObject& enemy) {
            auto& display = platform::GameObject::Create("UIOfLifeOfMonster", &enemy.transform());
            auto& bar = platform::GameObject::Create("Bar", &display.transform());
            auto& fill = platform::GameObject::Create("Fill", &bar.transform());
            auto& text = platform::GameObject::Create("Text", &display.transform());
            // The manager is already on the enemy when this callback runs, so it is fetched and
            // not added.
            auto& life = *enemy.GetComponent<EnemyLifeManager>();
            life.showUIOfHealth = true;
            life.uIHealthContainer = &display;
            life.useHealthFilling = true;
            life.healthFiller = &fill.AddComponent<platform::Image>();
            life.showCurrentDivTotal = true;
            life.healthPointsText = &text.AddComponent<platform::Text>();
            life.timeToDestroyObjWhenDie = 0.5f;
        });
    }
};

TEST_F(EnemyLifeTest, HitsCountDownTheDisplayAndTheFourthKills) {
    EnemyLifeManager& life = AddEnemyWithDisplay(10.0f);
    EnemyLifeReductor& hazard = AddHazard(EnemyHurtMode::OnTriggerEnter2D, 3.0f);
    platform::GameObject& enemy = life.gameObject();
    // The handle turns false once the object is destroyed, so it can still be asked when the enemy
    // and life references are no longer valid.
    const platform::Handle<platform::GameObject> alive(&enemy);
    RunFrames(1);
    EXPECT_FALSE(life.uIHealthContainer->activeSelf()) << "hidden until the first hit";
    // Each touch takes 3 from 10, giving 7, 4 and 1. The fourth goes from 1 to -2, and currentLife
    // keeps that negative value while the text does not show it.
    for (const char* shown : {"7/10", "4/10", "1/10"}) {
        Touch(hazard, enemy);
        EXPECT_EQ(life.healthPointsText->text, shown);
        EXPECT_TRUE(life.uIHealthContainer->activeSelf());
    }
    EXPECT_NEAR(life.healthFiller->fillAmount, 0.1f, 1e-5f);
    Touch(hazard, enemy);
    EXPECT_FLOAT_EQ(life.currentLife, -2.0f);
    EXPECT_TRUE(enemy.GetComponent<Enemy>()->GetStateValue(EnemyStatesEnum::EnemyDie));
    EXPECT_EQ(life.healthPointsText->text, "1/10") << "the display keeps the last value that was not below 0";
    EXPECT_FALSE(life.uIHealthContainer->activeSelf()) << "hidden at death";
    RunFrames(30);
    EXPECT_FALSE(alive) << "gone half a second after its death";
}

TEST_F(EnemyLifeTest, AHitRaisesTheHurtFlagForATenthOfASecond) {
    EnemyLifeManager& life = AddEnemy("Beetle", 0.0f, 10.0f);
    EnemyLifeReductor& hazard = AddHazard(EnemyHurtMode::OnTriggerEnter2D, 1.0f);
    const Enemy& states = *life.GetComponent<Enemy>();
    // The hazard is left on the enemy. Entering counts once, so there is a single hit, and the
    // flag has to come down by its own clock and not because the contact ended.
    hazard.transform().setPosition(Position(life.gameObject()));
    int raisedFrames = 0;
    for (int frame = 0; frame < 20; ++frame) {
        RunFrames(1);
        raisedFrames += states.GetStateValue(EnemyStatesEnum::EnemyLoseHealthPoint) ? 1 : 0;
    }
    // A tenth of a second is 6 frames of 1/60 s. The range from 5 to 8 leaves room for where the
    // physics step of the hit falls between frames.
    EXPECT_GE(raisedFrames, 5);
    EXPECT_LE(raisedFrames, 8) << "lowered again, so the next hit shows too";
    EXPECT_FALSE(states.GetStateValue(EnemyStatesEnum::EnemyLoseHealthPoint));
}

TEST_F(EnemyLifeTest, AllHealthAtOnceAndStayDrains) {
    struct Case {
        const char* what;
        EnemyHurtMode mode;
        bool reduceAll;
        float health;
        int frames;
        bool dies;
    };
    // Frames of 1/60 s over physics steps of 1/50 s: a little more than the time the drain needs.
    const Case cases[] = {
        {"all at once", EnemyHurtMode::OnTriggerEnter2D, true, 50.0f, 3, true},
        {"4 per second for half a second", EnemyHurtMode::OnTriggerStay2D, false, 2.0f, 32, true},
        {"4 per second for a third of a second", EnemyHurtMode::OnTriggerStay2D, false, 2.0f, 20, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EnemyLifeManager& life = AddEnemy("Beetle", 0.0f, c.health);
        // Longer than any case runs, so a dead enemy is still there when isDead() is read and when
        // it is destroyed by hand below.
        life.timeToDestroyObjWhenDie = 10.0f;
        EnemyLifeReductor& hazard = AddHazard(c.mode, 4.0f);
        hazard.reduceAllHealth = c.reduceAll;
        RunFrames(1);
        hazard.transform().setPosition(Position(life.gameObject()));
        RunFrames(1);
        RunFrames(c.frames);
        EXPECT_EQ(life.isDead(), c.dies) << life.currentLife;
        engine->DestroyImmediate(hazard.gameObject());
        engine->DestroyImmediate(life.gameObject());
    }
}

TEST_F(EnemyLifeTest, ASpecificEnemyIsHurtWhereverItIsAndNothingHappensWhenItIsGoneOrNoEnemy) {
    EnemyLifeManager& far = AddEnemy("Far", 12.0f, 5.0f);
    EnemyLifeReductor& button = AddHazard(EnemyHurtMode::OnTriggerEnter2D, 2.0f);
    // The hazard works as a remote button: the player's tag sets it off at x = -15, but the damage
    // goes to the enemy at x = 12, which never touches it. 5 - 2 leaves 3.
    button.specificEnemy = true;
    button.enemy = &far.gameObject();
    button.tagsThatActivatesTheAction = {"Player"};
    AddArmedPlayer(-8.0f, -1);
    Touch(button, *player);
    EXPECT_FLOAT_EQ(far.currentLife, 3.0f);

    // A life manager without a state table is no enemy: nothing happens.
    engine->DestroyImmediate(*far.GetComponent<Enemy>());
    Touch(button, *player);
    EXPECT_FLOAT_EQ(far.currentLife, 3.0f);
    engine->DestroyImmediate(far.gameObject());
    // The button still names the destroyed enemy, so this touch passes if it runs through without
    // using that object. The reference far may not be read any more, which is why no value is
    // checked.
    Touch(button, *player);
    SUCCEED() << "a destroyed enemy is not touched";
}

TEST_F(EnemyLifeTest, AZeroHealthBarIsEmptyNotUndefined) {
    EnemyLifeManager& life = AddEnemyWithDisplay(0.0f);
    // The fill is current over total health, here 0 / 0, which in floats gives NaN. NaN equals
    // nothing, so this exact comparison would catch it.
    EXPECT_EQ(life.healthFiller->fillAmount, 0.0f);
    EXPECT_TRUE(life.isDead());
}

TEST_F(EnemyLifeTest, ADyingEnemyStopsAndIsDestroyedOnceAfterTheFirstDeath) {
    AIEnemyMovement& walker = AddWalker("Walker", 0.0f, [](AIEnemyMovement&) {});
    auto& life = *walker.GetComponent<EnemyLifeManager>();
    life.timeToDestroyObjWhenDie = 0.5f;
    const platform::Handle<platform::GameObject> alive(&walker.gameObject());
    RunFrames(10);
    life.currentLife = 0.0f;
    life.RefreshLife();
    EXPECT_FALSE(walker.enabled()) << "the dead do not walk";
    RunFrames(15);
    // This second refresh comes 15 frames, a quarter of a second, after the death. With 16 more
    // frames the total is 31, just over the half second counted from the first refresh. Had the
    // delay been started again, the enemy would live until about 0.75 s and the last check would
    // fail.
    life.RefreshLife();
    RunFrames(16);
    EXPECT_FALSE(alive) << "a later refresh does not put the destruction off";
}

} // namespace
