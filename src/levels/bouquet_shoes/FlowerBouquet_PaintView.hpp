#pragma once

#include "levels/bouquet_shoes/BouquetPopup.hpp"
#include "levels/bouquet_shoes/BouquetTabs.hpp"
#include "levels/bouquet_shoes/PaperBrush.hpp"
#include "levels/bouquet_shoes/PaperStickers.hpp"
#include "levels/common/PaintingFingers.hpp"

namespace zv {

/// The player tints the wrapping paper, paints on it and adds stickers. Done saves a picture of the paper and
/// hands it to the hub.
class FlowerBouquet_PaintView : public BouquetPopup {
public:
    static ScreenPtr createScene() { return makeScreen<FlowerBouquet_PaintView>(); }
    bool init() override;

private:
    void createLeftPanel();
    void createBottomPanel();

    using BouquetPopup::onTouchesBegan, BouquetPopup::onTouchesMoved, BouquetPopup::onTouchesEnded;
    void onTouchesBegan(const Event& event);
    void onTouchesMoved(const Event& event);
    void onTouchesEnded(const Event& event);

    void handleTabTouch();
    void handleItemTouch();
    void AddSticker(const std::string& file);
    void reset();

    void handOver();
    void drawPaperInto(OffscreenCanvas& canvas);

    Picture* paper = nullptr;
    /// Shows the strokes and the stickers within the paper's outline.
    Node* paperClip = nullptr;
    BrushCanvas* drawingCanvas = nullptr;
    BouquetTabs tabs;
    PaperBrush brush;
    PaintingFingers fingers;
    PaperStickers stickers;
};

}  // namespace zv
