/*
 * Feeds damaged atlases, skeletons, particle files, node placements and culler input to the
 * engine, and checks that the bad part is refused or cut while the rest still draws. The fixture
 * writes a small picture page and builds files from templates in which single numbers are swapped,
 * so a case differs from a sound file only in the numbers it names. Most file tests follow the
 * same path: write the file, add its node to the layer, run some frames, then check the node's
 * state, the window's pixels and the expected log message.
 */
#include <cmath>
#include <filesystem>
#include <limits>
#include <map>

#include "engine/graphics/Culling.hpp"
#include "engine/particles/ParticleEmitter.hpp"
#include "engine/skeleton/SkeletalFigure.hpp"
#include "support/Stage.hpp"

// Files with numbers that no real asset holds: each is named once in the log with what is wrong or what
// was cut, and the game draws on.

namespace zv {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

/// A square on an arm, which turns from red to blue; the atlas's page is red on the left and blue on the right.
constexpr const char* kSkeleton = R"({
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": BONE_X, "scaleX": SCALE}],
  "attachments": {"red": {"region": "red", "x": 50, "width": WIDTH, "height": 120}},
  "slots": [{"name": "square", "bone": "arm", "attachment": "red"}],
  "animations": [{"name": "Idle", "duration": DURATION,
                  "bones": {"arm": {"move": [[TIME, 0, 0], [2, MOVE, 0]]}},
                  "slots": {"square": {"colour": [[0, TINT, 1, 1, 1], [1, 1, 1, 1, 1]]}}}]})";

class AbsurdNumbersTest : public StageTest {
protected:
    // The page is 16 by 8 texels, with columns 0 to 7 red and 8 to 15 blue. So the region "1 1 6
    // 6" is all red, while "12 1 8 6" starts in the blue and runs four columns past the right
    // edge.
    AbsurdNumbersTest() {
        Image image(16, 8, kRed);
        for (int row = 0; row < 8; ++row) std::fill_n(&image.at(8, row), 8, kBlue);
        page = writePicture("doll.png", image);
    }

    /// A figure at (500, 300) whose square shows round (650, 300), playing its animation.
    SkeletalFigure* addFigure(const std::string& name, const std::string& region,
                              const std::map<std::string, std::string>& numbers = {}) {
        std::string skeleton = kSkeleton;
        const std::map<std::string, std::string> usual{{"BONE_X", "100"}, {"SCALE", "1"}, {"WIDTH", "120"},
                                                       {"DURATION", "2"}, {"TIME", "0"},  {"MOVE", "0"},
                                                       {"TINT", "1"}};
        // Every placeholder has a usual value, so a case lists only what it changes; a name in
        // `numbers` that is not among these is ignored. The search heeds case, which keeps SCALE
        // from matching the key "scaleX". A placeholder that is absent from the template would
        // make replace() throw.
        for (const auto& [placeholder, fallback] : usual) {
            const auto given = numbers.find(placeholder);
            skeleton.replace(skeleton.find(placeholder), placeholder.size(),
                             given == numbers.end() ? fallback : given->second);
        }
        const std::string atlas = writeFile(name + ".atlas", "page " + page + "\nregion red " + region + "\n");
        auto figure =
            std::make_shared<SkeletalFigure>(SkeletonData::load(writeFile(name + ".json", skeleton), atlas, 1));
        // The square's centre is the sum of three offsets: 500 for the figure, 100 for the arm and
        // 50 for the attachment make 650. At the usual width of 120 it spans 590 to 710 across.
        figure->setPosition({500, 300});
        figure->setAnimation(0, "Idle", true);
        return layer->add(figure);
    }

    /// A particle file of `name` with a picture, and the keys given over the usual ones.
    std::string writeParticles(const std::string& name, const std::map<std::string, std::string>& numbers) {
        std::map<std::string, std::string> keys{
            {"life", "1"}, {"startSize", "20"}, {"rate", "10"}, {"duration", "0.5"}};
        // Values stay text all the way into the file, so "nan", "inf" and "1e6" reach the loader
        // exactly as a case spells them.
        for (const auto& [key, value] : numbers) keys[key] = value;
        std::string plist = "<plist><dict><key>picture</key><string>" + sparkle + "</string>";
        for (const auto& [key, value] : keys) plist += "<key>" + key + "</key><real>" + value + "</real>";
        return writeFile(name, plist + "</dict></plist>");
    }

