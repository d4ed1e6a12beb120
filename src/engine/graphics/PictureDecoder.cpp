#include "engine/graphics/PictureDecoder.hpp"

#include <jpeglib.h>
#include <libdeflate.h>
#include <spng.h>
#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <csetjmp>
#include <cstdint>
#include <cstring>
#include <deque>
#include <functional>
#include <limits>
#include <mutex>
#include <new>
#include <stdexcept>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include <fmt/core.h>

namespace zv {
namespace {

/// The most bands that a picture decodes in.
constexpr int kMostBands = 8;

using Bytes = const std::uint8_t*;

[[noreturn]] void fail(const std::string& reason) {
    throw std::runtime_error(reason);
}

std::uint32_t bigEndian32(Bytes at) {
    return std::uint32_t{at[0]} << 24 | std::uint32_t{at[1]} << 16 | std::uint32_t{at[2]} << 8 | at[3];
}
int bigEndian16(Bytes at) {
    return at[0] << 8 | at[1];
}

void checkSides(std::uint32_t width, std::uint32_t height, const char* format) {
    if (width == 0 || height == 0) fail(fmt::format("the {} claims a size of {} x {}", format, width, height));
    if (width > kLargestPictureSide || height > kLargestPictureSide) {
        fail(fmt::format("the {} claims {} x {}, more than {} on a side", format, width, height, kLargestPictureSide));
    }
}

// PNG

/// A small picture may still carry a colour profile or a line of text.
constexpr std::size_t kSmallestChunkLimit = 64 * 1024;

struct PngLayout {
    PictureSize size;
    int bitDepth = 0;
    int colourType = 0;
    bool interlaced = false;
    /// The compressed pixels, in one or more pieces.
    std::vector<std::string_view> data;
    /// The rows in each band, where the pixels were compressed in bands, one to a piece.
    std::uint32_t bandRows = 0;
};

/// Walks every chunk up to the end, checking each one's length and checksum, before anything is decoded.
PngLayout readPngLayout(std::string_view file) {
    const auto* bytes = reinterpret_cast<Bytes>(file.data());
    const std::size_t length = file.size();
    PngLayout layout;
    std::size_t limit = 0;
    bool ended = false;
    bool dataEnded = false;
    for (std::size_t at = 8; !ended;) {
        if (length - at < 12) fail("the PNG is cut short");
        const std::uint32_t size = bigEndian32(bytes + at);
        const std::string_view type(file.data() + at + 4, 4);
        if (size > length - at - 12) fail(fmt::format("the PNG is cut short in its {} chunk", type));
        const std::uint32_t sum = bigEndian32(bytes + at + 8 + size);
        if (libdeflate_crc32(0, bytes + at + 4, size + 4) != sum) fail(fmt::format("damaged PNG {} chunk", type));
        const Bytes content = bytes + at + 8;

        if (at == 8) {
            if (type != "IHDR" || size != 13) fail("the PNG does not begin with its header");
            checkSides(bigEndian32(content), bigEndian32(content + 4), "PNG");
            layout.size = {static_cast<int>(bigEndian32(content)), static_cast<int>(bigEndian32(content + 4))};
            layout.bitDepth = content[8];
            layout.colourType = content[9];
            layout.interlaced = content[12] == 1;
            if (content[10] != 0 || content[11] != 0 || content[12] > 1) fail("damaged PNG header");
            limit = std::max(kSmallestChunkLimit, std::size_t{4} * layout.size.width * layout.size.height);
        } else if (type == "IDAT") {
            if (dataEnded) fail("the PNG's pixels are split by another chunk");
            layout.data.emplace_back(file.data() + at + 8, size);
        } else if (type == "IEND") {
            ended = true;
        } else {
            if (size > limit) {
                fail(fmt::format("the PNG's {} chunk of {} bytes would take more memory than the picture", type, size));
            }
            if (type == "baND" && size == 4) layout.bandRows = bigEndian32(content);
            dataEnded = !layout.data.empty();
        }
        at += 12 + std::size_t{size};
    }
    if (layout.data.empty()) fail("the PNG has no pixels");
    return layout;
}

void checkSpng(int status) {
    if (status != SPNG_OK) fail(std::string("damaged PNG: ") + spng_strerror(status));
}

using PngContext = std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)>;

/// The pixels that the bytes after a row's filter byte stand for, predicted from the row to the left and above.
void unfilterRow(int filter, const std::uint8_t* source, std::uint8_t* row, const std::uint8_t* up, std::size_t count) {
    constexpr std::size_t kPixel = 4;
    switch (filter) {
        case 0: std::memmove(row, source, count); return;
        case 1:
            for (std::size_t x = 0; x < kPixel; ++x) row[x] = source[x];
            for (std::size_t x = kPixel; x < count; ++x)
                row[x] = static_cast<std::uint8_t>(source[x] + row[x - kPixel]);
            return;
        case 2:
            for (std::size_t x = 0; x < count; ++x) row[x] = static_cast<std::uint8_t>(source[x] + up[x]);
            return;
        case 3:
            for (std::size_t x = 0; x < kPixel; ++x) row[x] = static_cast<std::uint8_t>(source[x] + (up[x] >> 1));
            for (std::size_t x = kPixel; x < count; ++x)
                row[x] = static_cast<std::uint8_t>(source[x] + ((row[x - kPixel] + up[x]) >> 1));
            return;
        case 4:
            for (std::size_t x = 0; x < kPixel; ++x) row[x] = static_cast<std::uint8_t>(source[x] + up[x]);
            for (std::size_t x = kPixel; x < count; ++x) {
                const int left = row[x - kPixel];
                const int above = up[x];
                const int corner = up[x - kPixel];
                const int towardsLeft = std::abs(above - corner);
                const int towardsAbove = std::abs(left - corner);
                const int towardsCorner = std::abs(left + above - 2 * corner);
                const int predicted = towardsLeft <= towardsAbove && towardsLeft <= towardsCorner ? left
                                      : towardsAbove <= towardsCorner                             ? above
                                                                                                  : corner;
                row[x] = static_cast<std::uint8_t>(source[x] + predicted);
            }
            return;
        default: fail("damaged PNG: a row has an unknown filter");
    }
}

/// The deflate stream inside a zlib wrapper: two bytes before it, and a checksum after it that the chunks' own
/// checksums make redundant.
std::string_view deflateStreamOf(std::string_view wrapped) {
    const auto* bytes = reinterpret_cast<Bytes>(wrapped.data());
    if (wrapped.size() < 6 || (bytes[0] & 0x0F) != 8 || (bytes[0] << 8 | bytes[1]) % 31 != 0 ||
        (bytes[1] & 0x20) != 0) {
        fail("damaged PNG: its pixels are not a zlib stream");
    }
    return wrapped.substr(2);
}

using Inflater = std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)>;

