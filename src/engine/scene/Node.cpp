/*
 * Keeps a tree of nodes sorted by z, and runs and draws it. Adding and removing keep the parent
 * link, the sorted child list and the running flag in step. A frame first gathers the running
 * nodes, then takes them through effects, timers and animation in separate passes. Drawing
 * multiplies transforms down the tree and sets nodes of non-zero global z aside for passes before
 * and after the rest.
 */
#include "engine/scene/Node.hpp"

#include <algorithm>
#include <cmath>

#include "engine/scene/DisplayHost.hpp"

namespace zv {
namespace {

bool isFinite(Point value) {
    return std::isfinite(value.x) && std::isfinite(value.y);
}

struct PlacedNode {
    Node* node;
    Transform space;
};

void collectGlobalLayer(Node& node, const Transform& parentSpace, bool above, std::vector<PlacedNode>& layer) {
    // A hidden node takes its whole subtree out of the layer. A leaf of global z 0 can add
    // nothing, so its transform is never worked out.
    if (!node.isVisible() || (node.children().empty() && node.globalZ() == 0)) return;
    const Transform space = parentSpace * node.toParentTransform();
    if (above ? node.globalZ() > 0 : node.globalZ() < 0) layer.push_back({&node, space});
    for (const auto& child : node.children()) collectGlobalLayer(*child, space, above, layer);
}

}  // namespace

Node::~Node() {
    agenda.stopEffects();
    // A child can outlive its parent through another shared pointer, so its plain link back has to
    // be cleared.
    for (const auto& child : childNodes) child->parentNode = nullptr;
}

void Node::adopt(const std::shared_ptr<Node>& child, int z) {
    addWithoutNotice(child, z);
    // Only a change of state is announced: a child moved between two running parents neither
    // leaves nor enters.
    if (inRunningScreen != child->inRunningScreen) inRunningScreen ? child->enter() : child->leave();
}

void Node::addWithoutNotice(const std::shared_ptr<Node>& child, int z) {
    if (child->parentNode) child->parentNode->takeChild(*child);
    child->parentNode = this;
    child->zOrder = z;
    insertChild(child);
}

void Node::removeWithoutNotice(Node& child) {
    child.parentNode = nullptr;
    display().keepUntilFrameEnds(takeChild(child));
}

void Node::insertChild(std::shared_ptr<Node> child) {
    // The first place past all equal z values keeps ties in the order added: with z values 0, 0,
    // 5, a new 0 goes in third.
    const auto after = std::ranges::upper_bound(childNodes, child->zOrder, {}, &Node::zOrder);
    childNodes.insert(after, std::move(child));
}

std::shared_ptr<Node> Node::takeChild(const Node& child) {
    // `child` must be in this list, because the result of the search is used unchecked.
    const auto found = std::ranges::find(childNodes, &child, &std::shared_ptr<Node>::get);
    auto taken = std::move(*found);
    childNodes.erase(found);
    return taken;
}

void Node::removeFromParent() {
    if (!parentNode) return;
    // Leaving comes first, while the node still has its parent, so overrides of `leave` can still
    // reach the tree above.
    leave();
    forEachInDrawingOrder([](Node& node) {
        node.stopEffects();
        node.unscheduleAll();
    });
    parentNode->removeWithoutNotice(*this);
}

void Node::removeAllChildren() {
    while (!childNodes.empty()) childNodes.back()->removeFromParent();
}

Node* Node::childWithTag(int wanted) const {
    const auto found = std::ranges::find(childNodes, wanted, &Node::tagNumber);
    return found == childNodes.end() ? nullptr : found->get();
}

void Node::forEachInDrawingOrder(const std::function<void(Node&)>& visit) {
    auto child = childNodes.begin();
    for (; child != childNodes.end() && (*child)->zOrder < 0; ++child) (*child)->forEachInDrawingOrder(visit);
    visit(*this);
    for (; child != childNodes.end(); ++child) (*child)->forEachInDrawingOrder(visit);
}

void Node::setZ(int value) {
    if (value == zOrder) return;
    zOrder = value;
    // The search goes by address, so it still finds the node although its new z no longer fits the
    // order.
    if (parentNode) parentNode->insertChild(parentNode->takeChild(*this));
}

void Node::setPosition(Point value) {
    if (isFinite(value)) anchorPosition = value;
}

void Node::setScale(Size value) {
    if (isFinite(value)) scaleFactors = value;
}

void Node::setRotation(float value) {
    if (std::isfinite(value)) turnDegrees = value;
}

void Node::setOpacity(int value) {
    ownOpacity = std::clamp(value, 0, 255);
}

int Node::displayedOpacity() const {
    // The product runs up the tree until a parent does not pass its look on. Integer division
    // rounds down: 128 under 128 shows as 128 * 128 / 255 = 64.
    return parentNode && parentNode->passesLookOn ? ownOpacity * parentNode->displayedOpacity() / 255 : ownOpacity;
}

Colour Node::displayedColour() const {
    if (!parentNode || !parentNode->passesLookOn) return ownColour;
    const Colour outer = parentNode->displayedColour();
    const auto product = [](int a, int b) { return static_cast<std::uint8_t>(a * b / 255); };
    return {product(ownColour.r, outer.r), product(ownColour.g, outer.g), product(ownColour.b, outer.b)};
}

Transform Node::toParentTransform() const {
    const Point pivot = anchorShare * contentSize;
    // When placed by corner, a node of size 100 by 50 with anchor 0.5, 0.5 at position 0, 0 has
    // its pivot put at 50, 25, so its unscaled corner lands on 0, 0.
    return placement(placedByCorner ? anchorPosition + pivot : anchorPosition, turnDegrees, scaleFactors, pivot);
}

Transform Node::toWorldTransform() const {
    return parentNode ? parentNode->toWorldTransform() * toParentTransform() : toParentTransform();
}

void Node::scheduleOnce(const std::string& key, Seconds delay, std::function<void()> callback) {
    agenda.addTimer(key, delay, false, std::move(callback));
}

void Node::schedule(const std::string& key, Seconds interval, std::function<void()> callback) {
    agenda.addTimer(key, interval, true, std::move(callback));
}

void Node::enter() {
    inRunningScreen = true;
    // Walks a copy, since an override of `enter` may add or remove children. One that has already
    // entered by its turn is skipped.
    for (const auto& child : std::vector(childNodes)) {
        if (!child->inRunningScreen) child->enter();
    }
}

void Node::leave() {
    inRunningScreen = false;
    for (const auto& child : std::vector(childNodes)) child->leave();
}

void Node::collectRunning(std::vector<Node*>& running) {
    // Paused nodes get this call too, and the whole tree has had it before the first effect runs.
    agenda.beginFrame();
    if (isRunning()) running.push_back(this);
    for (const auto& child : childNodes) child->collectRunning(running);
}

void Node::advanceTree(Seconds step) {
    // Effects and timers may change the tree, so the nodes are gathered beforehand, and one added
    // meanwhile waits for the next frame. The plain pointers hold because removed nodes are kept
    // until the frame ends. `isRunning` is asked again before each step, as an earlier callback
    // may have removed or paused the node.
    std::vector<Node*> running;
    collectRunning(running);
    for (Node* node : running) {
        if (node->isRunning()) node->agenda.advanceEffects(*node, step);
    }
    for (Node* node : running) {
        if (node->isRunning()) node->agenda.advanceTimers(step);
    }
    for (Node* node : running) {
        if (node->isRunning()) node->animate(step);
    }
}

void Node::render(Renderer& output, const Transform& parentSpace) {
    renderGlobalLayer(output, parentSpace, false);
    renderInPlace(*this, output, parentSpace);
    renderGlobalLayer(output, parentSpace, true);
}

void Node::renderGlobalLayer(Renderer& output, const Transform& parentSpace, bool above) {
    std::vector<PlacedNode> layer;
    collectGlobalLayer(*this, parentSpace, above, layer);
    // A stable sort leaves nodes of equal global z in the order in which the tree was walked.
    std::ranges::stable_sort(layer, {}, [](const PlacedNode& placed) { return placed.node->globalOrder; });
    for (const PlacedNode& placed : layer) placed.node->draw(output, placed.space);
}

void Node::renderInPlace(Node& node, Renderer& output, const Transform& parentSpace) {
    if (!node.visibleFlag || node.scaleFactors.x == 0 || node.scaleFactors.y == 0) return;
    node.drawTree(output, parentSpace * node.toParentTransform());
}

void Node::drawTree(Renderer& output, const Transform& ownSpace) {
    auto child = childNodes.begin();
    for (; child != childNodes.end() && (*child)->zOrder < 0; ++child) renderInPlace(**child, output, ownSpace);
    // A node of non-zero global z is drawn by `renderGlobalLayer` instead; its children still take
    // their places here.
    if (globalOrder == 0) draw(output, ownSpace);
    for (; child != childNodes.end(); ++child) renderInPlace(**child, output, ownSpace);
}

}  // namespace zv
