#include "levels/common/PictureSnapshot.hpp"

#include <map>

#include "engine/scene/DisplayHost.hpp"
#include "engine/storage/FileService.hpp"

namespace zv::PictureSnapshot {
namespace {

/// By path: whether the latest save worked.
std::map<std::string, bool> isFresh;

}  // namespace

bool save(const OffscreenCanvas& canvas, const std::string& name) {
    return isFresh[files().writablePath() + name] = canvas.save(name);
}

bool save(const std::vector<Node*>& nodes, const std::string& name) {
    OffscreenCanvas canvas(windowSize());
    for (Node* node : nodes) canvas.paint(*node);
    return save(canvas, name);
}

bool show(Picture& picture, const std::string& name) {
    const std::string path = files().writablePath() + name;
    if (isFresh[path]) {
        picture.setImage(path);
    } else {
        picture.setTexture(nullptr);
        picture.setSize({0, 0});
    }
    return picture.texture() != nullptr;
}

}  // namespace zv::PictureSnapshot
