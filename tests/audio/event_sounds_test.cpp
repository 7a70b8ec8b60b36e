#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "audio/enemy_sounds_manager.h"
#include "audio/player_sounds_manager.h"
#include "audio/sound_on_trigger.h"
#include "catalogues/weapon_factory.h"
#include "core/player_states.h"
#include "enemies/enemy.h"
#include "persistence/weapon_inventory.h"
#include "platform/audio/audio_clips.h"
#include "platform/audio/audio_module.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/silent_audio_backend.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody2d.h"
#include "support/combat_test.h"

namespace {

using TarnEnumerations::EnemyStatesEnum;
using TarnEnumerations::PlayerStatesEnum;
using platform::AudioSource;
using platform::GameObject;

/// A level with silent, recording sound and two clips, "beep" and "tone".
class EventSoundsTest : public testing_support::CombatTest {
protected:
    EventSoundsTest() {
        platform::AudioClips::Clear();
        auto backend = std::make_unique<platform::SilentAudioBackend>();
        // The pointer is taken before the backend is moved into the module, which owns it from
        // then on. It is for reading records and is valid only while the engine keeps that module.
        silent = backend.get();
        engine->AddModule(std::make_unique<platform::AudioModule>(std::move(backend)));
        std::ifstream beep(testing_support::FixturePath("sounds/beep.wav"), std::ios::binary);
        const std::string wav(std::istreambuf_iterator<char>(beep), {});
        WriteData("sounds/beep.wav", wav);
        // Both clips hold the same bytes; only their names tell them apart in the records.
        WriteData("sounds/tone.wav", wav);
    }

    AudioSource& Source(const std::string& name) {
        GameObject& object = AddObject(name);
        // The object is inactive while the source is added, so playOnAwake is already false when
        // activation wakes it and no stray record appears.
        object.SetActive(false);
        auto& source = object.AddComponent<AudioSource>();
        source.playOnAwake = false;
        object.SetActive(true);
        return source;
    }
    /// The records as "kind clip@source".
    std::vector<std::string> Played() const {
        std::vector<std::string> played;
        // A looped start reads "play beep@Voice", a single shot "play one shot tone@Voice".
        for (const auto& record : silent->records()) played.push_back(std::string(platform::toString(record.kind)) + " " + record.clip + "@" + record.source);
        return played;
    }
    static platform::AudioClipPtr Clip(const char* name) { return platform::AudioClips::Load(name); }