    /// Draws a few frames, as a player would see them.
    void drawFrames(int count = 4) {
        for (int frame = 0; frame < count; ++frame) {
            game.frame();
            game.draw();
        }
    }

    std::string page;
    std::string sparkle = writePicture("sparkle.png", Image(8, 8, {255, 255, 255, 128}));
};

TEST_F(AbsurdNumbersTest, AnAtlasRegionOffItsPageOrBeyondReasonLeavesTheFigureEmpty) {
    // The page ends at x 16 and y 8, so "20 1 6 6" and "1 8 6 6" start outside it, and the others
    // fail by a negative, huge or non-finite number. The last one starts a hair right of 0 and is
    // sound, so it must load.
    const std::vector<std::string> regions{"3e38 1 6 6", "nan 1 6 6",   "1 1 inf 6",     "1 -inf 6 6",
                                           "1 1 6 3e38", "-3e38 1 6 6", "-2 1 6 6",      "1 1 6 -6",
                                           "20 1 6 6",   "1 8 6 6",     "1 1 1e30 1e30", "1e-30 1 6 6"};
    for (std::size_t index = 0; index < regions.size(); ++index) {
        const std::string name = "region" + std::to_string(index);
        const SkeletalFigure* figure = addFigure(name, regions[index]);
        drawFrames();
        EXPECT_EQ(figure->isLoaded(), regions[index] == "1e-30 1 6 6") << regions[index];
        if (!figure->isLoaded()) expectError(name + ".atlas: region red is not an area of its page");
    }
    // All the figures stand in the same place. The refused ones draw nothing there, so this red
    // comes from the last figure.
    EXPECT_EQ(windowPixel({650, 300}), kRed) << "the one whole region shows";
}

TEST_F(AbsurdNumbersTest, ARegionThatReachesPastItsPageIsCutWithWhatItShows) {
    // Its left half is the page's blue right edge; its right half lies beyond the page, where nothing shows.
    const SkeletalFigure* figure = addFigure("wide", "12 1 8 6");
    // The region covers texels 12 to 20 and the page ends at 16, so half of it is left. Of the
    // square's 590 to 710, the part from 590 to 650 shows blue and the rest nothing, which makes
    // the bounding box 60 wide instead of 120.
    drawFrames();
    EXPECT_TRUE(figure->isLoaded());
    EXPECT_EQ(windowPixel({620, 300}), kBlue);
    EXPECT_EQ(windowPixel({680, 300}), kOpaqueBlack);
    EXPECT_NEAR(figure->boundingBox().width, 60, 0.01);
    expectError("wide.atlas: region red is cut to its page");
}

TEST_F(AbsurdNumbersTest, ASkeletonWithAnAbsurdNumberLeavesTheFigureEmpty) {
    struct Case {
        const char* placeholder;
        const char* value;
        const char* error;
    };
    // Three kinds of excess are told apart. -1e400 does not even fit a double, so the JSON parser
    // itself refuses it. 1e39 fits a double but not a float, whose greatest value is about 3.4e38.
    // 3e38 and 1e30 do fit a float and are still out of range.
    const std::vector<Case> cases{{"BONE_X", "1e39", "x of bone arm is out of range"},
                                  {"BONE_X", "-1e400", "[json.exception.out_of_range.406] number overflow"},
                                  {"SCALE", "3e38", "scaleX of bone arm is out of range"},
                                  {"WIDTH", "1e30", "width of attachment red is out of range"},
                                  {"DURATION", "1e300", "duration of animation Idle is out of range"},
                                  {"TIME", "-1e300", "a key of animation Idle is out of range"},
                                  {"MOVE", "3e38", "a key of animation Idle is out of range"},
                                  {"TINT", "1e39", "a key of animation Idle is out of range"}};
    for (std::size_t index = 0; index < cases.size(); ++index) {
        const std::string name = "skeleton" + std::to_string(index);
        const SkeletalFigure* figure = addFigure(name, "1 1 6 6", {{cases[index].placeholder, cases[index].value}});
        drawFrames();
        EXPECT_FALSE(figure->isLoaded()) << cases[index].placeholder;
        expectError(name + ".json: " + cases[index].error);
    }
    // None of the figures, which would all show at this point, has drawn anything.
    EXPECT_EQ(windowPixel({650, 300}), kOpaqueBlack);
}