Inflater newInflater() {
    Inflater inflater(libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
    if (!inflater) throw std::bad_alloc();
    return inflater;
}

/// Inflates a deflate stream into exactly `size` bytes, or gives false.
bool inflateExactly(libdeflate_decompressor& inflater, std::string_view stream, std::uint8_t* out, std::size_t size) {
    std::size_t inflated = 0;
    std::size_t consumed = 0;
    const libdeflate_result result =
        libdeflate_deflate_decompress_ex(&inflater, stream.data(), stream.size(), out, size, &consumed, &inflated);
    return result == LIBDEFLATE_SUCCESS && inflated == size;
}

/// The game's own pictures, 8-bit RGBA without interlacing, take the short way: the whole stream is inflated into
/// the buffer that will hold the pixels, and each row is unfiltered in place, one filter byte further down.
template <class FinishRow>
void decodeRgbaPng(const PngLayout& layout, PixelBuffer& buffer, FinishRow& finishRow) {
    const std::size_t width = layout.size.width;
    const std::size_t height = layout.size.height;
    const std::size_t stride = 4 * width;

    thread_local std::vector<std::uint8_t> joined;
    std::string_view stream = layout.data.front();
    if (layout.data.size() > 1) {
        joined.clear();
        for (const std::string_view piece : layout.data) joined.insert(joined.end(), piece.begin(), piece.end());
        stream = {reinterpret_cast<const char*>(joined.data()), joined.size()};
    }
    thread_local const Inflater inflater = newInflater();
    if (!inflateExactly(*inflater, deflateStreamOf(stream), buffer.bytes(), (stride + 1) * height)) {
        fail("damaged PNG: its pixels cannot be inflated");
    }

    thread_local std::vector<std::uint8_t> blankRow;
    blankRow.assign(stride, 0);
    std::uint8_t* const pixels = buffer.bytes();
    for (std::size_t y = 0; y < height; ++y) {
        const std::uint8_t* source = pixels + y * (stride + 1);
        std::uint8_t* row = pixels + y * stride;
        unfilterRow(*source, source + 1, row, y == 0 ? blankRow.data() : row - stride, stride);
        // The row above is what this one was predicted from, so it is finished only now.
        if (y > 0) finishRow(reinterpret_cast<Rgba*>(row - stride), static_cast<int>(y - 1), 0);
    }
    finishRow(reinterpret_cast<Rgba*>(pixels + (height - 1) * stride), static_cast<int>(height - 1), 0);
}

/// How many bands the pixels can be decoded in apart, or 0. Each band must be a piece of its own, and whole cells of
/// the coverage, which each band measures for itself.
int bandCount(const PngLayout& layout) {
    const std::size_t rows = layout.bandRows;
    const std::size_t height = layout.size.height;
    if (rows == 0 || rows % Coverage::kCell != 0 || rows >= height) return 0;
    const std::size_t count = (height + rows - 1) / rows;
    if (count != layout.data.size() || count > kMostBands) return 0;
    // A band's rows are unfiltered in place, each a byte further up than the one before it, and so into the last
    // row of the band above, which is kept aside for it: they must reach no further.
    if (height > std::size_t{4} * layout.size.width) return 0;
    return static_cast<int>(count);
}

/// Threads that decode the bands of large pictures, kept for the whole run: a thread made for each picture would
/// cost its making, and the heap that each new thread takes stays with the process after it. The crew is never
/// taken down, as a picture may still be decoding while the process ends.
class BandCrew {
public:
    static BandCrew& shared() {
        static BandCrew& crew = *new BandCrew;
        return crew;
    }

    /// Runs `work(index)` for every index below `count`, on this thread and on those of the crew that are free,
    /// and returns once all is done. This thread does whatever no other has begun, so none waits for another.
    void runAll(int count, const std::function<void(int)>& work) {
        const auto batch = std::make_shared<Batch>(work, count);
        {
            const std::scoped_lock lock(mutex);
            for (int helper = 1; helper < std::min(count, helpers + 1); ++helper) batches.push_back(batch);
        }
        changed.notify_all();
        batch->help();
        std::unique_lock lock(batch->mutex);
        batch->finished.wait(lock, [&] { return batch->done == count; });
    }

private:
    struct Batch {
        Batch(const std::function<void(int)>& task, int tasks) : work(task), count(tasks) {}

        /// Takes indices until none is left. The work is the caller's, and lives until the last index is done: a
        /// helper that comes later finds none left, and leaves it alone.
        void help() {
            for (int index; (index = next++) < count;) {
                work(index);
                const std::scoped_lock lock(mutex);
                if (++done == count) finished.notify_all();
            }
        }

        const std::function<void(int)>& work;
        const int count;
        std::atomic<int> next = 0;
        std::mutex mutex;
        std::condition_variable finished;
        int done = 0;
    };

    BandCrew() : helpers(std::clamp(std::thread::hardware_concurrency(), 2u, unsigned{kMostBands}) - 1) {
        for (int index = 0; index < helpers; ++index) std::thread([this] { serve(); }).detach();
    }

    [[noreturn]] void serve() {
        for (;;) {
            std::shared_ptr<Batch> batch;
            {
                std::unique_lock lock(mutex);
                changed.wait(lock, [&] { return !batches.empty(); });
                batch = std::move(batches.front());
                batches.pop_front();
            }
            batch->help();
        }
    }

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::shared_ptr<Batch>> batches;
    const int helpers;
};

/// What a band of a deflate stream lacks to be one: an empty stored block that ends the stream.
constexpr std::string_view kLastEmptyBlock("\x01\x00\x00\xFF\xFF", 5);

/// Decodes a picture compressed in bands, which the compressor began afresh and which start with a row that is not
/// predicted from the one above: first every band is inflated, and then every band is unfiltered and finished.
/// Gives false when the bands do not decode apart, having finished no row.
template <class FinishRow>
bool decodeRgbaBands(const PngLayout& layout, int count, Threads threads, PixelBuffer& buffer, FinishRow& finishRow) {
    const std::size_t height = layout.size.height;
    const std::size_t stride = std::size_t{4} * layout.size.width;
    const std::size_t bandRows = layout.bandRows;
    std::uint8_t* const pixels = buffer.bytes();
    const std::vector<std::uint8_t> blankRow(stride, 0);

    // All that a band needs is made here, on the thread that decodes the picture, so that the crew's threads need
    // no heaps of their own.
    struct Band {
        std::string_view stream;
        /// The stream of a band but the last, ended as a stream of its own.
        std::string ended;
        Inflater inflater = newInflater();
        /// The band's last row as it was inflated, which the next band's first rows overwrite.
        std::vector<std::uint8_t> lastRow;
    };
    std::vector<Band> bands(count);
    for (int index = 0; index < count; ++index) {
        Band& band = bands[index];
        band.stream = index == 0 ? deflateStreamOf(layout.data.front()) : layout.data[index];
        if (index + 1 < count) {
            band.ended.resize(band.stream.size() + kLastEmptyBlock.size());
            band.lastRow.resize(stride + 1);
        }
    }
    std::atomic<bool> failed = false;

    const auto inflateBand = [&](int index) {
        Band& band = bands[index];
        const std::size_t first = index * bandRows;
        const std::size_t rows = std::min(height, first + bandRows) - first;
        std::string_view stream = band.stream;
        if (index + 1 < count) {
            std::ranges::copy(kLastEmptyBlock, std::ranges::copy(stream, band.ended.begin()).out);
            stream = band.ended;
        }
        std::uint8_t* const raw = pixels + first * (stride + 1);
        if (!inflateExactly(*band.inflater, stream, raw, rows * (stride + 1))) {
            failed = true;
            return;
        }
        for (std::size_t row = 0; row < rows; ++row) {
            if (raw[row * (stride + 1)] > 4) failed = true;
        }
        if (index > 0 && raw[0] > 1) failed = true;
        if (index + 1 < count) std::copy_n(raw + (rows - 1) * (stride + 1), stride + 1, band.lastRow.begin());
    };
    const auto finishBand = [&](int band) {
        const std::size_t first = band * bandRows;
        const std::size_t end = std::min(height, first + bandRows);
        for (std::size_t y = first; y < end; ++y) {
            const bool kept = y + 1 == end && band + 1 < count;
            const std::uint8_t* source = kept ? bands[band].lastRow.data() : pixels + y * (stride + 1);
            std::uint8_t* row = pixels + y * stride;
            unfilterRow(*source, source + 1, row, y == first ? blankRow.data() : row - stride, stride);
            if (y > first) finishRow(reinterpret_cast<Rgba*>(row - stride), static_cast<int>(y - 1), band);
        }
        finishRow(reinterpret_cast<Rgba*>(pixels + (end - 1) * stride), static_cast<int>(end - 1), band);
    };

    if (threads == Threads::One) {
        for (int band = 0; band < count; ++band) inflateBand(band);
        if (failed) return false;
        // From the last band up, so that each band but the last reads its last row from where it was kept, as
        // when the bands are on threads of their own.
        for (int band = count - 1; band >= 0; --band) finishBand(band);
        return true;
    }
    BandCrew& crew = BandCrew::shared();
    crew.runAll(count, inflateBand);
    if (failed) return false;
    crew.runAll(count, finishBand);
    return true;
}

/// Any other PNG goes through libspng, which keeps its complaints off standard error.
template <class FinishRow>
void decodeOtherPng(std::string_view file, const PngLayout& layout, PixelBuffer& buffer, FinishRow& finishRow) {
    const std::size_t limit = std::max(kSmallestChunkLimit, std::size_t{4} * layout.size.width * layout.size.height);
    const PngContext png(spng_ctx_new(SPNG_CTX_IGNORE_ADLER32), spng_ctx_free);
    if (!png) throw std::bad_alloc();
    checkSpng(spng_set_image_limits(png.get(), kLargestPictureSide, kLargestPictureSide));
    checkSpng(spng_set_chunk_limits(png.get(), limit, limit));
    checkSpng(spng_set_png_buffer(png.get(), file.data(), file.size()));
    const std::size_t stride = std::size_t{4} * layout.size.width;
    const std::size_t size = stride * layout.size.height;
    if (layout.interlaced) {
        checkSpng(spng_decode_image(png.get(), buffer.bytes(), size, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS));
        for (int y = 0; y < layout.size.height; ++y) {
            finishRow(buffer.pixels() + layout.size.width * std::size_t(y), y, 0);
        }
        return;
    }
    checkSpng(spng_decode_image(png.get(), nullptr, 0, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS | SPNG_DECODE_PROGRESSIVE));
    for (int y = 0; y < layout.size.height; ++y) {
        std::uint8_t* row = buffer.bytes() + stride * y;
        const int status = spng_decode_row(png.get(), row, stride);
        if (status != SPNG_OK && status != SPNG_EOI) checkSpng(status);
        finishRow(reinterpret_cast<Rgba*>(row), y, 0);
    }
}

template <class Begin, class FinishRow>
PixelBuffer decodePng(std::string_view file, const PngLayout& layout, Threads threads, Begin& begin,
                      FinishRow& finishRow) {
    const std::size_t stride = std::size_t{4} * layout.size.width;
    const bool rgba = layout.bitDepth == 8 && layout.colourType == 6 && !layout.interlaced;
    PixelBuffer buffer((rgba ? stride + 1 : stride) * layout.size.height);
    begin(layout.size);
    if (!rgba) {
        decodeOtherPng(file, layout, buffer, finishRow);
    } else if (const int bands = bandCount(layout); bands == 0) {
        decodeRgbaPng(layout, buffer, finishRow);
    } else if (!decodeRgbaBands(layout, bands, threads, buffer, finishRow)) {
        // Bands that do not decode apart may still be one stream, as any other reader takes them.
        decodeRgbaPng(layout, buffer, finishRow);
    }
    return buffer;
}

// JPEG

bool isFrameMarker(int marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

/// Walks the segments up to the first scan, where the frame header gives the size.
PictureSize readJpegSize(std::string_view file) {
    const auto* bytes = reinterpret_cast<Bytes>(file.data());
    const std::size_t length = file.size();
    std::optional<PictureSize> size;
    for (std::size_t at = 2;;) {
        if (at >= length || bytes[at] != 0xFF) fail("damaged JPEG: a segment does not begin with a marker");
        while (at < length && bytes[at] == 0xFF) ++at;
        if (at >= length) fail("the JPEG is cut short");
        const int marker = bytes[at++];
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;
        if (marker == 0xD8 || marker == 0xD9) fail("damaged JPEG: it ends before its first scan");
        if (length - at < 2) fail("the JPEG is cut short");
        const std::size_t segment = bigEndian16(bytes + at);
        if (segment < 2 || segment > length - at) fail("the JPEG is cut short");
        if (isFrameMarker(marker)) {
            if (segment < 8) fail("damaged JPEG: its frame header is cut short");
            const int height = bigEndian16(bytes + at + 3);
            const int width = bigEndian16(bytes + at + 5);
            checkSides(width, height, "JPEG");
            size = PictureSize{width, height};
        }
        if (marker == 0xDA) {
            if (!size) fail("damaged JPEG: it has no frame header");
            break;
        }
        at += segment;
    }
    // The decoder would fill in what a cut-off file lacks.
    const auto end = file.rfind("\xFF\xD9");
    if (end == std::string_view::npos || end < file.rfind("\xFF\xDA")) fail("the JPEG is cut short");
    return *size;
}

struct JpegErrors {
    jpeg_error_mgr manager;
    std::jmp_buf escape;
    char message[JMSG_LENGTH_MAX];
};

void leaveJpeg(j_common_ptr decoder) {
    auto* errors = reinterpret_cast<JpegErrors*>(decoder->err);
    errors->manager.format_message(decoder, errors->message);
    std::longjmp(errors->escape, 1);
}

// Damaged scans are decoded as well as they can be, as before.
void ignoreJpegMessage(j_common_ptr) {}

/// Plain data only from here to the longjmp, so that no destructor is skipped. The rows go to `finishRow`,
/// which must not throw. Gives false, with the decoder's message in `errors`, on failure.
template <class FinishRow>
bool decodeJpegInto(std::string_view file, PictureSize size, std::uint8_t* pixels, JpegErrors& errors,
                    FinishRow& finishRow) {
    jpeg_decompress_struct decoder;
    decoder.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = leaveJpeg;
    errors.manager.output_message = ignoreJpegMessage;
    if (setjmp(errors.escape)) {
        jpeg_destroy_decompress(&decoder);
        return false;
    }
    jpeg_create_decompress(&decoder);
    jpeg_mem_src(&decoder, reinterpret_cast<const unsigned char*>(file.data()), file.size());
    jpeg_read_header(&decoder, TRUE);
    if (decoder.image_width != static_cast<unsigned>(size.width) ||
        decoder.image_height != static_cast<unsigned>(size.height)) {
        std::strcpy(errors.message, "its frames disagree on its size");
        jpeg_destroy_decompress(&decoder);
        return false;
    }
    // A progressive picture keeps all its coefficients: a few times its pixels' memory, and no more.
    decoder.mem->max_memory_to_use = 8L * decoder.image_width * decoder.image_height + (16L << 20);
    decoder.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&decoder);
    if (decoder.output_components != 4) {
        std::strcpy(errors.message, "its colours cannot be read");
        jpeg_destroy_decompress(&decoder);
        return false;
    }
    const std::size_t stride = std::size_t{4} * decoder.output_width;
    while (decoder.output_scanline < decoder.output_height) {
        const auto y = decoder.output_scanline;
        JSAMPROW row = pixels + stride * y;
        jpeg_read_scanlines(&decoder, &row, 1);
        finishRow(reinterpret_cast<Rgba*>(row), static_cast<int>(y), 0);
    }
    jpeg_finish_decompress(&decoder);
    jpeg_destroy_decompress(&decoder);
    return true;
}

template <class FinishRow>
PixelBuffer decodeJpeg(std::string_view file, PictureSize size, FinishRow& finishRow) {
    PixelBuffer buffer(std::size_t{4} * size.width * size.height);
    JpegErrors errors{};
    if (!decodeJpegInto(file, size, buffer.bytes(), errors, finishRow))
        fail(std::string("damaged JPEG: ") + errors.message);
    return buffer;
}

/// Mapped blocks that decoded pictures gave back, for the next ones in the same step: a fresh page costs a fault
/// to fill, and unmapping one interrupts every core that the process ran on.
class BlockPool {
public:
    static BlockPool& shared() {
        static BlockPool pool;
        return pool;
    }

    /// A block of at least `bytes`, and its size.
    std::pair<std::uint8_t*, std::size_t> take(std::size_t bytes) {
        {
            const std::scoped_lock lock(mutex);
            const auto fits = std::ranges::min_element(blocks, {}, [&](const Block& block) {
                return block.size >= bytes ? block.size : std::numeric_limits<std::size_t>::max();
            });
            if (fits != blocks.end() && fits->size >= bytes) {
                const Block block = *fits;
                blocks.erase(fits);
                kept -= block.size;
                return {block.memory, block.size};
            }
        }
        return map(roundedUp(bytes, kGrain));
    }

    void give(std::uint8_t* memory, std::size_t size) {
        {
            const std::scoped_lock lock(mutex);
            if (kept + size <= kLargestKept) {
                blocks.push_back({memory, size});
                kept += size;
                return;
            }
        }
        munmap(memory, size);
    }

    void release() {
        std::vector<Block> spare;
        {
            const std::scoped_lock lock(mutex);
            spare.swap(blocks);
            kept = 0;
        }
        for (const Block& block : spare) munmap(block.memory, block.size);
    }

private:
    static constexpr std::size_t kGrain = 64 * 1024;
    static constexpr std::size_t kLargestKept = 4 << 20;
    static std::size_t roundedUp(std::size_t bytes, std::size_t grain) { return (bytes + grain - 1) / grain * grain; }

    /// On ordinary pages. Huge ones fill faster on the whole, but now and then one takes milliseconds to come: on
    /// them the longest builds of a playthrough took half as long again as they do on these.
    static std::pair<std::uint8_t*, std::size_t> map(std::size_t size) {
        void* mapped = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapped == MAP_FAILED) throw std::bad_alloc();
        return {static_cast<std::uint8_t*>(mapped), size};
    }

    struct Block {
        std::uint8_t* memory;
        std::size_t size;
    };
    std::mutex mutex;
    std::vector<Block> blocks;
    std::size_t kept = 0;
};