    platform::SilentAudioBackend* silent = nullptr;
};

TEST_F(EventSoundsTest, APlayerEntryPlaysOncePerRunOfItsConditionsAndALoopStopsOnlyItsOwnClip) {
    AudioSource& voice = Source("Voice");
    GameObject& hero = AddObject("Hero", "Player");
    auto& sounds = hero.AddComponent<PlayerSoundsManager>();
    // The lists are read side by side: entry 0 is source 0, condition set 0, clip 0 and loop flag
    // 0. Both entries share one voice, so a stop meant for one could hit the other.
    sounds.audioSource = {&voice, &voice};
    sounds.conditionsOfStates = {{{PlayerStatesEnum::PlayerIsGrounded, PlayerStatesEnum::PlayerIsMovingInXAxis}, {true, true}},
                                 {{PlayerStatesEnum::PlayerLoseHealthPoint}, {true}}};
    sounds.audioClip = {Clip("beep"), Clip("tone")};
    sounds.playLikeLoop = {true, false};

    SetState(PlayerStatesEnum::PlayerIsGrounded, true);
    SetState(PlayerStatesEnum::PlayerIsMovingInXAxis, true);
    // The conditions hold for three frames but give one record, since an entry plays when its
    // conditions become true and not on every frame they stay so.
    RunFrames(3);
    SetState(PlayerStatesEnum::PlayerLoseHealthPoint, true);
    RunFrames(3);
    // One of the two conditions failing is enough to end the loop. The single shot gets no stop
    // record.
    SetState(PlayerStatesEnum::PlayerIsMovingInXAxis, false);
    RunFrames(3);
    EXPECT_EQ(Played(), (std::vector<std::string>{"play beep@Voice", "play one shot tone@Voice", "stop beep@Voice"}));

    silent->ClearRecords();
    // The loop's conditions are still false while its old source plays another clip. Stopping the
    // source on each such frame would add "stop tone@Voice".
    voice.clip = Clip("tone");
    voice.Play();
    RunFrames(3);
    EXPECT_EQ(Played(), (std::vector<std::string>{"play tone@Voice"})) << "the stopped loop leaves another clip alone";
}

// A one-shot whose conditions already hold when the level starts (grounded, for the landing)
// waits for them to fall and rise again; a loop that holds from the start plays at once.
TEST_F(EventSoundsTest, AOneShotTrueFromTheStartWaitsForItsConditionsToRiseAgain) {
    AudioSource& voice = Source("Voice");
    SetState(PlayerStatesEnum::PlayerIsGrounded, true);
    SetState(PlayerStatesEnum::PlayerIsMovingInXAxis, true);
    GameObject& hero = AddObject("Hero", "Player");
    auto& sounds = hero.AddComponent<PlayerSoundsManager>();
    sounds.audioSource = {&voice, &voice};
    sounds.conditionsOfStates = {{{PlayerStatesEnum::PlayerIsGrounded}, {true}}, {{PlayerStatesEnum::PlayerIsMovingInXAxis}, {true}}};
    sounds.audioClip = {Clip("tone"), Clip("beep")};
    sounds.playLikeLoop = {false, true};
    RunFrames(3);
    EXPECT_EQ(Played(), (std::vector<std::string>{"play beep@Voice"})) << "no landing at the start";
    silent->ClearRecords();
    SetState(PlayerStatesEnum::PlayerIsGrounded, false);
    RunFrames(2);
    SetState(PlayerStatesEnum::PlayerIsGrounded, true);
    RunFrames(2);
    EXPECT_EQ(Played(), (std::vector<std::string>{"play one shot tone@Voice"})) << "a landing after the jump";
}

// An entry gated by a control plays at each press while its conditions hold, once per press.
TEST_F(EventSoundsTest, AControlGatedEntryPlaysOncePerPressWhileItsConditionsHold) {
    AudioSource& voice = Source("Voice");
    GameObject& hero = AddObject("Hero", "Player");
    auto& sounds = hero.AddComponent<PlayerSoundsManager>();
    sounds.audioSource = {&voice};
    sounds.conditionsOfStates = {{{PlayerStatesEnum::PlayerIsGrounded}, {true}}};
    sounds.useInputControl = {true};
    sounds.inputControl = {Fire};
    sounds.audioClip = {Clip("tone")};
    const auto press = [&](int frames) {
        Press(Fire);
        RunFrames(frames);
        Release(Fire);
        RunFrames(2);
    };
    SetState(PlayerStatesEnum::PlayerIsGrounded, true);
    RunFrames(3);
    EXPECT_TRUE(Played().empty()) << "no press, no sound";
    press(5);
    press(1);
    EXPECT_EQ(Played(), (std::vector<std::string>{"play one shot tone@Voice", "play one shot tone@Voice"})) << "a held press plays once";
    silent->ClearRecords();
    SetState(PlayerStatesEnum::PlayerIsGrounded, false);
    press(1);
    EXPECT_TRUE(Played().empty()) << "in the air";
}

TEST_F(EventSoundsTest, AnAttackConditionNeedsAWeaponInUseAndShortListsCountAsNoSound) {
    AudioSource& voice = Source("Voice");
    GameObject& hero = AddObject("Hero", "Player");
    auto& sounds = hero.AddComponent<PlayerSoundsManager>();
    sounds.audioSource = {&voice, &voice};
    // One condition set against two sources and two clips: the second entry is incomplete and must
    // stay silent.
    sounds.conditionsOfStates = {{{PlayerStatesEnum::PlayerAttackWithWeapon}, {true}}};
    sounds.audioClip = {Clip("beep"), Clip("tone")};

    // Neither number is a weapon in use, though every attack category is switched on below, so the
    // weapon number alone keeps the entry quiet.
    const int weapons[] = {-1, 99};
    for (int weapon : weapons) {
        TarnSavedData::WeaponInventory::Weapons::SetWeaponThatIsUsing(weapon);
        for (int category = 0; category < WeaponFactory::instance().categoryCount(); ++category)
            PlayerStates::SetAttackCategoryStateValue(category, true);
        RunFrames(2);
    }
    EXPECT_TRUE(Played().empty());
    // The category states are still on from the loop, so choosing the weapon is all that is needed
    // for the sound.
    TarnSavedData::WeaponInventory::Weapons::SetWeaponThatIsUsing(Gun);
    RunFrames(2);
    EXPECT_EQ(Played(), (std::vector<std::string>{"play one shot beep@Voice"}));
}

TEST_F(EventSoundsTest, AnEnemyEntryFollowsItsStatesAndAMissingEnemyIsOneError) {
    AudioSource& voice = Source("Voice");
    GameObject& beetle = AddObject("Beetle");
    auto& states = beetle.AddComponent<Enemy>();
    auto& sounds = beetle.AddComponent<EnemySoundsManager>();
    sounds.audioSource = {&voice};
    sounds.conditionsOfStates = {{{EnemyStatesEnum::EnemyDie}, {true}}};
    sounds.audioClip = {Clip("beep")};
    RunFrames(2);
    states.SetStateValue(EnemyStatesEnum::EnemyDie, true);
    RunFrames(2);
    EXPECT_EQ(Played(), (std::vector<std::string>{"play one shot beep@Voice"}));

    // The missing Enemy lasts for five frames yet must be logged once, not once a frame.
    AddObject("Statue").AddComponent<EnemySoundsManager>().audioClip = {Clip("beep")};
    RunFrames(5);
    ASSERT_EQ(platform::Log::CountOf(platform::LogLevel::Error), 1u);
    EXPECT_TRUE(platform::Log::Contains("EnemySoundsManager on 'Statue': the object has no Enemy"));
}

TEST_F(EventSoundsTest, ATriggerSoundPlaysForItsTagsThroughTheEngineAndAMissingObjectIsAnError) {
    world.setGravity({0.0f, 0.0f});
    Source("Effects");
    GameObject& heart = AddObject("Heart");
    // Kept inactive until its fields are set, so the lookup by name on activation sees "Effects".
    heart.SetActive(false);
    heart.AddComponent<platform::BoxCollider2D>().setIsTrigger(true);
    auto& sound = heart.AddComponent<SoundOnTrigger>();
    sound.findAudioSourceWithName = true;
    sound.objectWithAudioSource = "Effects";
    sound.clipToPlay = Clip("tone");
    sound.tagsThatCanActivateTheClip = {"Player"};
    heart.SetActive(true);

    // The enemy goes first and stays in place; the single record expected afterwards shows that
    // its entry made no sound.
    for (const char* tag : {"Enemy", "Player"}) {
        GameObject& visitor = AddObject(std::string(tag) + " visitor", tag);
        // Each visitor spends a frame at a distance and is then moved in, so that physics reports
        // a real entry.
        visitor.transform().setPosition({0.0f, 3.0f, 0.0f});
        visitor.AddComponent<platform::Rigidbody2D>().setGravityScale(0.0f);
        visitor.AddComponent<platform::BoxCollider2D>().setSize({0.5f, 0.5f});
        RunFrames(1);
        visitor.transform().setPosition({0.0f, 0.0f, 0.0f});
        RunFrames(2);
    }
    EXPECT_EQ(Played(), (std::vector<std::string>{"play one shot tone@Effects"}));

    GameObject& lost = AddObject("Lost");
    lost.SetActive(false);
    auto& orphan = lost.AddComponent<SoundOnTrigger>();
    orphan.findAudioSourceWithName = true;
    // No object has this name, so activation has to end in the logged error.
    orphan.objectWithAudioSource = "Nowhere";
    lost.SetActive(true);
    RunFrames(1);
    EXPECT_TRUE(platform::Log::Contains("The component SoundOnTrigger cannot find the object Nowhere"));
}

} // namespace
