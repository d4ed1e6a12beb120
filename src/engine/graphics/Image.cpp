#include "engine/graphics/Image.hpp"

#include <SDL_image.h>
#include <spng.h>

#include <memory>
#include <stdexcept>

#include "engine/core/Log.hpp"
#include "engine/storage/FileService.hpp"

namespace zv {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using PngContext = std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)>;

constexpr int kLargestSide = 8192;

void checkPng(int status) {
    if (status != SPNG_OK) throw std::runtime_error(std::string("damaged PNG: ") + spng_strerror(status));
}

// libspng, unlike the library under SDL2_image, keeps its complaints off standard error.
Image decodePng(const std::string& bytes) {
    // Every chunk has a checksum of its own, so the one inside the compressed data adds nothing but time.
    const PngContext png(spng_ctx_new(SPNG_CTX_IGNORE_ADLER32), spng_ctx_free);
    spng_ihdr header{};
    checkPng(spng_set_image_limits(png.get(), kLargestSide, kLargestSide));
    checkPng(spng_set_png_buffer(png.get(), bytes.data(), bytes.size()));
    checkPng(spng_get_ihdr(png.get(), &header));
    Image image(static_cast<int>(header.width), static_cast<int>(header.height));
    checkPng(spng_decode_image(png.get(), image.pixels.data(), image.pixels.size() * sizeof(Rgba), SPNG_FMT_RGBA8,
                               SPNG_DECODE_TRNS));
    return image;
}

Image decodeJpeg(const std::string& bytes) {
    // The decoder would fill in what a cut-off file lacks.
    const auto end = bytes.rfind("\xFF\xD9");
    if (end == std::string::npos || end < bytes.rfind("\xFF\xDA")) throw std::runtime_error("the JPEG is cut short");
    return Image::adopt(IMG_LoadTyped_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, "JPG"));
}

int appendBytes(spng_ctx*, void* file, void* bytes, std::size_t count) {
    static_cast<std::string*>(file)->append(static_cast<const char*>(bytes), count);
    return SPNG_OK;
}

}  // namespace

Image::Image(int columns, int rows, Rgba colour)
    : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows, colour) {}

Image Image::decode(const std::string& bytes) {
    if (bytes.starts_with("\x89PNG")) return decodePng(bytes);
    if (bytes.starts_with("\xFF\xD8")) return decodeJpeg(bytes);
    throw std::runtime_error("not a PNG or JPEG picture");
}

Image Image::adopt(SDL_Surface* surface) {
    const Surface original(surface, SDL_FreeSurface);
    const Surface rgba(surface ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                       SDL_FreeSurface);
    if (!rgba) throw std::runtime_error(SDL_GetError());
    Image image(rgba->w, rgba->h);
    SDL_ConvertPixels(image.width, image.height, SDL_PIXELFORMAT_RGBA32, rgba->pixels, rgba->pitch,
                      SDL_PIXELFORMAT_RGBA32, image.pixels.data(), image.width * 4);
    return image;
}

bool Image::save(const std::string& path) const {
    std::string file;
    spng_ihdr header{};
    header.width = width;
    header.height = height;
    header.bit_depth = 8;
    header.color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA;

    // The game waits for its saves, so speed counts for more than size.
    const PngContext png(spng_ctx_new(SPNG_CTX_ENCODER), spng_ctx_free);
    spng_set_png_stream(png.get(), appendBytes, &file);
    spng_set_ihdr(png.get(), &header);
    spng_set_option(png.get(), SPNG_IMG_COMPRESSION_LEVEL, 1);
    spng_set_option(png.get(), SPNG_FILTER_CHOICE, SPNG_FILTER_CHOICE_UP);
    const int status =
        spng_encode_image(png.get(), pixels.data(), pixels.size() * sizeof(Rgba), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE);
    if (status != SPNG_OK) logError("{}: cannot be saved: {}", path, spng_strerror(status));
    return status == SPNG_OK && FileService::writeAtomically(path, file);
}

}  // namespace zv
