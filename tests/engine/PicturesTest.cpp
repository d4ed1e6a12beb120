#include <array>
#include <functional>
#include <thread>

#include "engine/graphics/PictureCache.hpp"
#include "engine/graphics/PictureDecoder.hpp"
#include "engine/scene/StencilClip.hpp"
#include "support/Stage.hpp"

namespace zv {
namespace {

using PicturesTest = StageTest;

std::uint32_t crc32(std::string_view bytes) {
    std::uint32_t sum = 0xFFFFFFFF;
    for (const char byte : bytes) {
        sum ^= static_cast<std::uint8_t>(byte);
        for (int bit = 0; bit < 8; ++bit) sum = sum >> 1 ^ (0xEDB88320 & (0 - (sum & 1)));
    }
    return ~sum;
}

std::string bigEndian(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

std::string chunk(const std::string& type, const std::string& content) {
    return bigEndian(static_cast<std::uint32_t>(content.size())) + type + content + bigEndian(crc32(type + content));
}

/// Stored deflate blocks, the last of them ending the stream or not: valid pieces of a stream without a compressor.
std::string storedBlocks(const std::string& data, bool ending) {
    std::string blocks;
    for (std::size_t at = 0; at == 0 || at < data.size(); at += 65535) {
        const std::size_t length = std::min<std::size_t>(65535, data.size() - at);
        blocks += static_cast<char>(ending && at + length >= data.size());
        blocks += {static_cast<char>(length), static_cast<char>(length >> 8), static_cast<char>(~length),
                   static_cast<char>(~length >> 8)};
        blocks += data.substr(at, length);
    }
    return blocks;
}

constexpr std::string_view kZlibHeader = "\x78\x01";

/// Stored deflate blocks in a zlib wrapper: a valid stream without a compressor.
std::string zlibStream(const std::string& data) {
    return std::string(kZlibHeader) + storedBlocks(data, true) + bigEndian(1);  // The checksum is not read.
}

std::string header(std::uint32_t width, std::uint32_t height, int colourType) {
    return chunk("IHDR", bigEndian(width) + bigEndian(height) + static_cast<char>(8) + static_cast<char>(colourType) +
                             std::string(3, '\0'));
}

/// The rows of an 8-bit RGBA PNG, each with its filter byte: row `y` is under `filterOf(y)`, 0 to 4.
std::vector<std::string> filteredRows(const Image& image, const std::function<int(int)>& filterOf) {
    const auto byteAt = [&](int x, int y, int channel) -> int {
        if (x < 0 || y < 0) return 0;
        const Rgba pixel = image.at(x, y);
        return std::array{pixel.r, pixel.g, pixel.b, pixel.a}[channel];
    };
    std::vector<std::string> rows(image.height);
    for (int y = 0; y < image.height; ++y) {
        const int filter = filterOf(y);
        rows[y] += static_cast<char>(filter);
        for (int x = 0; x < image.width; ++x) {
            for (int channel = 0; channel < 4; ++channel) {
                const int left = byteAt(x - 1, y, channel);
                const int above = byteAt(x, y - 1, channel);
                const int corner = byteAt(x - 1, y - 1, channel);
                const int guess = left + above - corner;
                const int paeth = std::abs(guess - left) <= std::abs(guess - above) &&
                                          std::abs(guess - left) <= std::abs(guess - corner)
                                      ? left
                                  : std::abs(guess - above) <= std::abs(guess - corner) ? above
                                                                                        : corner;
                const int predicted = std::array{0, left, above, (left + above) / 2, paeth}[filter];
                rows[y] += static_cast<char>(byteAt(x, y, channel) - predicted);
            }
        }
    }
    return rows;
}

/// An 8-bit RGBA PNG with each row under `filter` (0 to 4), and `extra` chunks before its pixels.
std::string rgbaPng(const Image& image, int filter, const std::string& extra = "") {
    std::string rows;
    for (const std::string& row : filteredRows(image, [=](int) { return filter; })) rows += row;
    return "\x89PNG\r\n\x1A\n" + header(image.width, image.height, 6) + extra + chunk("IDAT", zlibStream(rows)) +
           chunk("IEND", "");
}

/// A PNG compressed in bands as the game's own large pictures are: each band of `bandRows` rows in an IDAT chunk of
/// its own, where the stream can be taken up afresh, and a baND chunk that claims `claimedRows`. The bands may each
/// end the stream, which one stream cannot hold.
struct Banding {
    int bandRows = 16;
    std::uint32_t claimedRows = 16;
    std::function<int(int)> filterOf = [](int y) { return y % 16 == 0 ? y / 16 % 2 : y % 5; };
    bool bandsEndTheStream = false;
};

std::vector<std::string> bandsOf(const Image& image, const Banding& banding) {
    const std::vector<std::string> rows = filteredRows(image, banding.filterOf);
    std::vector<std::string> bands;
    for (int first = 0; first < image.height; first += banding.bandRows) {
        std::string band;
        for (int y = first; y < std::min(image.height, first + banding.bandRows); ++y) band += rows[y];
        const bool last = first + banding.bandRows >= image.height;
        bands.push_back((first == 0 ? std::string(kZlibHeader) : "") +
                        storedBlocks(band, last || banding.bandsEndTheStream) + (last ? bigEndian(1) : ""));
    }
    return bands;
}

std::string pngOfPieces(const Image& image, std::uint32_t claimedRows, const std::vector<std::string>& pieces) {
    std::string png =
        "\x89PNG\r\n\x1A\n" + header(image.width, image.height, 6) + chunk("baND", bigEndian(claimedRows));
    for (const std::string& piece : pieces) png += chunk("IDAT", piece);
    return png + chunk("IEND", "");
}

std::string bandedPng(const Image& image, const Banding& banding = {}) {
    return pngOfPieces(image, banding.claimedRows, bandsOf(image, banding));
}

/// Soft edges, clear and solid cells, and a width that is no multiple of the coverage's cells.
Image samplePicture(int width = 37, int height = 21) {
    Image image(width, height);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const auto alpha = static_cast<std::uint8_t>(x < 16 ? 255 : x > 30 ? 0 : 40 * (x - 24) + y);
            // Noise, so that every predictor of every filter is taken somewhere.
            const std::uint32_t noise =
                (static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(y) * 19349663u) * 2654435761u;
            image.at(x, y) = {static_cast<std::uint8_t>(noise >> 24), static_cast<std::uint8_t>(noise >> 16),
                              static_cast<std::uint8_t>(y * 12), alpha};
        }
    }
    return image;
}

/// The texture drawn as it is, and beside it as the shape that clips a white block, which samples its texels.
Image drawn(const std::shared_ptr<Texture>& texture) {
    const Size size = texture->size();
    OffscreenCanvas canvas({size.x * 2, size.y});
    Picture picture(texture);
    picture.setPosition(size / 2.f);
    canvas.paint(picture);
    auto shape = std::make_shared<Picture>(texture);
    shape->setPosition({size.x * 1.5f, size.y / 2});
    StencilClip clip(shape, 0.3f);
    auto white = std::make_shared<Picture>(Texture::fromImage(Image(1, 1, {255, 255, 255, 255})));
    white->setScale(size * Size(2, 1));
    white->setPosition(size);
    clip.add(white);
    canvas.paint(clip);
    return canvas.toImage();
}

TEST_F(PicturesTest, EveryFilterOfARowDecodesToTheSamePixels) {
    const Image original = samplePicture();
    for (int filter = 0; filter <= 4; ++filter) {
        SCOPED_TRACE(filter);
        const Image decoded = Image::decode(rgbaPng(original, filter));
        ASSERT_EQ(decoded.width, original.width);
        EXPECT_EQ(decoded.pixels, original.pixels);
    }
}

/// What a decode gives, or the reason it fails.
struct Decoded {
    std::vector<Rgba> pixels;
    Coverage coverage{1, 1, Coverage::Clear};
    std::optional<Rgba> flatColour;
    std::string failure;

