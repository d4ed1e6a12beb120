#include "engine/graphics/FontCache.hpp"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/core/Log.hpp"
#include "engine/storage/FileService.hpp"

namespace zv {
namespace {

/// Set text can fill a window's worth of pixels, so it is premultiplied in the buffer it was set in, in one pass,
/// rather than copied into fresh memory for each step on its way to a texture.
Lettering premultipliedInPlace(SDL_Surface* set) {
    std::shared_ptr<SDL_Surface> surface(set, SDL_FreeSurface);
    if (!surface) throw std::runtime_error(SDL_GetError());
    if (surface->format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(surface.get())) {
        surface.reset(SDL_ConvertSurfaceFormat(set, SDL_PIXELFORMAT_ARGB8888, 0), SDL_FreeSurface);
        if (!surface) throw std::runtime_error(SDL_GetError());
    }
    const int width = surface->w;
    auto* rows = static_cast<std::uint8_t*>(surface->pixels);
    for (int y = 0; y < surface->h; ++y) {
        const auto* from = reinterpret_cast<const Uint32*>(rows + static_cast<std::size_t>(y) * surface->pitch);
        // Rows close up where the buffer pads them, never overtaking what is still to be read.
        auto* to = reinterpret_cast<Rgba*>(rows) + static_cast<std::size_t>(y) * width;
        for (int x = 0; x < width; ++x) {
            const Uint32 pixel = from[x];
            const auto alpha = static_cast<std::uint8_t>(pixel >> 24);
            // White, as lettering is set, has all four channels equal to its alpha; so has what is clear.
            if ((pixel & 0xFFFFFF) == 0xFFFFFF || alpha == 0) {
                to[x] = {alpha, alpha, alpha, alpha};
                continue;
            }
            const Colour colour{static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8),
                                static_cast<std::uint8_t>(pixel)};
            to[x] = alpha == 255 ? Rgba{colour.r, colour.g, colour.b, 255} : premultiplied(colour, alpha);
        }
    }
    return {width, surface->h, static_cast<const Rgba*>(surface->pixels), std::move(surface)};
}

}  // namespace

struct FontCache::Font {
    explicit Font(std::string fileBytes) : bytes(std::move(fileBytes)) {
        // A cut-off file may still open, with its outlines gone.
        int left = 0;
        int right = 0;
        TTF_GlyphMetrics(face(16, false), 'e', &left, &right, nullptr, nullptr, nullptr);
        if (left == right) throw std::runtime_error("the font has no letters");
    }

    /// The face at a size and weight. Each keeps the letters it has drawn, which changing a face's size or
    /// weight would throw away, so each size and weight has a face of its own.
    TTF_Font* face(int pixels, bool bold) {
        auto& open = faces[{pixels, bold}];
        if (!open) {
            open.reset(TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, pixels));
            if (!open) throw std::runtime_error(std::string("not a usable font: ") + TTF_GetError());
            TTF_SetFontStyle(open.get(), bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
        }
        return open.get();
    }

    /// The faces read from these for as long as they are open.
    std::string bytes;
    struct Closer {
        void operator()(TTF_Font* face) const { TTF_CloseFont(face); }
    };
    std::map<std::pair<int, bool>, std::unique_ptr<TTF_Font, Closer>> faces;
    /// A font that opens may still fail on some text. The log names it once, not once a caption.
    bool failed = false;
};

FontCache::FontCache() {
    if (TTF_Init() != 0) logError("no text can be shown: {}", TTF_GetError());
}

FontCache::~FontCache() {
    fonts.clear();
    TTF_Quit();
}

Lettering FontCache::render(const std::string& text, const TextStyle& style, float zoom) {
    auto& font = fonts[style.font];
    if (!font)
        font = files().load(style.font, [](std::string bytes) { return std::make_unique<Font>(std::move(bytes)); });
    if (!font || text.empty()) return {};

    try {
        TTF_Font* face = font->face(static_cast<int>(std::lround(style.size * zoom)), style.bold);
        TTF_SetFontWrappedAlign(face, style.alignment == Alignment::Left     ? TTF_WRAPPED_ALIGN_LEFT
                                      : style.alignment == Alignment::Centre ? TTF_WRAPPED_ALIGN_CENTER
                                                                             : TTF_WRAPPED_ALIGN_RIGHT);
        return premultipliedInPlace(TTF_RenderUTF8_Blended_Wrapped(face, text.c_str(), {255, 255, 255, 255},
                                                                   static_cast<Uint32>(style.wrapWidth * zoom)));
    } catch (const std::exception& error) {
        if (!std::exchange(font->failed, true)) logError("{}: cannot set \"{}\": {}", style.font, text, error.what());
        return {};
    }
}

std::string FontCache::systemFont(const std::string& family) {
    using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
    const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(FcInitLoadConfigAndFonts(), FcConfigDestroy);
    const Pattern wanted(FcPatternCreate(), FcPatternDestroy);
    FcPatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcConfigSubstitute(config.get(), wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());

    FcResult result{};
    FcChar8* file = nullptr;
    const Pattern match(FcFontMatch(config.get(), wanted.get(), &result), FcPatternDestroy);
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) return family;
    return reinterpret_cast<const char*>(file);
}

}  // namespace zv
