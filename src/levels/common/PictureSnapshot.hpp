#pragma once

#include <string>
#include <vector>

#include "engine/scene/OffscreenCanvas.hpp"

/// Designs that pass from one screen or popup to another as PNG files in the writable directory.
/// A file that an earlier design left there is never taken for one that could not be saved.
namespace zv::PictureSnapshot {

/// Saves a canvas under a name. A failure is logged and gives false.
bool save(const OffscreenCanvas& canvas, const std::string& name);
/// The same for nodes drawn, in order, on a window-sized canvas.
bool save(const std::vector<Node*>& nodes, const std::string& name);

/// Gives the picture the file as it was last saved in this run. If that save failed, or there was none,
/// the picture becomes empty and the result is false.
bool show(Picture& picture, const std::string& name);

}  // namespace zv::PictureSnapshot
