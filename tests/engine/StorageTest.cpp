#include <sys/wait.h>

#include <csignal>
#include <filesystem>
#include <thread>

#include "engine/audio/DeviceOutput.hpp"
#include "engine/storage/SettingsStore.hpp"
#include "support/Stage.hpp"
#include "toolkit/Figures.hpp"

namespace zv {
namespace {

using StorageTest = StageTest;

TEST_F(StorageTest, SettingsSurviveARestartWithTheirTypes) {
    settings().set("flag", true);
    settings().set("count", -3);
    settings().set("ratio", 1.f);
    settings().store("name", "a \"bride\"\n");

    SettingsStore again;
    again.open(files().writablePath() + "settings.json");
    EXPECT_TRUE(again.getBool("flag"));
    EXPECT_EQ(again.getInt("count"), -3);
    EXPECT_EQ(again.getFloat("ratio"), 1);
    EXPECT_EQ(again.getString("name"), "a \"bride\"\n");
    EXPECT_EQ(again.getInt("name"), 0);
}

TEST_F(StorageTest, ADamagedSettingsFileIsSetAsideAndItsUnlocksAreKept) {
    const std::string damaged = "{\n  \"WatchAd10\": true,\n  \"\x01 junk\n  \"WatchAd9\": true,\n  \"cut\": 12";
    const std::string path = writeFile("other.json", damaged);
    SettingsStore store;
    store.open(path);
    EXPECT_TRUE(store.getBool("WatchAd9") && store.getBool("WatchAd10"));
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(FileService::read(path + ".damaged"), damaged);
    expectError("other.json");
}

TEST_F(StorageTest, AnUnlockThatCannotBeWrittenHoldsAndIsWrittenLater) {
    blockSaving("settings.json");
    EXPECT_FALSE(settings().store("WatchAd9", true));
    EXPECT_TRUE(settings().getBool("WatchAd9"));
    expectError("settings.json");

    std::filesystem::remove(files().writablePath() + "settings.json.new");
    EXPECT_TRUE(settings().flush());
    EXPECT_THAT(FileService::read(files().writablePath() + "settings.json"), testing::HasSubstr("WatchAd9"));
}

TEST(Storage, AKillInTheMiddleOfAWriteLosesNothing) {
    const TemporaryDirectory directory;
    const std::string path = directory.path() + "/settings.json";
    SettingsStore store;
    store.open(path);
    store.set("ballast", std::string(200000, 'x'));
    store.store("WatchAd9", true);

    for (int round = 0; round < 20; ++round) {
        const pid_t writer = fork();
        for (int count = 0; writer == 0; ++count) store.store("count", count);
        std::this_thread::sleep_for(round * 700us);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        store.open(path);
        ASSERT_TRUE(store.getBool("WatchAd9"));
        ASSERT_FALSE(std::filesystem::exists(path + ".damaged"));
    }
}

TEST_F(StorageTest, EveryKindOfBadAssetGivesOneErrorAndNothingElse) {
    struct Kind {
        std::string sound;
        std::function<void(const std::string&)> use;
    };
    const auto picture = [&](const std::string& file) {
        EXPECT_EQ(createSprite(layer, file, {0, 0})->size(), Size(0));
    };
    const auto figure = [&](const std::string& skeleton, const std::string& atlas) {
        SkeletalFigure* made = createSkeletonAnimation(layer, skeleton, atlas, 1, {0, 0}, 0);
        made->setAnimation(1, "Idle", true);
        HideSlot(made, "ring2");
        EXPECT_FALSE(made->boundingBox().hasArea());
    };
    const std::vector<Kind> kinds{
        {"Level.png", picture},
        {"Loading_BG.jpg", picture},
        {"Tap.mp3", [](const std::string& file) { EXPECT_EQ(sound().play(file), 0u); }},
        {"main screen.mp3", [](const std::string& file) { sound().playMusic(file); }},
        {"arial.ttf",
         [&](const std::string& file) { EXPECT_EQ(createLabel(layer, "a", file, 0, 0, 20, {}, 0)->size(), Size(0)); }},
        {"Steam.plist",
         [&](const std::string& file) { EXPECT_FALSE(AddParticle(layer, file, {}, false, true, 0)->isEmitting()); }},
        {"Girl.json", [&](const std::string& file) { figure(file, "Girl.atlas"); }},
        {"Girl.atlas", [&](const std::string& file) { figure("Girl.json", file); }}};

    for (const auto& [name, use] : kinds) {
        const std::string sound = FileService::read(files().pathOf(name));
        std::string garbled = sound;
        for (std::size_t index = 8; index < garbled.size(); index += 3) garbled[index] ^= 0x5A;
        for (const std::string& file :
             {files().writablePath() + "missing " + name, writeFile("empty " + name, ""),
              writeFile("cut " + name, sound.substr(0, sound.size() / 3 + 1)), writeFile("garbled " + name, garbled)}) {
            SCOPED_TRACE(file);
            use(file);
            use(file);
            expectError(file);
        }
    }
    game.wait(0.1s);
    game.draw();
}

TEST_F(StorageTest, NamesAreCaseSensitiveAndAStaleSoundIdStopsNothing) {
    EXPECT_EQ(sound().play(""), 0u);
    EXPECT_EQ(sound().play("tap.MP3"), 0u);
    expectError("tap.MP3");

    const SoundId first = sound().play("Tap.mp3");
    sound().stop(first);
    sound().play("Tap.mp3");
    sound().stop(first);
    EXPECT_TRUE(game.isPlaying("Tap.mp3"));
}

TEST_F(StorageTest, TheSoundDeviceDecodesEverySound) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto device = openSoundDevice();
    const SoundOutput& opened = *device;
    ASSERT_NE(typeid(opened), typeid(SoundOutput));
    SoundPlayer player(std::move(device));
    player.playMusic("main screen.mp3");
    for (const auto& entry : std::filesystem::directory_iterator(Driver::defaultAssets())) {
        if (entry.path().extension() != ".mp3") continue;
        EXPECT_NE(player.play(entry.path()), 0u);
    }
}

}  // namespace
}  // namespace zv
