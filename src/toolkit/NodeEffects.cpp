/*
 * Builds short effect chains and runs them on the caller's nodes, beside whatever these run
 * already: nothing here stops an effect.
 */
#include "toolkit/NodeEffects.hpp"

#include "toolkit/Layout.hpp"

namespace zv {
namespace {

// Ends at the uniform window scale, not at the scale that the node had.
Effect pulse(Seconds each) {
    return scaleThrough({1.1f * uniformScale(), uniformScale()}, each);
}

}  // namespace

Effect scaleThrough(std::initializer_list<float> scales, Seconds each) {
    std::vector<Effect> steps;
    for (const float scale : scales) steps.push_back(scaleTo(scale, each));
    return chain(std::move(steps));
}

void ScaleInOutEffectOnce(Node* node) {
    node->run(tagged(kPulseTag, pulse(0.2s)));
}

void ScaleInOutEffect(Node* node) {
    node->run(tagged(kPulseTag, forever(pulse(0.5s))));
}

void ScaleInOutEffect(Node* node, Seconds delay) {
    if (node->runsEffect(kPulseTag)) return;
    // The scales are read now, not after the delay: a node at 0.5 will swing between 0.6 and 0.5.
    node->run(chain(waitFor(delay), forever(chain(scaleTo(node->scale() + 0.1f, 0.5s), scaleTo(node->scale(), 0.5s)))));
}

void TapEffect(Node* node) {
    node->run(bounceOut(chain(scaleTo(0.9f, 0.2s), scaleTo(1.0f, 0.1s))));
}

void MoveToPositionEffect(Node* node, Point point, Seconds delay) {
    node->run(chain(waitFor(delay), tagged(kMoveBackTag, backOut(moveTo(point, 1s)))));
}

void ToolBackToPositionEffect(Node* tool, Node* source, Point point, Seconds delay) {
    // The flight takes 1 s, so with a delay of 2 s the copy is moved out of view at 3 s, when
    // `source` shows.
    tool->run(chain(waitFor(delay), tagged(kMoveBackTag, sineOut(moveTo(point, 1s))), place({200000, 200000})));
    source->run(chain(waitFor(delay + 1s), show()));
}

}  // namespace zv
