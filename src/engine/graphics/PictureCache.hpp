#pragma once

#include <map>
#include <memory>
#include <string>

namespace zv {

class Texture;

/// Textures by file name. Dropping one takes it from no node that shows it.
class PictureCache {
public:
    /// Null, with one line in the log, when the file is missing or no picture.
    std::shared_ptr<Texture> get(const std::string& file);

    /// The next `get` reads the file again.
    void drop(const std::string& file) { textures.erase(file); }
    void dropAll() { textures.clear(); }

private:
    std::map<std::string, std::shared_ptr<Texture>> textures;
};

PictureCache& pictureCache();

}  // namespace zv
