#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Colour.hpp"
#include "engine/core/Geometry.hpp"
#include "engine/effects/Schedule.hpp"
#include "engine/input/Listeners.hpp"

namespace zv {

class Renderer;

/// A member of the display tree. A parent owns its children; everyone else keeps plain pointers, which
/// stay good until the end of the frame in which the node is removed.
///
/// A node's own space has its origin at the lower-left corner of its content.
class Node : public std::enable_shared_from_this<Node> {
public:
    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    // --- The tree ---

    /// Adds a child. Higher z is drawn later, ties in the order added, and negative z under this node.
    template <class T>
    T* add(std::shared_ptr<T> child, int z = 0) {
        adopt(child, z);
        return child.get();
    }
    /// Also ends the effects and timers of the node and of everything in it.
    void removeFromParent();
    void removeAllChildren();

    Node* parent() const { return parentNode; }
    /// In drawing order.
    const std::vector<std::shared_ptr<Node>>& children() const { return childNodes; }
    Node* childWithTag(int wanted) const;
    /// Visits this node and everything in it, bottom to top, hidden nodes included.
    void forEachInDrawingOrder(const std::function<void(Node&)>& visit);

    int tag() const { return tagNumber; }
    void setTag(int value) { tagNumber = value; }
    int z() const { return zOrder; }
    /// A node whose z changes is drawn after the others of its new z.
    void setZ(int value);
    /// Takes the node (but not its children) out of the tree's order: it is drawn over, or if negative
    /// under, all nodes whose global z is 0.
    void setGlobalZ(float value) { globalOrder = value; }
    float globalZ() const { return globalOrder; }

    // --- Place and look. A value that is not a finite number is ignored. ---

    /// Where the anchor is, in the parent's space.
    Point position() const { return anchorPosition; }
    void setPosition(Point value);
    /// The point that the node turns and scales about, as a share of its size.
    Point anchor() const { return anchorShare; }
    void setAnchor(Point value) { anchorShare = value; }
    /// Before scaling.
    Size size() const { return contentSize; }
    void setSize(Size value) { contentSize = value; }
    Size scale() const { return scaleFactors; }
    void setScale(Size value);
    void setScale(float value) { setScale(Size(value)); }
    void setScaleX(float value) { setScale({value, scaleFactors.y}); }
    void setScaleY(float value) { setScale({scaleFactors.x, value}); }
    /// In degrees, clockwise.
    float rotation() const { return turnDegrees; }
    void setRotation(float value);

    bool isVisible() const { return visibleFlag; }
    void setVisible(bool value) { visibleFlag = value; }
    /// 0 to 255. Like the colour, it reaches the children only of a node that passes its look on.
    int opacity() const { return ownOpacity; }
    void setOpacity(int value);
    Colour colour() const { return ownColour; }
    void setColour(Colour value) { ownColour = value; }
    int displayedOpacity() const;
    Colour displayedColour() const;

    // --- Spaces and hit tests ---

    Transform toParentTransform() const;
    Transform toWorldTransform() const;
    Point toWorld(Point local) const { return transformed(toWorldTransform(), local); }
    /// From the design space into this node's; a node of scale 0 gives a point that hits nothing.
    Point toLocal(Point world) const { return untransformed(toWorldTransform(), world); }
    /// The upright box round the node in its parent's space, whether it can be seen or not.
    Rect boundingBox() const { return transformed(toParentTransform(), contentBox()); }
    /// Whether the bounding box holds a point of the parent's space.
    bool contains(Point point) const { return boundingBox().contains(point); }

    // --- Effects and timers. They start on the next frame in which the node is part of the running screen. ---

    void run(Effect effect) { agenda.addEffect(std::move(effect)); }
    void stopEffects() { agenda.stopEffects(); }
    void stopEffect(int effectTag) { agenda.stopEffects(effectTag); }
    int effectCount() const { return agenda.effectCount(); }
    bool runsEffect(int effectTag) const { return agenda.effectCount(effectTag) > 0; }