TEST_F(AbsurdNumbersTest, NodesPlacedBeyondReasonAreNotDrawnAndTheRestIs) {
    struct Case {
        Point position;
        Size scale;
        float rotation;
    };
    const std::vector<Case> cases{
        {{kNaN, 300}, {1, 1}, 0},        {{300, kInfinity}, {1, 1}, 0},     {{-kInfinity, 0}, {1, 1}, 0},
        {{3e38f, -3e38f}, {1, 1}, 0},    {{300, 300}, {kNaN, 1}, 0},        {{300, 300}, {kInfinity, kInfinity}, 0},
        {{300, 300}, {3e38f, 3e38f}, 0}, {{300, 300}, {1e30f, -1e-30f}, 0}, {{300, 300}, {1e-30f, 1e-30f}, 0},
        {{300, 300}, {1, 1}, kNaN},      {{300, 300}, {1e20f, 1}, 1e30f},   {{1e30f, 300}, {-1e30f, 1}, 0}};
    // Large pictures are cut up by the culler, small ones are not.
    for (const float side : {200.f, 20.f}) {
        for (const Case& test : cases) {
            layer->removeAllChildren();
            // Green fills the window, the odd picture comes next and the blue block last. Blue
            // ends on top even if the odd picture covers the whole window, so its pixel tells
            // whether drawing went on properly after the odd one.
            layer->add(block(kGreen, {0, 0, 1024, 768}));
            Picture* odd = layer->add(block(kRed, {0, 0, side, side}));
            odd->setPosition(test.position);
            odd->setScale(test.scale);
            odd->setRotation(test.rotation);
            layer->add(block(kBlue, {800, 600, 50, 50}));
            drawFrames(1);
            // The address difference is the index of the case, which names it when the check
            // fails.
            EXPECT_EQ(windowPixel({825, 625}), kBlue) << &test - cases.data();
        }
    }
    // Areas of a texture beyond reason, as a damaged atlas once gave.
    for (const Rect& frame : {Rect{3e38f, 1, 3e38f, 6}, Rect{kNaN, 1, 6, 6}, Rect{1, 1, kInfinity, 6},
                              Rect{-3e38f, -3e38f, 3e38f, 3e38f}}) {
        layer->removeAllChildren();
        Picture* odd = layer->add(block(kRed, {200, 200, 300, 300}));
        odd->setFrame(frame);
        // The size is set after the frame, so the picture keeps an ordinary place of 300 by 300 in
        // the window and only its area of the texture is odd.
        odd->setSize({300, 300});
        layer->add(block(kBlue, {800, 600, 50, 50}));
        drawFrames(1);
        EXPECT_EQ(windowPixel({825, 625}), kBlue) << frame.x;
    }
}

TEST_F(AbsurdNumbersTest, TheCullerTakesNumbersBeyondReason) {
    const auto texture = Texture::fromImage(Image(512, 512, kRed));
    const Transform whole = placement({0, 0}, 0, {512, 512});
    for (const float odd : {kNaN, kInfinity, -kInfinity, 3e38f}) {
        // The first quad is sound, the second has odd texture coordinates and the third an odd
        // reach. Whatever becomes of the other two, the sound one covers all 512 by 512 pixels, so
        // an empty result would mean that it was lost as well.
        const std::vector<Quad> quads{{whole, {0, 512}, {512, 0}, {texture}, {}, {0, 0, 512, 512}},
                                      {whole, {odd, 512}, {512, odd}, {texture}, {}, {0, 0, 512, 512}},
                                      {whole, {0, 512}, {512, 0}, {texture}, {}, {odd, 0, 10, odd}}};
        EXPECT_FALSE(visiblePieces(quads, 512, 512).empty()) << odd;
    }
}

