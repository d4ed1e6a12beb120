/*
 * Drives the started game through its shell screens with taps, back presses and host callbacks,
 * then checks the trace, the running screen and the shared settings. Most tests use the fixture's
 * game, whose teardown also compares the errors in the trace with those the test expected. The
 * unlock test builds two games of its own over one data directory, because it has to outlive a
 * restart. A test reaches a story either by walking there with taps or by setting the global level
 * number and replacing the screen directly.
 */
#include <fstream>
#include <tuple>

#include "desktop/DesktopHost.hpp"
#include "engine/graphics/PictureCache.hpp"
#include "engine/storage/FileService.hpp"
#include "engine/storage/SettingsStore.hpp"
#include "levels/Levels.hpp"
#include "shell/GameApplication.hpp"
#include "shell/Globals.hpp"
#include "shell/Introduction_View.hpp"
#include "shell/LoadingScene.hpp"
#include "shell/MainScreen.hpp"
#include "shell/host/AndroidJNI.hpp"
#include "shell/host/demoClass.hpp"
#include "support/Playing.hpp"

namespace zv {
namespace {

class ShellTest : public GameTest {
protected:
    // Skips the level selection and its locks. The global number has to be set first, since
    // createScene takes no level, and the frame lets the new screen run before the test looks at
    // it.
    void openStory(int level) {
        whichLevelSelected = level;
        display().replaceScreen(Introduction_View::createScene());
        game.frame();
    }
};

TEST_F(ShellTest, StartsThroughTheSplashAndLeadsToAStory) {
    stage(game, "00-splash");
    game.wait(6s);
    stage(game, "00-main");
    goToLevelSelection(game);
    stage(game, "00-selection-1");
    tapPicture(game, "LS_Level5.png");
    game.wait(2s);
    for (const char* line :
         {"0.00 screen SplashScreen", "1.00 screen MainScreen", "2.00 sound zorvanelle.mp3", "music main screen.mp3",
          "music level screen.mp3", "screen LevelScreen", "screen Introduction_View", "sound IV_Str_Vocal_4.mp3"}) {
        EXPECT_TRUE(game.expect(line)) << line;
    }
    EXPECT_EQ(game.count("showInterstitialAd"), 0);
    // The back key does not leave the story. It still runs after these 15 s, and the next 1.3 s
    // bring level 5's own screen, so the two waits bracket the moment of the change.
    game.back();
    game.wait(15s);
    EXPECT_EQ(game.screen(), "Introduction_View");
    game.wait(1.3s);
    EXPECT_EQ(game.screen(), "Wedding_Hall");
}

TEST_F(ShellTest, ASwitchedOffChannelStaysSilentAfterTheBackgroundAndShowsSo) {
    game.wait(3s);
    // This tap switches the music off, as the volumes after the return show: music stays at 0
    // while the effects go back to 1.
    game.tap({53, 698});
    game.background();
    EXPECT_EQ(sound().effectsVolume(), 0);
    // Counted after the game has gone to the background, so that lines written on the way there do
    // not matter. An equal count later means that nothing was traced for 10 s.
    const std::size_t lines = game.trace().size();
    game.wait(10s);
    EXPECT_EQ(game.trace().size(), lines);
    game.foreground();
    EXPECT_EQ(sound().musicVolume(), 0);
    EXPECT_EQ(sound().effectsVolume(), 1);

    // Leaving the main screen and coming back makes it show its buttons anew, which must then
    // agree with the channel that was switched off.
    goToLevelSelection(game);
    game.back();
    game.wait(3s);
    EXPECT_TRUE(game.shows("MS_sound-off-button.png") && game.shows("Btn_voca-on.png"));
}

TEST_F(ShellTest, ASecondStartInOneProcessKeepsASwitchedOffChannelSilent) {
    // The flag is a global and outlives any one application object, so the second launch finds it
    // false and must apply it instead of starting the music at full volume.
    isPlayBackgroundMusic = false;
    GameApplication(allLevels()).launchFinished();
    EXPECT_EQ(sound().musicVolume(), 0);
    EXPECT_EQ(sound().effectsVolume(), 1);
}

TEST_F(ShellTest, OnlyTwoPhoneFramesSetTheirFlagAndEveryFrameGetsTheNarrowLayout) {
    // Only the first entry names its type; the braced lists after it become the same tuple of
    // width, height and expected flag.
    for (const auto& [width, height, flagged] : {std::tuple{1334, 750, true},
                                                 {750, 1334, true},
                                                 {2208, 1242, true},
                                                 {1242, 2208, true},
                                                 {1024, 768, false},
                                                 {1136, 640, false},
                                                 {2048, 1536, false},
                                                 {1280, 768, false}}) {
        // Cleared in each round, or 1024 x 768 could inherit the true that 1242 x 2208 left
        // behind.
        isIphone6 = false;
        display().resizeFrame(width, height);
        GameApplication(allLevels()).launchFinished();
        EXPECT_EQ(isIphone6, flagged) << width << " x " << height;
        EXPECT_TRUE(isIphone5);
        EXPECT_EQ(I5_Width, 120);
        EXPECT_EQ(settings().getInt("SpineResetData"), 1000);
        EXPECT_EQ(settings().getFloat("Scale_Ratio"), 1);
    }
}

TEST_F(ShellTest, AScreenChangeStopsTheOutgoingScreensOwnEffectsAndGivesTheStoredHeight) {
    const ScreenPtr outgoing = MainScreen::createScene();
    display().replaceScreen(outgoing);
    game.frame();
    // Far longer than the test runs, so a count of 0 later means that the effect was stopped and
    // did not simply end.
    outgoing->run(waitFor(10s));
    outgoing->setScaleY(0.5f);
    // Differs from both 1 and the 0.5 above, so the incoming screen can only match it by taking
    // the stored value.
    settings().set("Scale_Ratio", 0.85f);

    const ScreenPtr incoming = LoadingScene::createScene();
    display().replaceScreen(TransitionRoundFade::create(0.6s, incoming));
    // No frame runs between the replacement and these two checks, so the effects must stop and the
    // height return to 1 within the call itself.
    EXPECT_EQ(outgoing->effectCount(), 0);
    EXPECT_EQ(outgoing->scale().y, 1);
    game.wait(1s);
    EXPECT_EQ(display().runningScreen(), incoming.get());
    EXPECT_EQ(incoming->scale().y, 0.85f);
}

TEST_F(ShellTest, OnlyATransitionThatTakesTimeReadsItsIrisPicture) {
    game.wait(2s);
    for (const Seconds length : {Seconds(0), Seconds(0.6)}) {
        std::vector<std::string> read;
        // Without this, a picture cached earlier would not be read from its file again, and the
        // count would miss it.
        pictureCache().dropAll();
        pictureCache().onRead = [&](const std::string& file) { read.push_back(file); };
        const ScreenPtr incoming = LoadingScene::createScene();
        display().replaceScreen(TransitionRoundFade::create(length, incoming));
        game.wait(1s);
        // The callback holds a reference to this round's list, so it must be gone before the list
        // is.
        pictureCache().onRead = nullptr;
        EXPECT_EQ(std::ranges::count(read, "CCTransitionRoundFade.png"), length > 0s ? 1 : 0) << length.count();
        EXPECT_EQ(display().runningScreen(), incoming.get()) << "it hands over all the same";
    }
}

TEST_F(ShellTest, TheDesktopHostGrantsEveryVideoAtOnceAndClosesOnTheMainScreensBackKey) {
    const DesktopHost host;
    // No frame and no reward callback follows, so the unlock must be there when the call returns.
    // It holds for the named item alone: WatchAd10 stays locked.
    demoClass::showVideoAd("WatchAd11");
    EXPECT_TRUE(demoClass::isItemUnlock("WatchAd11"));
    EXPECT_FALSE(demoClass::isItemUnlock("WatchAd10"));
    EXPECT_FALSE(host.wantsToClose);
    game.wait(3s);
    game.back();
    EXPECT_TRUE(host.wantsToClose);
}

TEST_F(ShellTest, TheCoupleAndTheTitleAnswerOneTapAtATime) {
    game.wait(5s);
    // No wait separates the taps, so only the first on each picture counts. The title adds one
    // zorvanelle.mp3 to the one that the main screen plays unasked, which makes two.
    for (int tap = 0; tap < 3; ++tap) {
        game.tap({500, 200});
        tapPicture(game, "MS_Title.png");
    }
    EXPECT_EQ(game.count("sound Tap.mp3"), 1);
    EXPECT_EQ(game.count("sound zorvanelle.mp3"), 2);
}

TEST_F(ShellTest, TheParkedShareButtonSavesAPicture) {
    game.wait(2.5s);
    // The squeeze puts x at 512 + 0.8 * (-500 - 512) = -297.6, left of the window, yet the button
    // there still answers.
    game.tap(squeezed({-500, 486}));
    EXPECT_EQ(savedPicture("Image_Save.png").width, 1024);
}

TEST(Shell, AnUnlockOpensItsTileAndOutlastsARestart) {
    // Declared before both games, so the directory is removed only after the second one has ended.
    // The inner block ends the first game, and the second has just the files to learn the unlock
    // from.
    const TemporaryDirectory data;
    {
        Driver game({.data = data.path()});
        goToLevelSelection(game);
        tapPicture(game, "LS_NextBtn.png");
        stage(game, "00-selection-2");
        EXPECT_EQ(game.findAll("LS_WatchAd.png").size(), 3u);
        tapPicture(game, "LS_Level12.png");
        tapPicture(game, "LS_Level9.png");
        tapPicture(game, "LS_Level10.png");
        // A failed video opens nothing: the level selection still runs 3 s later. The reward that
        // follows opens the story of tile 10, the last one tapped.
        AndroidJNI::videoFailCallback();
        game.wait(3s);
        EXPECT_EQ(game.screen(), "LevelScreen");
        AndroidJNI::getReward(1);
        game.wait(1.1s);
        EXPECT_TRUE(game.shows("IV_Object_10.png"));
    }
    Driver game({.data = data.path()});
    goToLevelSelection(game);
    tapPicture(game, "LS_NextBtn.png");
    // One lock fewer than the three the first game began with. Tile 10 now leads to its story
    // without a reward.
    EXPECT_EQ(game.findAll("LS_WatchAd.png").size(), 2u);
    tapPicture(game, "LS_Level10.png");
    waitForScreen(game, "Introduction_View");
}

TEST_F(ShellTest, TheBackKeyAfterATileTapEndsOnTheMainScreen) {
    // One back press comes right after the tap and one almost a second later. Both must win over
    // the story that the tap asked for, and leave the input switched on.
    for (const Seconds delay : {0.1s, 0.95s}) {
        goToLevelSelection(game);
        tapPicture(game, "LS_Level1.png");
        game.wait(delay);
        game.back();
        game.wait(3s);
        EXPECT_EQ(game.screen(), "MainScreen");
        EXPECT_TRUE(input().isEnabled());
    }
    EXPECT_EQ(game.count("Introduction_View"), 0);
}

TEST_F(ShellTest, EveryStoryFitsTheWindowAndStaysClearOfItsPicture) {
    for (int level = 1; level <= kLevelCount; ++level) {
        openStory(level);
        const Shown object = game.findAll(fmt::format("IV_Object_{}.png", level)).at(0);
        const Image art = Image::decode(FileService::read(files().pathOf(object.name)));
        // Grows to the box around all pixels with an alpha above 128, so that transparent margins
        // do not count as picture. Image rows run downwards and the window's y upwards, hence
        // top() - row; one pixel counts as one window unit.
        Rect inked;
        for (int row = 0; row < art.height; ++row) {
            for (int x = 0; x < art.width; ++x) {
                if (art.at(x, row).a > 128)
                    inked = inked.united(Rect::around({object.box.x + x, object.box.top() - row}, {1, 1}));
            }
        }
        for (const Shown& shown : game.list()) {
            if (!shown.isCaption) continue;
            // A caption lies inside the window when cutting it to the window takes nothing away.
            // One that starts at x = 1000 and is 50 wide would keep only 24.
            EXPECT_EQ(shown.box.overlap({0, 0, 1024, 768}).size(), shown.box.size()) << shown.name;
            EXPECT_FALSE(shown.box.overlap(inked).hasArea()) << shown.name;
        }
    }
}

TEST_F(ShellTest, AStoryOfNoLevelStandsEmpty) {
    // None of these numbers has a story. The screen must stay as it is with input off, and the
    // teardown still demands a trace without errors.
    for (const int level : {0, 12, -7}) {
        openStory(level);
        game.wait(2s);
        EXPECT_EQ(game.screen(), "Introduction_View");
        EXPECT_FALSE(input().isEnabled());
    }
}

TEST_F(ShellTest, TheMoreAppsButtonWaitsForARealPicture) {
    game.wait(2s);
    const std::string junk = files().writablePath() + "junk.png";
    std::ofstream(junk) << "no picture";
    AndroidJNI::isMoreAppShowFromService(true);
    for (const std::string& path : {std::string(), files().writablePath() + "absent.png", junk}) {
        AndroidJNI::getMorePath(path);
        game.wait(0.5s);
        game.tap(squeezed({1014, 618}));
    }
    // Of the three paths only the junk file may log an error, and just once; an empty path and an
    // absent file must stay silent. The errors are compared in the teardown, so expecting this one
    // afterwards is early enough.
    expectError("junk.png");
    EXPECT_EQ(game.count("MoreAppBTNOnClickListenerF"), 0);

    // The next screens do not read the same junk again, but a file that has changed is read at once.
    int reads = 0;
    pictureCache().onRead = [&](const std::string& file) { reads += file == junk; };
    goToLevelSelection(game);
    game.wait(3s);
    EXPECT_EQ(reads, 0);
    // The same path now holds a real picture. One frame must be enough to notice the change and
    // read it, after which the button shows and takes a tap.
    std::ofstream(junk, std::ios::binary) << FileService::read(files().pathOf("Level.png"));
    game.frame();
    EXPECT_EQ(reads, 1);
    tapPicture(game, "junk.png");
    EXPECT_EQ(game.count("MoreAppBTNOnClickListenerF"), 1);
}

TEST_F(ShellTest, TheHostsNumbersAreTakenAsFarAsTheyGo) {
    AndroidJNI::getMoreAppExtras({5, 7, 9, 11});
    // A shorter list replaces only the numbers it has: the first goes from 5 to 2, while the third
    // keeps its 9.
    AndroidJNI::getMoreAppExtras({2});
    EXPECT_EQ(hostValues().MoreInterstitialDisplayRate, 2);
    EXPECT_EQ(hostValues().MoreBTNRefreshRate, 9);
    // The result is the leading whole number plus one. No digits count as 0 and give 1, "12abc"
    // gives 13, and a number too large stops at 2147483647 before the one is added.
    for (const auto& [text, pixels] :
         {std::pair{"4", 5.f}, {"abc", 1.f}, {"12abc", 13.f}, {"99999999999999999999", 2147483648.f}}) {
        AndroidJNI::ScaleMyView(text);
        EXPECT_EQ(hostValues().ScalePixels, pixels);
    }
    EXPECT_EQ(game.count("taskbarRemoveCallback"), 0);
}

TEST_F(ShellTest, TheLoadingScreenLeavesByItself) {
    display().replaceScreen(LoadingScene::createScene());
    game.wait(1.5s);
    stage(game, "00-loading");
    // The screen is still up when drawn at 1.5 s and must have gone by 3.3 s.
    game.wait(1.8s);
    EXPECT_EQ(game.screen(), "LevelScreen");
}

}  // namespace
}  // namespace zv