    bool operator==(const Decoded&) const = default;
    friend void PrintTo(const Decoded& decoded, std::ostream* out) {
        *out << decoded.pixels.size() << " pixels, " << testing::PrintToString(decoded.flatColour) << " throughout, "
             << (decoded.failure.empty() ? "decoded" : decoded.failure);
    }
};

Decoded decoded(const std::string& bytes, Threads threads) {
    try {
        const DecodedPicture picture = decodePicture(bytes, threads);
        const Rgba* pixels = picture.pixels.pixels();
        return {{pixels, pixels + static_cast<std::size_t>(picture.width) * picture.height},
                picture.coverage,
                picture.flatColour,
                ""};
    } catch (const std::exception& error) {
        Decoded failed;
        failed.failure = error.what();
        return failed;
    }
}

TEST_F(PicturesTest, APictureInBandsDecodesAsOneWhetherItsBandsDecodeApartOrNot) {
    // Four bands, the last a short one; every filter below a band's first row.
    const Image sample = samplePicture(70, 59);
    const Decoded plain = decoded(rgbaPng(sample, 4), Threads::One);
    ASSERT_EQ(plain.failure, "");

    std::vector<std::string> recut = bandsOf(sample, {});
    std::string whole;
    for (const std::string& piece : recut) whole += piece;
    for (std::size_t piece = 0, at = 0; piece < recut.size(); ++piece) {
        const std::size_t length = piece + 1 == recut.size() ? whole.size() - at : recut[piece].size() - 7;
        recut[piece] = whole.substr(at, length);
        at += length;
    }
    struct Case {
        std::string name;
        std::string bytes;
    };
    const std::vector<Case> cases{
        {"in bands", bandedPng(sample)},
        // Only bands decoded apart can be read when each ends the stream.
        {"each band ending the stream", bandedPng(sample, {.bandsEndTheStream = true})},
        // The rest are one stream, which is how they are read.
        {"bands of part of a coverage cell", bandedPng(sample, {.bandRows = 8, .claimedRows = 8})},
        {"more rows claimed than a band has", bandedPng(sample, {.claimedRows = 32})},
        {"a band's first row predicted from the band above", bandedPng(sample, {.filterOf = [](int) { return 2; }})},
        {"chunks cut away from where the stream starts afresh", pngOfPieces(sample, 16, recut)},
    };
    for (const Case& banded : cases) {
        SCOPED_TRACE(banded.name);
        EXPECT_EQ(decoded(banded.bytes, Threads::Several), plain);
        EXPECT_EQ(decoded(banded.bytes, Threads::One), plain);
        EXPECT_EQ(Image::decode(banded.bytes).pixels, sample.pixels);
    }

    // A picture is of one colour only if every band is of the same one.
    Image striped(40, 40, kRed);
    const Decoded red = decoded(bandedPng(striped), Threads::Several);
    EXPECT_EQ(red.flatColour, kRed);
    for (int x = 0; x < striped.width; ++x) striped.at(x, 39) = kGreen;
    EXPECT_EQ(decoded(bandedPng(striped), Threads::Several).flatColour, std::nullopt);

    // Pixels damaged in one band are damaged, however they are read.
    std::vector<std::string> damaged = bandsOf(sample, {});
    damaged[2][1] ^= 0x40;
    EXPECT_EQ(decoded(pngOfPieces(sample, 16, damaged), Threads::Several).failure,
              "damaged PNG: its pixels cannot be inflated");

    // The game's own large pictures are in bands.
    const std::string background = FileService::read(files().pathOf("BackSpa_Bg_1.png"));
    EXPECT_NE(background.find("baND"), std::string::npos);
    EXPECT_EQ(decoded(background, Threads::Several), decoded(background, Threads::One));
}

TEST_F(PicturesTest, ADecodeOnAWorkerGivesTheTextureThatTheEngineThreadMakes) {
    const std::string sample = writeFile("sample.png", rgbaPng(samplePicture(), 4));
    const std::string flat = writeFile("flat.png", rgbaPng(Image(40, 3, {90, 30, 200, 128}), 1));
    for (const std::string& file : {sample, flat, files().pathOf("Level.png"), files().pathOf("P3_Card_Brush.png"),
                                    files().pathOf("Loading_BG.jpg")}) {
        SCOPED_TRACE(file);
        const auto onWorker = pictureCache().get(file);
        const auto here = Texture::fromImage(Image::decode(FileService::read(file)));
        ASSERT_TRUE(onWorker && here);
        EXPECT_EQ(onWorker->size(), here->size());
        EXPECT_EQ(onWorker->flatColour(), here->flatColour());
        EXPECT_TRUE(onWorker->coverage() == here->coverage());
        EXPECT_EQ(drawn(onWorker).pixels, drawn(here).pixels);
    }
    EXPECT_TRUE(pictureCache().get(flat)->flatColour().has_value());

    // The workers decode only so far ahead of what the engine's thread takes over, yet a picture asked for
    // behind several large ones can be used at once.
    std::vector<std::string> large;
    for (int index = 0; index < 8; ++index)
        large.push_back(writePicture(fmt::format("large {}.png", index), Image(2048, 1024, kGreen)));
    std::vector<std::shared_ptr<Texture>> textures;
    for (const std::string& file : large) textures.push_back(pictureCache().get(file));
    EXPECT_EQ(textures.back()->flatColour(), kGreen);

    // And what several threads decode at once is what one thread decodes.
    const std::string bytes = FileService::read(files().pathOf("Level.png"));
    const DecodedPicture alone = decodePicture(bytes);
    std::vector<DecodedPicture> together(4);
    std::vector<std::thread> threads;
    for (DecodedPicture& picture : together) threads.emplace_back([&] { picture = decodePicture(bytes); });
    for (std::thread& thread : threads) thread.join();
    const std::size_t count = static_cast<std::size_t>(alone.width) * alone.height;
    for (const DecodedPicture& picture : together) {
        EXPECT_TRUE(std::equal(alone.pixels.pixels(), alone.pixels.pixels() + count, picture.pixels.pixels()));
        EXPECT_TRUE(picture.coverage == alone.coverage);
    }
}

TEST_F(PicturesTest, APictureStillShownIsSharedAfterTheCacheLetsGoButAChangedFileIsReadAgain) {
    const std::string file = writePicture("shared.png", Image(8, 8, kRed));
    int reads = 0;
    pictureCache().onRead = [&](const std::string&) { ++reads; };

    // As when the next screen is built while the last one still shows.
    auto shown = pictureCache().get(file);
    pictureCache().dropAll();
    EXPECT_EQ(pictureCache().get(file), shown);
    EXPECT_EQ(reads, 1);

    // Once nothing shows it, its memory is gone, and the file is read again.
    pictureCache().settle();
    shown = nullptr;
    pictureCache().dropAll();
    shown = pictureCache().get(file);
    EXPECT_EQ(reads, 2);
    ASSERT_TRUE(shown);

    // A file written anew shows its new pixels, even while the old ones still show elsewhere.
    writePicture("shared.png", Image(8, 8, kGreen));
    pictureCache().drop(file);
    const auto changed = pictureCache().get(file);
    EXPECT_EQ(reads, 3);
    EXPECT_NE(changed, shown);
    EXPECT_EQ(changed->flatColour(), kGreen);
    EXPECT_EQ(shown->flatColour(), kRed);
    pictureCache().onRead = nullptr;
}

TEST_F(PicturesTest, ADamagedPictureGivesOneErrorAndAnEmptyPicture) {
    const std::string level = FileService::read(files().pathOf("Level.png"));
    const std::string jpeg = FileService::read(files().pathOf("Loading_BG.jpg"));
    const std::string tiny = rgbaPng(Image(16, 16, kRed), 0);
    const auto withChunk = [&](const std::string& extra) { return rgbaPng(Image(16, 16, kRed), 0, extra); };
    // A frame header claiming 20000 x 26000, a scan, and what could be its data.
    const std::string hugeJpeg = std::string("\xFF\xD8\xFF\xC0\x00\x11\x08", 7) + "\x65\x90\x4E\x20" +
                                 std::string("\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01", 10) +
                                 std::string("\xFF\xDA\x00\x0C\x03\x01\x00\x02\x11\x03\x11\x00\x3F\x00", 14) +
                                 std::string(92000, '\x55') + "\xFF\xD9";
    std::string hugeIhdr = tiny;
    hugeIhdr.replace(8, 25, header(100000, 100000, 6));
    const std::string tooLong = bigEndian(1u << 30) + "iCCP" + "profile";
    const std::size_t pixels = tiny.find("IDAT") + 4;
    std::string damagedStream = tiny.substr(pixels, tiny.size() - 12 - pixels - 4);
    damagedStream[2] = '\x07';
    std::string wrongSum = tiny;
    wrongSum[30] ^= 1;
    const std::string lateFailure =
        "\x89PNG\r\n\x1A\n" + header(16, 16, 6) + chunk("IDAT", damagedStream) + chunk("IEND", "");

    struct Case {
        std::string name;
        std::string bytes;
        std::string reason;
    };
    const std::vector<Case> cases{
        {"jpeg under a png name.png", hugeJpeg, "the JPEG claims 20000 x 26000, more than 8192 on a side"},
        {"huge header.png", hugeIhdr, "the PNG claims 100000 x 100000"},
        {"huge profile.png", withChunk(chunk("iCCP", std::string(300000, 'p'))),
         "the PNG's iCCP chunk of 300000 bytes would take more memory than the picture"},
        {"huge text.png", withChunk(chunk("zTXt", std::string(300000, 't'))), "the PNG's zTXt chunk of 300000 bytes"},
        {"huge private chunk.png", withChunk(chunk("prVt", std::string(300000, 'x'))),
         "the PNG's prVt chunk of 300000 bytes"},
        {"claimed profile.png", withChunk(tooLong), "the PNG is cut short in its iCCP chunk"},
        {"cut.png", level.substr(0, level.size() * 2 / 3), "the PNG is cut short"},
        {"cut.jpg", jpeg.substr(0, jpeg.size() * 2 / 3), "the JPEG is cut short"},
        {"wrong checksum.png", wrongSum, "damaged PNG IHDR chunk"},
    };
    for (const Case& damaged : cases) {
        SCOPED_TRACE(damaged.name);
        const std::string path = writeFile(damaged.name, damaged.bytes);
        EXPECT_EQ(createSprite(layer, path, {0, 0})->size(), Size(0));
        EXPECT_EQ(createSprite(layer, path, {0, 0})->size(), Size(0));
        expectError(damaged.name + ": " + damaged.reason);
    }

    // Pixels found damaged only while they are decoded show nothing, and are named when the step ends.
    const std::string path = writeFile("damaged pixels.png", lateFailure);
    Picture* late = createSprite(layer, path, {512, 384});
    createSprite(layer, path, {512, 384});
    game.frame();
    EXPECT_EQ(late->texture()->flatColour(), Rgba{});
    EXPECT_EQ(windowPixel({512, 384}), kOpaqueBlack);
    expectError("damaged pixels.png: damaged PNG: its pixels cannot be inflated");
}

}  // namespace
}  // namespace zv
