// The town's sounds as the generated gameplay scene wires them, counted by the headless output:
// each level plays its part of the day's music on the music bus, quieter than the menu's tune;
// the car's door shuts as a driver gets in and out, its tyres squeal under hard braking; each
// place's ambience plays while the camera is there and not elsewhere; music and ambience dip
// while a conversation is shown; the sound and music levels set the buses.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "app/type_registration.h"
#include "platform/core/process.h"
#include "platform/core/scene_object.h"
#include "platform/media/audio_listener.h"
#include "platform/media/headless_audio_sink.h"
#include "platform/media/place_ambience.h"
#include "platform/physics/rigidbody.h"
#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/driving_controls.h"
#include "shell/saved_progress.h"
#include "support/gameplay_town.h"

namespace fd::game {
namespace {

class SoundTown : public test::GameplayTown {
public:
    using GameplayTown::GameplayTown;
    HeadlessAudioSink& sink() { return *HeadlessAudioSink::Of(process()); }
};

TEST(TownSound, EachLevelPlaysItsPartOfTheDaysMusicQuietlyOnTheMusicBus) {
    // By each level's hour: mornings, middays, the evening and the night.
    const char* music[] = {"music_morning",   "music_morning",   "music_afternoon", "music_morning",
                           "music_afternoon", "music_afternoon", "music_evening",   "music_evening",
                           "music_morning",   "music_afternoon"};
    for (int level = 0; level < 10; ++level) {
        SCOPED_TRACE(level);
        SoundTown town(level);
        town.Frames(2);
        const PlayingSound* loop = town.sink().Looping(music[level]);
        ASSERT_NE(loop, nullptr);
        EXPECT_EQ(loop->bus, AudioBus::Music);
        EXPECT_LT(loop->volume, 0.45f) << "quieter than the menu's tune";
        EXPECT_NE(loop->source.find("Level " + std::to_string(level)), std::string::npos);
    }
}

TEST(TownSound, TheCarsDoorShutsAsADriverGetsInAndOutAndItsTyresSquealUnderHardBraking) {
    SoundTown town(1);
    SceneObject& car = town.Object("PlayerCar");
    auto& controller = *car.GetComponent<CarController>();
    DrivingControls& pedals = *controller.controls().Get();
    const int doors = town.sink().Count("door");

    car.GetComponent<Rigidbody>()->SetKinematic(false);
    controller.SetEnabled(true);
    pedals.gameObject().SetActive(true);
    town.Frames(2);
    EXPECT_EQ(town.sink().Count("door"), doors + 1) << "getting in";
    ASSERT_NE(town.sink().Looping("engine"), nullptr);

    car.transform().SetPosition({-60, 0.05f, 60});
    car.transform().SetEulerAngles({0, 90, 0});
    pedals.SetAutoInput({1, 0, 0});
    for (int f = 0; f < 600 && controller.forwardSpeed() < controller.maxSpeed() - 0.01f; ++f) {
        town.Frames(1);
    }
    EXPECT_EQ(town.sink().Count("tyres"), 0) << "no squeal driving straight";
    pedals.SetAutoInput({0, 1, 0});
    town.Frames(30);
    EXPECT_EQ(town.sink().Count("tyres"), 1) << "one squeal per hard stop";

    pedals.gameObject().SetActive(false);
    controller.SetEnabled(false);
    town.Frames(2);
    EXPECT_EQ(town.sink().Count("door"), doors + 2) << "getting out";
    EXPECT_EQ(town.sink().Looping("engine"), nullptr) << "the engine stops";
}

TEST(TownSound, EachPlacesAmbiencePlaysWhileTheCameraIsThere) {
    SoundTown town(1);
    struct Case {
        const char* clip;
        Vec3 inside;
    };
    const Case cases[] = {{"mall_murmur", {-75, 2, 26}},
                          {"park_birds", {72, 2, 180}},
                          {"gym_ambience", {137, 2, -109}}};
    // The camera the player sees through is the ear.
    Vec3 ear;
    ASSERT_TRUE(PlaceAmbience::Ear(town.process(), ear));
    town.Frames(1);
    for (const Case& c : cases) {
        EXPECT_EQ(town.sink().Looping(c.clip), nullptr) << c.clip << " heard from the house";
    }
    SceneObject& camera = town.Object("DrivoCamera");
    camera.SetActive(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        camera.transform().SetPosition(c.inside);
        town.Frames(1);
        const PlayingSound* heard = town.sink().Looping(c.clip);
        ASSERT_NE(heard, nullptr);
        EXPECT_EQ(heard->bus, AudioBus::Ambience);
        EXPECT_GT(heard->volume, 0.5f);
        for (const Case& other : cases) {
            if (&other != &c) {
                EXPECT_EQ(town.sink().Looping(other.clip), nullptr) << other.clip;
            }
        }
    }
}

TEST(TownSound, MusicAndAmbienceDipWhileAConversationIsShownAndTheLevelsSetTheBuses) {
    SoundTown town(1);
    AudioListener& listener = AudioListener::Of(town.process());
    EXPECT_EQ(town.sink().busGains(), (BusGains{1, 1, 1}));

    town.Object("MotherCameraView").SetActive(true);
    const float duck = AudioListener::kDuckGain;
    EXPECT_EQ(town.sink().busGains(), (BusGains{1, duck, duck})) << "the words stand out";
    listener.SetMusicVolume(0.5f);
    listener.SetSoundVolume(0.8f);
    EXPECT_EQ(town.sink().busGains(), (BusGains{0.8f, 0.5f * duck, 0.8f * duck}));

    town.Object("MotherCameraView").SetActive(false);
    EXPECT_EQ(town.sink().busGains(), (BusGains{0.8f, 0.5f, 0.8f}));
    listener.SetMusicVolume(7);
    listener.SetSoundVolume(-1);
    EXPECT_EQ(town.sink().busGains(), (BusGains{0, 1, 0})) << "levels are kept to 0..1";
}

}  // namespace
}  // namespace fd::game
