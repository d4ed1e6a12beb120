#pragma once

#include <string>

#include "engine/scene/Caption.hpp"
#include "engine/scene/ImageButton.hpp"
#include "toolkit/Layout.hpp"

// Each builder makes a node at the design scale, adds it to the parent at the point as given, and returns it.

namespace zv {

Picture* createSprite(Node* parent, const std::string& file, Point point, int z = 0);
Picture* createSprite(Node* parent, const std::string& file, float x, float y, int z = 0);
Picture* createSprite(Node* parent, std::shared_ptr<Texture> texture, float x, float y, int z);
/// Centred in the window.
Picture* createBackground(Node* parent, const std::string& file);

/// A button in a strip of its own.
ImageButton* createButton(Node* parent, const std::string& normalFile, const std::string& selectedFile,
                          std::function<void(ImageButton&)> onTap, float x, float y);
Caption* createLabel(Node* parent, const std::string& text, const std::string& fontFile, float x, float y,
                     float fontSize, Colour colour, int tag);
Caption* createLabelSystem(Node* parent, const std::string& text, const std::string& fontName, float x, float y,
                           float fontSize, Colour colour, int tag);

/// Covers the parent with a backdrop and a spinner.
void AddLoadingScreen(Node* parent);
void RemoveLoadingScreen(Node* parent);

/// Whether a point of `space` falls inside the node. Unless `space` is the node's parent, the node counts as unscaled.
bool isObjectIntersect(Point point, const Node* node, const Node* space);
/// A printf-style format applied to one number, as in `getFormatedString("LS_Level%d.png", 3)`.
std::string getFormatedString(const std::string& format, int number);

}  // namespace zv