enum class Format { Png, Jpeg };

Format formatOf(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG\r\n\x1A\n")) return Format::Png;
    if (bytes.starts_with("\xFF\xD8")) return Format::Jpeg;
    fail("not a PNG or JPEG picture");
}

/// Decodes into a buffer whose rows reach `finishRow(row, y, band)` once each as soon as they are complete, in order
/// within each band, the bands perhaps at once on threads of their own. `begin(size)` comes before the first row.
template <class Begin, class FinishRow>
PixelBuffer decodeRows(std::string_view bytes, Threads threads, Begin begin, FinishRow finishRow) {
    if (formatOf(bytes) == Format::Png) return decodePng(bytes, readPngLayout(bytes), threads, begin, finishRow);
    const PictureSize size = readJpegSize(bytes);
    begin(size);
    return decodeJpeg(bytes, size, finishRow);
}

}  // namespace

PixelBuffer::PixelBuffer(std::size_t byteCount) {
    std::tie(memory, size) = BlockPool::shared().take(byteCount);
}

PixelBuffer::PixelBuffer(PixelBuffer&& other) noexcept
    : memory(std::exchange(other.memory, nullptr)), size(std::exchange(other.size, 0)) {}

PixelBuffer& PixelBuffer::operator=(PixelBuffer&& other) noexcept {
    std::swap(memory, other.memory);
    std::swap(size, other.size);
    return *this;
}

