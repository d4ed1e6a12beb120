/*
 * Makes images of one colour or from file bytes, and encodes them as PNG in memory before anything
 * goes to disk. Encoding and decoding report failure by throwing, which save turns into a logged
 * false.
 */
#include "engine/graphics/Image.hpp"

#include <spng.h>

#include <memory>
#include <stdexcept>

#include "engine/core/Log.hpp"
#include "engine/graphics/PictureDecoder.hpp"
#include "engine/storage/FileService.hpp"

namespace zv {
namespace {

using PngContext = std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)>;

// The encoder may hand over its output in several pieces, so each is appended to the string given
// as the stream's user pointer.
int appendBytes(spng_ctx*, void* file, void* bytes, std::size_t count) {
    static_cast<std::string*>(file)->append(static_cast<const char*>(bytes), count);
    return SPNG_OK;
}

}  // namespace

Image::Image(int columns, int rows, Rgba colour)
    : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows, colour) {}

Image Image::decode(const std::string& bytes) {
    return decodeImage(bytes);
}

std::string Image::toPng() const {
    std::string file;
    spng_ihdr header{};
    header.width = width;
    header.height = height;
    header.bit_depth = 8;
    header.color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA;

    // Speed counts for more than size: a picture is saved while the child waits for the next screen.
    const PngContext png(spng_ctx_new(SPNG_CTX_ENCODER), spng_ctx_free);
    spng_set_png_stream(png.get(), appendBytes, &file);
    spng_set_ihdr(png.get(), &header);
    spng_set_option(png.get(), SPNG_IMG_COMPRESSION_LEVEL, 1);
    spng_set_option(png.get(), SPNG_FILTER_CHOICE, SPNG_FILTER_CHOICE_UP);
    // SPNG_FMT_PNG takes the pixels in the header's own format, so Rgba must stay four bytes in
    // the order r, g, b, a. Finalising writes the end chunk that completes the file.
    const int status =
        spng_encode_image(png.get(), pixels.data(), pixels.size() * sizeof(Rgba), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE);
    if (status != SPNG_OK) throw std::runtime_error(spng_strerror(status));
    return file;
}

bool Image::save(const std::string& path) const {
    try {
        // Encoding comes first, so a picture that fails there never reaches the file.
        return FileService::writeAtomically(path, toPng());
    } catch (const std::exception& error) {
        logError("{}: cannot be saved: {}", path, error.what());
        return false;
    }
}

}  // namespace zv
