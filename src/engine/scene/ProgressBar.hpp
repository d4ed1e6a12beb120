#pragma once

#include "engine/scene/Picture.hpp"

namespace zv {

/// A picture of which only a share shows; none of it at first.
class ProgressBar : public Picture {
public:
    enum class Fill { FromLeft, FromBottom };

    using Picture::Picture;

    float percent() const { return shown; }
    void setPercent(float value);
    void setFill(Fill value) { fill = value; }

private:
    void draw(Renderer& output, const Transform& ownSpace) override;

    float shown = 0;
    Fill fill = Fill::FromLeft;
};

}  // namespace zv
