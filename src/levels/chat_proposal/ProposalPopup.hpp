#pragma once

#include "levels/chat_proposal/ProposalLayer.hpp"

namespace zv {

/// A popup of the proposal screen with a close button. It is used once: it grows, reports, shrinks and is removed.
class ProposalPopup : public ProposalLayer {
public:
    /// Tells the proposal screen, if that is the parent, to read the results, and shrinks away.
    void ViewZoomInAtPoint();

protected:
    /// Builds the frame and the close button. The popup stays collapsed until it is opened.
    void addFrame(const char* file, Point position, Point closePosition);
    void openFrom(Point point);
    /// Closes without a result if the touch is on the close button.
    void handleCloseButton();
    /// From now on the popup takes no touches, whoever switches input on meanwhile.
    void closeAfter(Seconds delay);

private:
    Picture* closeButton = nullptr;
    Point closePoint;
};

}  // namespace zv
