#pragma once

#include <fstream>

#include "engine/graphics/Texture.hpp"
#include "engine/scene/OffscreenCanvas.hpp"
#include "engine/storage/FileService.hpp"
#include "support/Playing.hpp"
#include "toolkit/Toolkit.hpp"

namespace zv {

inline constexpr Rgba kRed{255, 0, 0, 255};
inline constexpr Rgba kGreen{0, 255, 0, 255};
inline constexpr Rgba kBlue{0, 0, 255, 255};
inline constexpr Rgba kOpaqueWhite{255, 255, 255, 255};
inline constexpr Rgba kOpaqueBlack{0, 0, 0, 255};

/// The game with an empty screen running, for trying out one mechanism at a time.
class StageTest : public GameTest {
protected:
    StageTest() {
        display().replaceScreen(makeScreen<ScreenLayer>());
        game.frame();
        layer = game.layer<ScreenLayer>();
    }

    Node* addNode() { return layer->add(std::make_shared<Node>()); }

    /// A picture of one colour that covers a box of its parent.
    static std::shared_ptr<Picture> block(Rgba colour, Rect box) {
        return showing(Image(static_cast<int>(box.width), static_cast<int>(box.height), colour), box.centre());
    }

    static std::shared_ptr<Picture> showing(Image image, Point centre) {
        auto picture = std::make_shared<Picture>(Texture::fromImage(std::move(image)));
        picture->setPosition(centre);
        return picture;
    }

    /// These two write a file in the writable directory and return its path.
    static std::string writeFile(const std::string& name, const std::string& content) {
        const std::string path = files().writablePath() + name;
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }

    static std::string writePicture(const std::string& name, const Image& image) {
        const std::string path = files().writablePath() + name;
        EXPECT_TRUE(image.save(path));
        return path;
    }

    /// A canvas's pixel, y up.
    static Rgba canvasPixel(const OffscreenCanvas& canvas, int x, int y) {
        const Image image = canvas.toImage();
        return image.at(x, image.height - 1 - y);
    }

    Rgba windowPixel(Point point) { return pixelAt(game.shot(), point); }

    ScreenLayer* layer = nullptr;
};

}  // namespace zv