TEST_F(AbsurdNumbersTest, AParticleFileAsksForNoMoreThanTheWindowCanShow) {
    struct Case {
        std::map<std::string, std::string> keys;
        /// What the log says was cut; empty when nothing was.
        std::string cut;
        std::size_t mostParticles;
        /// When the emitter has finished; zero for never.
        Seconds end;
    };
    // The limits follow from the usual keys unless a case replaces them. A rate of 100 for 0.1 s
    // gives 10 particles, and one more is allowed, hence 11; a rate of 100 for 0.5 s gives 51 in
    // the same way. The end is the duration plus the longest life with some slack: 0.1 s and 30 s
    // fit into 31 s, and 30 s and 1 s into 32 s. A refused file shows no particles at all, and a
    // negative duration goes on without end.
    const std::vector<Case> cases{
        {{{"life", "1e5"},
          {"lifeSpread", "1e5"},
          {"startSize", "1e5"},
          {"rate", "1e5"},
          {"burst", "1e5"},
          {"duration", "-1"}},
         "cut to what the window can show: a life of 30 s, a size of 1024, 1 particle at once",
         1,
         0s},
        {{{"startSize", "90"}, {"growth", "1e5"}, {"burst", "3"}},
         "cut to what the window can show: a size of 1024, 1 particle at once",
         1,
         2s},
        {{{"rate", "1e5"}, {"duration", "-1e5"}}, "cut to what the window can show: 2000 particles at once", 2000, 0s},
        {{{"startSize", "300"}, {"rate", "1e5"}}, "cut to what the window can show: 17 particles at once", 17, 2s},
        {{{"life", "1e5"}, {"rate", "100"}, {"duration", "0.1"}},
         "cut to what the window can show: a life of 30 s",
         11,
         31s},
        {{{"lifeSpread", "1e5"}, {"rate", "100"}}, "cut to what the window can show: a life of 30 s", 51, 31s},
        {{{"duration", "1e5"}}, "cut to what the window can show: a duration of 30 s", 11, 32s},
        {{{"duration", "inf"}}, "no usable number for duration", 0, 1s},
        {{{"startSize", "nan"}}, "no usable number for startSize", 0, 1s},
        {{{"rate", "1e6"}}, "no usable number for rate", 0, 1s},
        {{{"startSize", "-100"}, {"rate", "100"}, {"duration", "-1"}}, "", 101, 0s}};
    for (std::size_t index = 0; index < cases.size(); ++index) {
        const Case& test = cases[index];
        const std::string file = writeParticles("damaged" + std::to_string(index) + ".plist", test.keys);
        auto made = std::make_shared<ParticleEmitter>(file);
        // The test keeps just a weak pointer and moves the owning one into the layer. A strong
        // pointer held here would keep the emitter alive, and expired() could not tell that it had
        // removed itself.
        const std::weak_ptr<ParticleEmitter> emitter = made;
        made->setPosition(windowCentre());
        made->removeWhenFinished();
        layer->add(std::move(made));
        std::size_t most = 0;
        // Thirty frames are half a second, as long as the usual duration. The greatest count over
        // these frames is kept, since a single reading could miss the peak.
        for (int frame = 0; frame < 30; ++frame) {
            game.frame();
            if (const auto live = emitter.lock()) most = std::max(most, live->particleCount());
            if (frame % 10 == 0) game.draw();
        }
        EXPECT_LE(most, test.mostParticles) << index;
        // The upper bound alone would also hold for an emitter that shows nothing, so this asks
        // for at least one particle wherever some are allowed, and for none where the file is
        // refused.
        EXPECT_EQ(most > 0, test.mostParticles > 0) << index;
        if (test.end > 0s) {
            EXPECT_TRUE(game.waitUntil([&] { return emitter.expired(); }, test.end)) << index;
        } else if (const auto live = emitter.lock()) {
            // An endless emitter does not finish by itself, so it is taken out here and does not
            // run on through the later cases.
            live->removeFromParent();
        }
        game.frame();
        if (!test.cut.empty()) expectError("damaged" + std::to_string(index) + ".plist: " + test.cut);
    }
}

TEST_F(AbsurdNumbersTest, ACutIsNamedOnceForEveryEmitterOfTheFile) {
    const std::string file = writeParticles("large.plist", {{"startSize", "5000"}});
    // Three emitters share the file, but a single message is expected for it.
    for (int burst = 0; burst < 3; ++burst) layer->add(std::make_shared<ParticleEmitter>(file));
    game.frame();
    expectError("large.plist: cut to what the window can show: a size of 1024, 1 particle at once");
}

TEST_F(AbsurdNumbersTest, NoParticleFileOfTheGameIsCut) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(zv::files().pathOf(""))) {
        if (entry.path().extension() != ".plist") continue;
        layer->add(std::make_shared<ParticleEmitter>(entry.path().filename().string()));
        ++count;
    }
    drawFrames();
    // The files must load without a message, so no error is announced here. The lower bound on the
    // count keeps the test from passing over an empty folder.
    EXPECT_GE(count, 15);
}

}  // namespace
}  // namespace zv
