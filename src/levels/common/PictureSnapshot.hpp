#pragma once

#include <string>
#include <vector>

#include "engine/scene/OffscreenCanvas.hpp"

/// Designs that pass from one screen or popup to another as PNG files in the writable directory.
/// A file that an earlier design left there is never taken for a later one.
namespace zv::PictureSnapshot {

/// Saves a canvas under a name. The file is written on the writer's thread, so the frame does not wait;
/// a failure is logged in a later frame.
void save(const OffscreenCanvas& canvas, const std::string& name);
/// The same for nodes drawn, in order, on a window-sized canvas.
void save(const std::vector<Node*>& nodes, const std::string& name);

/// Gives the picture the design last saved under the name in this run, even while its file is still being
/// written, or if it could not be. Without one the picture becomes empty and the result is false. With
/// `withMipmaps` the texture gets mipmaps (`Texture::makeMipmaps`).
bool show(Picture& picture, const std::string& name, bool withMipmaps = false);

}  // namespace zv::PictureSnapshot
