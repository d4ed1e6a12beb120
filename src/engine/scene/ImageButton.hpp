#pragma once

#include "engine/scene/Picture.hpp"

namespace zv {

/// A button of a `ButtonStrip`: one picture at rest and another while a finger is on it.
class ImageButton : public Picture {
public:
    ImageButton(std::string normalFile, std::string selectedFile, std::function<void(ImageButton&)> onActivated);

    bool isEnabled() const { return enabled; }
    void setEnabled(bool on) { enabled = on; }
    void setSelected(bool on) { setImage(on ? selected : normal); }
    void activate();

private:
    std::string normal;
    std::string selected;
    std::function<void(ImageButton&)> callback;
    bool enabled = true;
};

}  // namespace zv
