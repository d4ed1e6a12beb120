/*
 * Keeps the state that the tools share: the selected tool, the finger that carries it, the set of
 * tools done and the wash timers. A turn starts when select is given a tool, and ends when it is
 * given another or null, which stows the old one.
 */
#include "levels/face_spa/Salon.hpp"

#include "levels/face_spa/Tool.hpp"

namespace zv::face {
namespace {

constexpr int kSprayZ = 300, kBurstZ = 1000, kProbeZ = 3000;
constexpr Point kBurstPoint{536.96f, 438.91f};
/// The keys of the showers' timers, by mask colour.
constexpr const char* kWashChecks[] = {"checkShower", "checkShower2", "checkShower3"};

Picture* addProbe(Node* layer, const char* file, float scale) {
    Picture* probe = createSprite(layer, file, kParked, kProbeZ);
    probe->setScale(scale);
    probe->setVisible(false);
    return probe;
}

}  // namespace

// Members are built in the order the class declares them, so face must stay declared ahead of
// panel, which needs face.background.
Salon::Salon(Node* screenLayer, std::vector<Node*> exitButtons, ToolPanel::Handlers handlers)
    : layer(screenLayer),
      face(layer),
      drops(layer),
      panel(layer, face.background, std::move(handlers)),
      sounds(layer),
      toolProbe(addProbe(layer, "quimbrell__pimple.png", 0.7f)),
      towelProbe(addProbe(layer, "Phase1_water-drop.png", 2.5f)),
      showerSpray(AddParticle(layer, "shower_view1_particle.plist", kParked, true, false, kSprayZ)),
      exits(std::move(exitButtons)) {}

void Salon::select(Tool* tool) {
    // The old tool is still selected while it is stowed, so a stow that called select(nullptr)
    // would recurse without end.
    if (selectedTool && selectedTool != tool) selectedTool->stow();
    selectedTool = tool;
    if (!tool) hand.empty();
}

void Salon::select(Tool* tool, int finger) {
    select(tool);
    if (tool) hand.take(finger);
}

// insert reports true only for a tag not yet in the set, so marking a tool done twice calls
// onToolDone once.
void Salon::setDone(ToolTag tag, bool done) {
    if (!done) {
        toolDone.erase(tag);
    } else if (toolDone.insert(tag).second && onToolDone) {
        onToolDone();
    }
}

void Salon::showExits(bool visible) {
    for (Node* exit : exits) exit->setVisible(visible);
}

void Salon::tool_finish_prtcl() {
    face.openEyes();
    select(nullptr);
    stopWashChecks();
    AddParticle(layer, kToolBurst.particles, kBurstPoint, false, true, kBurstZ);
}

void Salon::startWashCheck(MaskColour colour, std::function<void()> check) {
    if (!layer->isScheduled(kWashChecks[colour])) layer->schedule(kWashChecks[colour], 0s, std::move(check));
}

void Salon::stopWashCheck(MaskColour colour) {
    layer->unschedule(kWashChecks[colour]);
}

void Salon::stopWashChecks() {
    for (const MaskColour colour : {kBlue, kPink, kOrange}) stopWashCheck(colour);
}

}  // namespace zv::face
