/*
 * Builds scene nodes and hands them to a parent. The sprite, background and label builders all end
 * in `addScaled`, which applies the design scale before the node joins the tree; a button takes
 * the same way inside its strip. The loading screen is made from these builders and found again by
 * tag, so no pointer to it has to be kept.
 */
#include "toolkit/Builders.hpp"

#include <fmt/printf.h>

#include "engine/effects/Effects.hpp"
#include "engine/scene/ButtonStrip.hpp"
#include "engine/scene/DisplayHost.hpp"

namespace zv {
namespace {

enum LoadingTag { kLoadingBackdrop = 7777, kLoadingSpinner, kLoadingExtra };

// The parent receives the `shared_ptr`, and the caller gets a plain pointer that is good only
// while something else keeps the node alive.
template <class T>
T* addScaled(Node* parent, std::shared_ptr<T> node, Point point, int z) {
    node->setPosition(point);
    node->setScale(designScale());
    return parent->add(std::move(node), z);
}

}  // namespace

Picture* createSprite(Node* parent, const std::string& file, Point point, int z) {
    return addScaled(parent, std::make_shared<Picture>(file), point, z);
}

Picture* createSprite(Node* parent, const std::string& file, float x, float y, int z) {
    return createSprite(parent, file, {x, y}, z);
}

Picture* createSprite(Node* parent, std::shared_ptr<Texture> texture, float x, float y, int z) {
    return addScaled(parent, std::make_shared<Picture>(std::move(texture)), {x, y}, z);
}

Picture* createBackground(Node* parent, const std::string& file) {
    return createSprite(parent, file, windowCentre());
}

ImageButton* createButton(Node* parent, const std::string& normalFile, const std::string& selectedFile,
                          std::function<void(ImageButton&)> onTap, float x, float y) {
    ButtonStrip* strip = parent->add(std::make_shared<ButtonStrip>());
    // The strip takes the point and the button sits at its origin, so the design scale is set on
    // the button alone.
    strip->setPosition({x, y});
    return addScaled(strip, std::make_shared<ImageButton>(normalFile, selectedFile, std::move(onTap)), {0, 0}, 0);
}

Caption* createLabel(Node* parent, const std::string& text, const std::string& fontFile, float x, float y,
                     float fontSize, Colour colour, int tag) {
    Caption* caption = addScaled(parent, std::make_shared<Caption>(text, TextStyle{fontFile, fontSize}), {x, y}, 1);
    caption->setAnchor({0.5f, 0.7f});
    caption->setColour(colour);
    caption->setTag(tag);
    return caption;
}

Caption* createLabelSystem(Node* parent, const std::string& text, const std::string& fontName, float x, float y,
                           float fontSize, Colour colour, int tag) {
    return createLabel(parent, text, FontCache::systemFont(fontName), x, y, fontSize, colour, tag);
}

void AddLoadingScreen(Node* parent) {
    Picture* backdrop = createBackground(parent, "Loading_Bgipad.png");
    // `createBackground` adds at z 0, so the z is raised afterwards. It stays below the spinner's
    // 564646566, which keeps the spinner in front.
    backdrop->setZ(455564566);
    backdrop->setTag(kLoadingBackdrop);
    // Replaces the x scale only: a design scale of 0.5 becomes 0.575 across and stays 0.5 in
    // height.
    if (isIphone) backdrop->setScaleX(1.15f * designScale().x);

    Picture* spinner = createSprite(parent, "Loading_Loading.png", windowCentre().x, 200, 564646566);
    spinner->setTag(kLoadingSpinner);
    spinner->run(forever(rotateBy(20, 0.1s)));
}

void RemoveLoadingScreen(Node* parent) {
    // A tag with no child is passed over, so this may be called when no loading screen is up.
    for (const int tag : {kLoadingBackdrop, kLoadingSpinner, kLoadingExtra}) {
        if (Node* child = parent->childWithTag(tag)) child->removeFromParent();
    }
}

bool isObjectIntersect(Point point, const Node* node, const Node* space) {
    if (space == node->parent()) return node->contains(point);
    // Takes the node's position up to world space and from there into `space`. Without a parent,
    // the position already counts as a world position.
    const Point world = node->parent() ? node->parent()->toWorld(node->position()) : node->position();
    return Rect::around(space->toLocal(world), node->size()).contains(point);
}

std::string getFormatedString(const std::string& format, int number) {
    return fmt::sprintf(format, number);
}

}  // namespace zv
