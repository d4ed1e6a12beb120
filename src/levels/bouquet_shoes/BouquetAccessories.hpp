#pragma once

#include "engine/scene/ScreenLayer.hpp"
#include "levels/common/PoppingPages.hpp"

namespace zv {

/// The hub's panel of ten accessories, on two pages. The hub slides it in and out, and decorates the bouquet.
class BouquetAccessories : public ScreenLayer {
public:
    enum class Tap { Nothing, Done, PageTurned, Chosen };

    bool init() override;

    /// Answers a touch at a point of the panel's space, and says what it did.
    Tap handleTouch(Point point);
    std::string chosenFile() const;

private:
    Picture* createArrow(const char* file, Point position);
    void choose(int index);

    Picture* doneButton = nullptr;
    PoppingPages pages;
    int chosenIndex = 0;
};

}  // namespace zv
