#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/Colour.hpp"

struct SDL_Surface;

namespace zv {

enum class Alignment { Left, Centre, Right };

struct TextStyle {
    /// A font file.
    std::string font;
    float size = 0;
    /// 0 breaks lines only where the text does.
    float wrapWidth = 0;
    Alignment alignment = Alignment::Left;
    bool bold = false;
};

/// Set text: white lettering with premultiplied alpha, top row first, kept in the buffer it was set in.
struct Lettering {
    int width = 0;
    int height = 0;
    /// Null when there is nothing.
    const Rgba* pixels = nullptr;
    std::shared_ptr<SDL_Surface> buffer;
};

/// Sets text in font files, keeping each font open.
class FontCache {
public:
    FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;
    ~FontCache();

    /// White lettering at `zoom` times the style's size. It has no pixels if the text is empty or the font bad.
    Lettering render(const std::string& text, const TextStyle& style, float zoom);

    /// The file of the installed font that best matches a family name.
    static std::string systemFont(const std::string& family);

private:
    struct Font;
    std::map<std::string, std::unique_ptr<Font>> fonts;
};

FontCache& fontCache();

}  // namespace zv
