/*
 * Renders a text into a texture and draws it in the node's colour. typeset must run after each
 * change of the content, since it sets both the texture and the node's size, on which draw relies.
 */
#include "engine/scene/Caption.hpp"

#include <algorithm>

#include "engine/graphics/Renderer.hpp"
#include "engine/graphics/Texture.hpp"

namespace zv {
namespace {

/// Text is set larger than it shows, so that it stays crisp when the window is stretched.
constexpr float kZoom = 2;

}  // namespace

Caption::Caption(std::string words, TextStyle textStyle) : content(std::move(words)), look(std::move(textStyle)) {
    setAnchor({0.5f, 0.5f});
    typeset();
}

void Caption::setText(std::string words) {
    if (words == content) return;
    content = std::move(words);
    typeset();
}

void Caption::typeset() {
    const Lettering letters = fontCache().render(content, look, kZoom);
    lettering = Texture::fromPremultiplied(letters.pixels, letters.width, letters.height);
    // Dividing by the zoom gives the shown size: 200 by 60 pixels cover 100 by 30. Without a
    // texture the size is 0.
    const Size set = lettering ? lettering->size() / kZoom : Size(0);
    setSize({std::max(set.x, look.wrapWidth), set.y});
}

void Caption::draw(Renderer& output, const Transform& ownSpace) {
    if (!lettering) return;
    const Size set = lettering->size() / kZoom;
    const float slack = size().x - set.x;
    // A text 200 wide in a wrap width of 300 leaves a slack of 100 and starts at 0, 50 or 100.
    const float left = look.alignment == Alignment::Left ? 0 : look.alignment == Alignment::Centre ? slack / 2 : slack;
    output.draw(ownSpace, {left, 0, set.x, set.y}, Rect::between({0, 0}, lettering->size()),
                {lettering, premultiplied(displayedColour(), displayedOpacity())});
}

}  // namespace zv