    /// A timer is known by its member function or its key; asking for it again restarts it.
    template <class Self>
    void scheduleOnce(void (Self::*callback)(), Seconds delay) {
        agenda.addTimer(keyOf(callback), delay, false, bound(callback));
    }
    /// An interval of 0 is every frame.
    template <class Self>
    void schedule(void (Self::*callback)(), Seconds interval = 0s) {
        agenda.addTimer(keyOf(callback), interval, true, bound(callback));
    }
    template <class Self>
    void unschedule(void (Self::*callback)()) {
        agenda.cancelTimers(keyOf(callback));
    }
    template <class Self>
    bool isScheduled(void (Self::*callback)()) const {
        return agenda.hasTimer(keyOf(callback));
    }

    void scheduleOnce(const std::string& key, Seconds delay, std::function<void()> callback);
    void schedule(const std::string& key, Seconds interval, std::function<void()> callback);
    void unschedule(const std::string& key) { agenda.cancelTimers(key); }
    bool isScheduled(const std::string& key) const { return agenda.hasTimer(key); }
    void unscheduleAll() { agenda.cancelTimers(); }

    /// Holds this node's own effects, timers and listeners.
    void pause() { pausedFlag = true; }
    void resume() { pausedFlag = false; }
    /// Whether the node is part of the running screen and not paused.
    bool isRunning() const { return inRunningScreen && !pausedFlag; }

    // --- Input: a node has at most one listener of each kind, served at its place in the drawing order. ---

    struct Listeners {
        std::shared_ptr<TouchListener> touch;
        std::shared_ptr<MultiTouchListener> multiTouch;
        std::shared_ptr<KeyListener> key;
    };
    Listeners& listeners() { return inputListeners; }

    // --- For the display host and canvases ---

    /// The node becomes part of the running screen, or stops being so.
    virtual void enter();
    virtual void leave();
    /// Runs one frame of the effects, then the timers, then the animation of this node and everything in it.
    void advanceTree(Seconds step);
    /// Draws this node and everything in it, as if its parent's space were `parentSpace`.
    void render(Renderer& output, const Transform& parentSpace);

protected:
    /// Draws the node itself.
    virtual void draw(Renderer&, const Transform& /*ownSpace*/) {}
    /// Draws the node itself among its children.
    virtual void drawTree(Renderer& output, const Transform& ownSpace);
    /// Called every frame, for nodes that move by themselves.
    virtual void animate(Seconds /*step*/) {}
    /// What the bounding box is taken round, in the node's own space.
    virtual Rect contentBox() const { return Rect::between({0, 0}, contentSize); }

    /// Draws a node that is not a child, as if it were one.
    static void renderInPlace(Node& node, Renderer& output, const Transform& parentSpace);
    /// Add and remove a child that goes on running meanwhile: it neither enters nor leaves.
    void addWithoutNotice(const std::shared_ptr<Node>& child, int z = 0);
    void removeWithoutNotice(Node& child);
    /// Makes the position that of the unscaled lower-left corner, while the anchor stays the pivot.
    void placeByCorner() { placedByCorner = true; }
    void passLookOn() { passesLookOn = true; }

private:
    template <class Self>
    static std::string keyOf(void (Self::*callback)()) {
        return {reinterpret_cast<const char*>(&callback), sizeof callback};
    }
    template <class Self>
    std::function<void()> bound(void (Self::*callback)()) {
        return [self = static_cast<Self*>(this), callback] { (self->*callback)(); };
    }

    void adopt(const std::shared_ptr<Node>& child, int z);
    void insertChild(std::shared_ptr<Node> child);
    std::shared_ptr<Node> takeChild(const Node& child);
    void collectRunning(std::vector<Node*>& running);
    void renderGlobalLayer(Renderer& output, const Transform& parentSpace, bool above);

    Node* parentNode = nullptr;
    std::vector<std::shared_ptr<Node>> childNodes;
    Schedule agenda;
    Listeners inputListeners;

    Point anchorPosition{0, 0};
    Point anchorShare{0, 0};
    Size contentSize{0, 0};
    Size scaleFactors{1, 1};
    float turnDegrees = 0;
    float globalOrder = 0;
    int zOrder = 0;
    int tagNumber = -1;
    int ownOpacity = 255;
    Colour ownColour = kWhite;
    bool visibleFlag = true;
    bool inRunningScreen = false;
    bool pausedFlag = false;
    bool placedByCorner = false;
    bool passesLookOn = false;
};

}  // namespace zv