PixelBuffer::~PixelBuffer() {
    if (memory) BlockPool::shared().give(memory, size);
}

void PixelBuffer::releaseSpare() {
    BlockPool::shared().release();
}

PictureSize checkPicture(std::string_view bytes) {
    return formatOf(bytes) == Format::Png ? readPngLayout(bytes).size : readJpegSize(bytes);
}

DecodedPicture decodePicture(std::string_view bytes, Threads threads) {
    DecodedPicture picture;
    /// What each band found of its colours.
    struct Colours {
        std::optional<Rgba> first;
        bool flat = true;
    };
    std::array<Colours, kMostBands> bands;
    picture.pixels = decodeRows(
        bytes, threads,
        [&](PictureSize size) {
            picture.width = size.width;
            picture.height = size.height;
            picture.coverage = Coverage(size.width, size.height, Coverage::Clear);
            bands.fill({});
        },
        [&](Rgba* row, int y, int band) {
            for (Rgba* pixel = row; pixel != row + picture.width; ++pixel) {
                if (pixel->a != 255) {
                    *pixel = pixel->a == 0 ? Rgba{} : premultiplied({pixel->r, pixel->g, pixel->b}, pixel->a);
                }
            }
            picture.coverage.measureRow(row, y);
            Colours& colours = bands[band];
            if (!colours.first) colours.first = row[0];
            if (colours.flat) {
                colours.flat =
                    std::all_of(row, row + picture.width, [&](const Rgba& pixel) { return pixel == *colours.first; });
            }
        });
    const Colours& top = bands.front();
    if (std::ranges::all_of(
            bands, [&](const Colours& band) { return band.flat && (!band.first || band.first == top.first); })) {
        picture.flatColour = top.first;
    }
    return picture;
}

Image decodeImage(std::string_view bytes) {
    Image image;
    const PixelBuffer pixels = decodeRows(
        bytes, Threads::Several,
        [&](PictureSize size) {
            image.width = size.width;
            image.height = size.height;
        },
        [](Rgba*, int, int) {});
    image.pixels.assign(pixels.pixels(), pixels.pixels() + static_cast<std::size_t>(image.width) * image.height);
    return image;
}

}  // namespace zv
