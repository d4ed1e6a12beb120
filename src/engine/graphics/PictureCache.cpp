#include "engine/graphics/PictureCache.hpp"

#include <stdexcept>

#include "engine/graphics/Texture.hpp"
#include "engine/storage/FileService.hpp"

namespace zv {

std::shared_ptr<Texture> PictureCache::get(const std::string& file) {
    if (const auto found = textures.find(file); found != textures.end()) return found->second;
    return textures[file] = files().load(file, [](const std::string& bytes) {
        auto texture = Texture::fromImage(Image::decode(bytes));
        if (!texture) throw std::runtime_error("the picture is too large");
        return texture;
    });
}

}  // namespace zv
