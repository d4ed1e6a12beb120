#pragma once

#include <array>

#include "engine/scene/Picture.hpp"
#include "engine/scene/Screen.hpp"

namespace zv {

/// A layer of hints: a hand that glides, blinks or taps, a bobbing arrow and ring markers. Its pictures are
/// parked until asked for, and a new hint replaces the one that its picture was showing.
class HintAnimation : public ScreenLayer {
public:
    static ScreenPtr createScene() { return makeScreen<HintAnimation>(); }
    bool init() override;

    /// The hand glides from one point to the other, 50 to the right of both, and starts again.
    void OneWayHintAnimation(Seconds delay, float fromX, float fromY, float toX, float toY, int repeatCount,
                             int glideSeconds);
    /// The hand glides there and back.
    void TwoWayHintAnimation(Seconds delay, float fromX, float fromY, float toX, float toY, int repeatCount,
                             int glideSeconds);
    void BlinkHint(Point point);
    void BlinkHint(Point point, Seconds delay);
    void ShowTapHintHand(Point point, float degreesTurned, Seconds delay);
    /// The arrow bobs down, up, right, left, down-left, up-right, down-right or up-left for a direction of 0 to 7.
    void ShowArrowHint(Point point, float degreesTurned, Seconds delay, int direction);
    void RoundHint(Point point, Seconds delay);
    void RoundHint_small(Point point, Seconds delay);
    void RoundBlinkHint(Point point, Seconds delay);

    /// Parks both hands and the arrow.
    void HideHint();
    void HideArrowHint();
    void HideRoundHint();
    void HideRoundBlinkHint();

    // Effects for any node.
    static void setScalingEffect(Node* node);
    void setScalingEffect(Node* node, Seconds delay);
    static void StopScalingEffect(Node* node);
    void setRotateEffect(Node* node, float angle);
    static void stopRotateEffect(Node* node, float angle);
    static void ToolPut(Node* node);

private:
    Picture* addFadedPicture(const std::string& file, Point parked);
    void showCircle(Point point, Seconds delay, float scaleAtFirst, float scaleAfterDelay);
    void scale_start();

    Picture* arrow = nullptr;
    Picture* hand = nullptr;
    Picture* circleMarker = nullptr;
    Picture* tapHand = nullptr;
    /// They blink in opposite phase.
    std::array<Picture*, 2> blinkMarkers{};
    std::weak_ptr<Node> effectTarget;
};

}  // namespace zv
