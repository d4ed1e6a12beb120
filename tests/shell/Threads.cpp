// Built on its own, so that the thread sanitizer's build needs none of the levels.

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <thread>

#include "engine/Engine.hpp"
#include "engine/audio/DeviceOutput.hpp"
#include "engine/graphics/OffscreenContext.hpp"
#include "engine/storage/FileService.hpp"
#include "engine/storage/SettingsStore.hpp"
#include "shell/GameApplication.hpp"
#include "shell/LevelScreen.hpp"
#include "shell/host/AndroidJNI.hpp"
#include "shell/host/demoClass.hpp"

namespace zv {
namespace {

// The arguments change with the round, so that frames meet differing values. The names run from 4
// to 93 characters, which covers strings kept in place as well as ones on the heap.
void callEveryEntryPoint(int round) {
    using namespace AndroidJNI;
    const std::string text = std::string(round % 90, 'x') + ".png";
    getMorePath(text);
    isMoreAppShowFromService(round % 2 == 0);
    isshowFullAdAtLevelScreenFromService(round % 3 == 0);
    PauseView();
    ResumeView();
    FullAdClosedCallback(true);
    getMoreAppImgPath({text}, {text});
    getMoreAppBtnImgPath({text}, {});
    getMoreAppExtras({round, round});
    getReward(round);
    videoFailCallback();
    InternetFalseCallback();
    InternetTrueCallback();
    ScaleMyView("4");
}

TEST(Threads, TheHostMayCallFromItsOwnThreadWhileFramesRun) {
    // Has to be set before the context is created, as Mesa may read it then.
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
    const std::string data = testing::TempDir() + "zorvanelle-threads-" + std::to_string(getpid());
    GameApplication application({});
    const OffscreenContext context(64, 64, application.graphicsAttributes());
    Engine engine({64, 64, ZORVANELLE_ASSET_DIR, data, std::make_unique<SoundOutput>(), seededRandomSource(1)});

    std::atomic<int> rounds = 0;
    // Starts before the launch, so calls can arrive while the game is still being set up. Being
    // declared last, the thread is stopped and joined before the engine goes, even when an
    // exception ends the test.
    std::jthread host([&](const std::stop_token& stop) {
        while (!stop.stop_requested()) callEveryEntryPoint(rounds++);
    });
    engine.launch(application);
    // Goes on until both 600 frames and 1000 rounds are done, however unevenly the two threads are
    // scheduled.
    for (int frame = 0; frame < 600 || rounds < 1000; ++frame) {
        if (frame == 300) display().replaceScreen(LevelScreen::createScene());
        if (frame % 50 == 0) demoClass::showVideoAd(frame < 200 ? "WatchAd9" : "WatchAd10");
        display().advance(kFrameTime);
    }
    // The counter rises before a round's calls begin, so one step more would only show that a
    // round had started. Two steps show that a whole round, with its getReward, has run since the
    // last frame.
    for (const int seen = rounds; rounds < seen + 2;) std::this_thread::yield();
    // Assigning an empty thread asks the old one to stop and joins it, so nothing calls in during
    // the check below.
    host = {};
    EXPECT_TRUE(demoClass::isItemUnlock("WatchAd10"));
    std::filesystem::remove_all(data);
}

TEST(Threads, FilesAreWrittenBesideTheFramesAndReadWhole) {
    const auto directory = std::filesystem::temp_directory_path() / "zorvanelle-writes";
    std::filesystem::remove_all(directory);
    int written = 0;
    {
        FileService service(directory.string(), directory.string());
        const std::string path = service.writablePath() + "design";
        // Length and letter both depend on the round, so an old, cut or mixed file cannot pass for
        // the right one: round 27 is 1027 times 'b'.
        const auto content = [](int round) { return std::string(1000 + round, static_cast<char>('a' + round % 26)); };
        for (int round = 0; round < 200; ++round) {
            // The content is made later, so its lambda copies the round. The counter is a plain
            // int, which is only right if the reports run on this thread, from reportWrites or
            // finishWrites.
            service.writeLater(
                path, [=] { return content(round); }, [&] { ++written; });
            // A read waits for the writes asked for before it.
            if (round % 10 == 0) {
                EXPECT_EQ(service.load(path, [](const std::string& bytes) { return bytes; }), content(round));
            }
            service.reportWrites();
        }
        service.finishWrites();
        EXPECT_EQ(FileService::read(path), content(199));
        // The draft that a save goes through must not be left over.
        EXPECT_FALSE(std::filesystem::exists(path + ".new"));
    }
    EXPECT_EQ(written, 200);
    std::filesystem::remove_all(directory);
}

TEST(Threads, TheSoundDeviceDecodesBesideTheFrames) {
    // SDL's dummy driver lets the test run on a machine without sound hardware, provided it is
    // chosen before the device opens.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::unique_ptr<SoundOutput> device = openSoundDevice();
    std::vector<SoundClip> clips;
    for (const char* name :
         {"IV_Str_Vocal_6.mp3", "shower.mp3", "IV_Str_Vocal_7.mp3", "Tap.mp3", "IV_Str_Vocal_2.mp3"}) {
        std::string bytes = FileService::read(std::string(ZORVANELLE_ASSET_DIR) + "/" + name);
        clips.push_back({name, std::move(bytes), 1s});
    }
    device->prepare(clips[0]);
    SoundId id = 0;
    // The long voices overflow what the device keeps decoded, so it decodes them again and again meanwhile.
    for (int round = 0; round < 2000; ++round) {
        std::this_thread::sleep_for(100us);
        device->startEffect(++id, clips[round % clips.size()], round % 3 == 0);
        // Stops the effect started one round earlier, which may still be decoding. In round 0 this
        // is id 0, which was never started.
        if (round % 4 == 0) device->stopEffect(id - 1);
        if (round % 25 == 0) device->pauseEffects(round % 50 == 0);
        if (round % 60 == 0) device->stopAllEffects();
    }
    device->finishDecoding();
    device->stopAllEffects();
}

}  // namespace
}  // namespace zv
