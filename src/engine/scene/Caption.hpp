#pragma once

#include "engine/graphics/FontCache.hpp"
#include "engine/scene/Node.hpp"

namespace zv {

class Texture;

/// Text in the node's colour (white at first), anchored at its centre. With a wrap width it is that wide.
class Caption : public Node {
public:
    Caption(std::string words, TextStyle textStyle);

    const std::string& text() const { return content; }
    void setText(std::string words);

private:
    void typeset();
    void draw(Renderer& output, const Transform& ownSpace) override;

    std::string content;
    TextStyle look;
    std::shared_ptr<Texture> lettering;
};

}  // namespace zv
