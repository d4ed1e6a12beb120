/*
 * Tests that saved settings, assets and sounds hold up against damage, failed writes and absurd
 * input. The settings tests fill one store, open a second on the same file and compare what the
 * two return, since a fresh store shows what reached the disk. The asset tests feed missing,
 * empty, cut and garbled files to the calls that load them, use each file repeatedly and then call
 * expectError once for it. The last two run a SoundPlayer on SDL's dummy audio driver, where
 * decoding goes on in another thread, so finishDecoding must come before the result is judged.
 */
#include <SDL_mixer.h>

#include <sys/wait.h>

#include <cctype>
#include <csignal>
#include <filesystem>
#include <random>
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
    // The stray quote before the control byte has no partner on its line, so it pairs with the
    // quote that opens WatchAd9 on the next. A reader that gives up at the first bad byte would
    // keep WatchAd10 and lose WatchAd9. The end is cut as well, without a closing brace.
    const std::string damaged = "{\n  \"WatchAd10\": true,\n  \"\x01 junk\n  \"WatchAd9\": true,\n  \"cut\": 12";
    const std::string path = writeFile("other.json", damaged);
    SettingsStore store;
    store.open(path);
    EXPECT_TRUE(store.getBool("WatchAd9") && store.getBool("WatchAd10"));
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(FileService::read(path + ".damaged"), damaged);
    expectError("other.json");
}

/// Whether two stores hold the same under a key, of whatever type.
bool sameEntry(const SettingsStore& one, const SettingsStore& other, const std::string& key) {
    // The type of an entry is not known here, so it is read in all four ways. An entry that holds
    // just the default values is the same as a missing one by this measure.
    return one.getBool(key) == other.getBool(key) && one.getInt(key) == other.getInt(key) &&
           one.getFloat(key) == other.getFloat(key) && one.getString(key) == other.getString(key);
}

/// An entry of a settings file as the store writes it, one a line, and the length of file that holds it
/// whole: up to the comma or line break after its value, or up to its value's end where that shows itself.
struct Entry {
    std::string key;
    std::size_t wholeAt;
};

// Relies on the writer's layout: two spaces, the quoted key, a colon, a space, the value. With the
// key count and the value 12, the closing quote is at 8, so the key is the 5 characters from 3,
// and the value ends before 13. A number counts as whole at 14, with its comma, because 12 alone
// could be the start of 123.
std::vector<Entry> entriesOf(const std::string& text) {
    std::vector<Entry> entries;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string line = text.substr(start, end - start);
        if (const std::size_t colon = line.find("\": "); colon != std::string::npos) {
            const std::size_t valueEnd = start + line.find_last_not_of(',') + 1;
            const bool number = std::isdigit(line[colon + 3]) || line[colon + 3] == '-';
            entries.push_back({line.substr(3, colon - 3), number ? valueEnd + 1 : valueEnd});
        }
        start = end + 1;
    }
    return entries;
}

TEST_F(StorageTest, ASettingsFileCutShortKeepsEveryEntryThatItHoldsWhole) {
    const std::string path = files().writablePath() + "settings.json";
    settings().set("TempItem", "WatchAd11");
    settings().set("WatchAd11", true);
    settings().store("WatchAd9", true);
    const std::string real = FileService::read(path);
    SettingsStore original;
    original.open(path);
    const std::vector<Entry> entries = entriesOf(real);
    ASSERT_GT(entries.size(), 8u);
    ASSERT_EQ(entries.back().key, "WatchAd9");

    // Opens a store on the text, saves it and reads it again. An entry that the text holds whole
    // must read as in the original; a damaged one may be missing or right, but must not take a
    // third value, such as 1 from a cut 12.
    const auto expectKept = [&](const std::string& text, auto isKept) {
        const std::string damaged = writeFile("damaged.json", text);
        SettingsStore store;
        store.open(damaged);
        EXPECT_TRUE(store.flush());
        SettingsStore again;
        again.open(damaged);
        for (const auto& [key, wholeAt] : entries) {
            const SettingsStore absent;
            EXPECT_TRUE(sameEntry(store, isKept(key, wholeAt) ? original : absent, key) ||
                        (!isKept(key, wholeAt) && sameEntry(store, original, key)))
                << key << " in " << text.size() << " bytes";
            EXPECT_TRUE(sameEntry(store, again, key)) << key << " in " << text.size() << " bytes";
        }
        std::filesystem::remove(damaged + ".damaged");
        expectError(damaged + ": ");
    };
    for (std::size_t length = 0; length < real.size(); ++length) {
        expectKept(real.substr(0, length), [&](const std::string&, std::size_t wholeAt) { return wholeAt <= length; });
    }
    const auto all = [](const std::string&, std::size_t) { return true; };
    expectKept(real + "\n\x01garbage {\"WatchAd10\": tr", all);
    expectKept(real + '\n' + real, all);
    // The key becomes Spi, a NUL and eIndex. SpineIndex has to be in the file: find would
    // otherwise give npos, and npos + 3 wraps round to 2.
    std::string withNul = real;
    withNul[withNul.find("SpineIndex") + 3] = '\0';
    expectKept(withNul, [](const std::string& key, std::size_t) { return key != "SpineIndex"; });
}

