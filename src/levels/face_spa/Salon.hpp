#pragma once

#include <functional>
#include <set>

#include "levels/common/ToolDrag.hpp"
#include "levels/face_spa/Face.hpp"
#include "levels/face_spa/SpaSounds.hpp"
#include "levels/face_spa/ToolPanel.hpp"
#include "levels/face_spa/WaterDrops.hpp"

namespace zv::face {

class Tool;

/// Everything that the tools work on and share.
class Salon {
public:
    /// `exitButtons` are hidden while a tool is carried.
    Salon(Node* screenLayer, std::vector<Node*> exitButtons, ToolPanel::Handlers handlers);

    /// Chooses a tool, or none. A tool that loses its turn goes back to the panel, where it can be chosen again.
    void select(Tool* tool);
    /// Chooses a tool for the finger that landed on its button.
    void select(Tool* tool, int finger);
    Tool* selected() const { return selectedTool; }
    /// Whether the finger carries the tool in hand, or there is none.
    bool isSteeredBy(int finger) const { return hand.steers(finger); }

    bool isDone(ToolTag tag) const { return toolDone.contains(tag); }
    /// A tool that is done is told to `onToolDone`, whether a finger moves or a timer finishes the work.
    void setDone(ToolTag tag, bool done = true);
    std::function<void()> onToolDone;

    void showExits(bool visible);
    /// Ends the turn of the tool in hand with a burst on the face.
    void tool_finish_prtcl();

    /// Runs a shower's check on every frame, until it is stopped.
    void startWashCheck(MaskColour colour, std::function<void()> check);
    void stopWashCheck(MaskColour colour);
    void stopWashChecks();

    Node* const layer;
    /// The latest point of the finger that carries the tool, in the layer's space; of any finger while none does.
    Point touchPoint;
    /// Where the next brush stroke starts.
    Point tipPoint;

    Face face;
    WaterDrops drops;
    ToolPanel panel;
    SpaSounds sounds;

    /// Invisible: the working end of a brush or the roller, and that of a towel.
    Picture* const toolProbe;
    Picture* const towelProbe;
    ParticleEmitter* const showerSpray;

private:
    std::vector<Node*> exits;
    Tool* selectedTool = nullptr;
    ToolDrag::Hand hand;
    std::set<ToolTag> toolDone;
};

}  // namespace zv::face
