#pragma once

#include "levels/common/BrushCanvas.hpp"
#include "levels/common/VoicePrompt.hpp"

namespace zv {

/// Strokes and stickers stay inside this part of the card editor.
inline constexpr Rect kCardPaintArea{389, 319, 467, 332};

/// The card editor's brush and the canvas that it paints on. Points are in the editor's space.
class CardBrush {
public:
    void build(Node* editor, int canvasZ);

    /// Colour 0 is the rainbow.
    void chooseColour(int index);
    /// Steps through the sizes 1 to 3, and returns the new one.
    int nextSize();

    void startStroke(int finger, Point point);
    /// Paints a finger's move. It continues the stroke only if this finger made it.
    void paint(int finger, Point from, Point to);
    void endStroke();
    void clear() { paintCanvas->clear(); }

    /// Plays a sound, at most once every half second.
    void playRubSFX(const std::string& file);

private:
    void setIsRub() { rubPlaying = false; }

    static constexpr int kNoFinger = -1;

    BrushCanvas* paintCanvas = nullptr;
    /// Every dab is a print of it. It lies under the editor's frame, where it is never seen.
    Picture* brushTip = nullptr;
    int brushSize = 1;
    int strokeFinger = kNoFinger;
    Point previousPoint;
    bool firstStroke = true;
    VoicePrompt rubId;
    bool rubPlaying = false;
};

}  // namespace zv