TEST_F(StorageTest, TheStoreWritesOnlyWhatItCanReadBack) {
    const std::string path = files().writablePath() + "absurd.json";
    const auto roundTrip = [&](const std::function<void(SettingsStore&)>& fill, const std::vector<std::string>& keys) {
        SettingsStore store;
        store.open(path);
        fill(store);
        store.set("written", true);
        ASSERT_TRUE(store.flush());
        SettingsStore again;
        again.open(path);
        EXPECT_FALSE(std::filesystem::exists(path + ".damaged"));
        for (const std::string& key : keys) EXPECT_TRUE(sameEntry(store, again, key)) << key;
        EXPECT_TRUE(again.getBool("written"));
        std::filesystem::remove(path);
    };

    const std::string numbers = R"({"big": 1e39, "small": -1e39, "tiny": 1e-60,
        "count": 99999999999999999999999, "debt": -4294967296, "most": 18446744073709551615})";
    roundTrip([&](SettingsStore&) { writeFile("absurd.json", numbers); },
              {"big", "small", "tiny", "count", "debt", "most"});
    // Numbers out of range are held at the nearest limit. 1e39 is above the largest float, about
    // 3.4e38. The debt is minus 2 to the 32nd, whose low 32 bits are all zero, so a plain cut to
    // int would give 0 instead of the least int.
    SettingsStore read;
    read.open(writeFile("absurd.json", numbers));
    EXPECT_EQ(read.getFloat("big"), std::numeric_limits<float>::max());
    EXPECT_EQ(read.getFloat("small"), std::numeric_limits<float>::lowest());
    EXPECT_EQ(read.getInt("debt"), std::numeric_limits<int>::min());
    std::filesystem::remove(path);

    const std::string longText(1 << 20, 'x');
    const std::string nul("a\0b", 3);
    roundTrip(
        [&](SettingsStore& store) {
            // NaN differs from itself, so sameEntry can hold for this key only if the store gives
            // back some other value.
            store.set("nan", std::numeric_limits<float>::quiet_NaN());
            store.set("infinity", std::numeric_limits<float>::infinity());
            store.set("-infinity", -std::numeric_limits<float>::infinity());
            store.set("least", std::numeric_limits<int>::min());
            store.set("long", longText);
            // Bytes that start no character, a lead byte alone, a surrogate and a character cut
            // short. The round trip compares the two stores with each other, not with these bytes,
            // so the store may replace them as long as the file says the same as the memory.
            store.set("ill-formed", std::string("\xff\xfe \xc3 \xed\xa0\x80 \xf0\x9f\x98"));
            store.set("nul", nul);
            store.set(std::string("key \xc0\xaf"), true);
            store.set(nul, 2);
        },
        {"nan", "infinity", "-infinity", "least", "long", "ill-formed", "nul", "key \xc0\xaf", nul});
    for (const char* key : {"nan", "infinity", "-infinity"}) expectError(fmt::format("setting {} cannot hold", key));
}

