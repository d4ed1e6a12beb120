#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zv {

class Texture;

/// Textures by file name. Dropping one takes it from no node that shows it. A picture that is still shown
/// somewhere is not read again, even after `dropAll`, so that two screens of a transition share their pictures.
///
/// A screen asks for its pictures one at a time while it builds, and wants only their sizes until it is drawn.
/// So `get` reads the file and checks its header at once, and decodes its pixels on a worker thread; the texture
/// takes them at its first use, or when the step ends (`settle`), whichever comes first. Every call into the
/// graphics library stays on the engine's thread, and what a step shows does not depend on the workers' timing.
class PictureCache {
public:
    PictureCache();
    ~PictureCache();

    /// Null, with one line in the log, when the file is missing, no picture, damaged or cut short, or too large.
    /// Pixels that turn out to be damaged only when they are decoded show nothing, and are named at `settle`.
    std::shared_ptr<Texture> get(const std::string& file);

    /// Waits for every picture still being decoded, and names in the log those that failed.
    void settle();
    /// Hands over the pixels of `texture` and of every picture asked for before it. The workers decode only so
    /// far ahead of what is handed over, so the pictures before it may be what it waits for.
    void settle(const Texture& texture);

    /// Makes `get` give this texture for the file, as if it had been read from it.
    void keep(const std::string& file, std::shared_ptr<Texture> texture) {
        shown[file] = texture;
        textures[file] = std::move(texture);
    }

    /// The next `get` reads the file again.
    void drop(const std::string& file) {
        textures.erase(file);
        shown.erase(file);
    }
    /// Lets go of every texture; the next `get` of a file reads it again unless its texture is still shown.
    void dropAll();

    /// Told of each file that `get` reads, for measuring.
    std::function<void(const std::string&)> onRead;

private:
    class Workers;

    /// Hands over the pixels that are ready, in the order they were asked for, so that their memory is freed early.
    void receiveReady();

    std::map<std::string, std::shared_ptr<Texture>> textures;
    /// Every texture that `get` gave or `keep` was given, while anything holds it.
    std::map<std::string, std::weak_ptr<Texture>> shown;
    std::vector<std::pair<std::string, std::shared_ptr<Texture>>> decoding;
    std::unique_ptr<Workers> workers;
};

PictureCache& pictureCache();

}  // namespace zv
