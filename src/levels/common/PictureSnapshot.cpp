#include "levels/common/PictureSnapshot.hpp"

#include <map>

#include "engine/graphics/PictureCache.hpp"
#include "engine/graphics/Texture.hpp"
#include "engine/scene/DisplayHost.hpp"
#include "engine/storage/FileService.hpp"

namespace zv::PictureSnapshot {
namespace {

/// By path, for each design saved in this run: its pixels, until its file is known to hold them.
std::map<std::string, std::shared_ptr<const Image>> designs;

bool isOnlyInMemory(const std::string& path) {
    return files().isWriting(path) || files().writeFailed(path);
}

}  // namespace

void save(const OffscreenCanvas& canvas, const std::string& name) {
    for (auto& [path, design] : designs) {
        if (design && !isOnlyInMemory(path)) design = nullptr;
    }
    designs[files().writablePath() + name] = canvas.saveLater(name);
}

void save(const std::vector<Node*>& nodes, const std::string& name) {
    OffscreenCanvas canvas(windowSize());
    for (Node* node : nodes) canvas.paint(*node);
    save(canvas, name);
}

bool show(Picture& picture, const std::string& name, bool withMipmaps) {
    const std::string path = files().writablePath() + name;
    const auto design = designs.find(path);
    if (design == designs.end()) {
        picture.setTexture(nullptr);
        picture.setSize({0, 0});
        return false;
    }
    // The file gives the same texture once it is written; until then, and if it cannot be, the pixels do.
    const bool fromSavedPixels = design->second && isOnlyInMemory(path);
    if (fromSavedPixels) {
        pictureCache().keep(path, Texture::fromImage(*design->second, withMipmaps));
    } else {
        design->second = nullptr;
    }
    picture.setImage(path);
    if (withMipmaps && !fromSavedPixels && picture.texture()) picture.texture()->makeMipmaps();
    return picture.texture() != nullptr;
}

}  // namespace zv::PictureSnapshot