TEST_F(StorageTest, AnUnlockThatCannotBeWrittenHoldsAndIsWrittenLater) {
    blockSaving("settings.json");
    // The return value tells of the disk alone: the unlock is in memory although the write failed,
    // and a later flush still has it to write.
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
    // Ballast makes each write long, so that more of the kills fall inside one.
    store.set("ballast", std::string(200000, 'x'));
    store.store("WatchAd9", true);

    for (int round = 0; round < 20; ++round) {
        // The child never leaves its loop and writes until it is killed; the parent skips the
        // loop, as its writer is not 0. The delays run from 0 to 19 * 700 = 13300 microseconds,
        // which puts the kill at different points of a write. waitpid comes before the reopening,
        // so that no write goes on meanwhile.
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
        // Spares the first 8 bytes, the length of a PNG signature, so that a loader may accept the
        // file and fail further in. XOR with a value other than 0 changes each byte it touches.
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

/// The offset and length of a table in a TrueType font.
std::pair<std::size_t, std::size_t> fontTable(const std::string& font, std::string_view tag) {
    const auto number = [&](std::size_t at) {
        std::size_t value = 0;
        for (std::size_t index = at; index < at + 4; ++index)
            value = value << 8 | static_cast<unsigned char>(font[index]);
        return value;
    };
    // A font's numbers are stored with the high byte first. The table count has 16 bits, at 4, so
    // the upper half of the 32 read there is taken: 00 12 01 00 gives 18. The directory follows at
    // 12, in records of 16 bytes: tag, checksum, offset, length.
    const std::size_t tables = number(4) >> 16;
    for (std::size_t record = 12; record < 12 + 16 * tables; record += 16) {
        if (font.compare(record, 4, tag) == 0) return {number(record + 8), number(record + 12)};
    }
    return {0, 0};
}

TEST_F(StorageTest, AFontOrSoundThatOpensButFailsIsNamedOnceHoweverOftenItIsUsed) {
    std::string font = FileService::read(files().pathOf("arial.ttf"));
    const auto [outlines, length] = fontTable(font, "glyf");
    ASSERT_GT(length, 0u);
    // The outlines of the first fifth are spared, and "e" with them: the font opens, and sets some text.
    for (std::size_t index = outlines + length / 5; index < outlines + length; index += 7) font[index] ^= 0x5A;
    const std::string fontFile = writeFile("half.ttf", font);
    const std::string sentence = "The quick brown fox jumps over the lazy dog";
    EXPECT_GT(createLabel(layer, "e", fontFile, 0, 0, 20, {}, 0)->size().x, 0);
    for (int visit = 0; visit < 3; ++visit) {
        display().replaceScreen(makeScreen<ScreenLayer>());
        game.frame();
        for (int caption = 0; caption < 3; ++caption) {
            EXPECT_EQ(createLabel(game.layer<ScreenLayer>(), sentence, fontFile, 0, 0, 20, {}, 0)->size(), Size(0));
        }
        game.draw();
    }
    expectError(fontFile);

    // Frames of 128 kbit/s at 44.1 kHz, 417 bytes each: a header that a player takes, and noise after it.
    std::mt19937 noise(7);
    // 144 * 128000 / 44100 is 417.9, cut to 417. The noise starts at byte 4, so the header stays
    // in all 40 frames.
    std::string frame = "\xFF\xFB\x90\x64";
    frame.resize(417);
    std::string frames;
    for (int count = 0; count < 40; ++count) {
        for (std::size_t index = 4; index < frame.size(); ++index) frame[index] = static_cast<char>(noise());
        frames += frame;
    }
    for (const std::string& file : {writeFile("one frame.mp3", frame), writeFile("frames.mp3", frames)}) {
        for (int play = 0; play < 3; ++play) EXPECT_EQ(sound().play(file), 0u);
        sound().playMusic(file);
        expectError(file);
    }
    game.wait(0.1s);
}

TEST_F(StorageTest, NamesAreCaseSensitiveAndAStaleSoundIdStopsNothing) {
    EXPECT_EQ(sound().play(""), 0u);
    EXPECT_EQ(sound().play("tap.MP3"), 0u);
    expectError("tap.MP3");
    // 7 characters, the NUL and 4 more make 12. Passed on as a C string, the name would end at the
    // NUL and find the sound Tap.mp3.
    const std::string beforeNul("Tap.mp3\0.png", 12);
    EXPECT_FALSE(files().exists(beforeNul));
    EXPECT_EQ(sound().play(beforeNul), 0u);
    expectError("a NUL in it");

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
    // Each is decoded on the device's own thread, and named in the log if it cannot be.
    player.finishDecoding();
}

// A voice is decoded on the device's thread. One that is stopped, or whose screen stops every effect,
// before it is decoded must not start when it is.
TEST_F(StorageTest, TheSoundDeviceStartsNoEffectThatWasStopped) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SoundPlayer player(openSoundDevice());
    const std::string voice = "IV_Str_Vocal_6.mp3";
    player.stop(player.play(voice));
    player.play("IV_Str_Vocal_7.mp3");
    player.stopAllEffects();
    player.finishDecoding();
    EXPECT_EQ(Mix_Playing(-1), 0);

    // Decoded beforehand, the voice starts within play itself, and a channel can be counted
    // straight away.
    player.prepare(voice);
    player.finishDecoding();
    const SoundId playing = player.play(voice);
    EXPECT_EQ(Mix_Playing(-1), 1);
    player.stop(playing);
    EXPECT_EQ(Mix_Playing(-1), 0);
}

}  // namespace
}  // namespace zv
