/*
 * Keeps the newest position of each finger under an id of its own and hands moves on in one batch.
 * Down and up go straight through, so endFrame must follow the frame's events.
 */
#include "desktop/FingerPacer.hpp"

namespace zv {

void FingerPacer::down(DeviceId finger, Point point) {
    if (fingers.contains(finger)) input().fingerCancelled(fingers.at(finger).id);
    fingers[finger] = {nextId, point, point};
    input().fingerDown(nextId++, point);
}

void FingerPacer::move(DeviceId finger, Point point) {
    if (fingers.contains(finger)) fingers.at(finger).latest = point;
}

void FingerPacer::up(DeviceId finger) {
    const auto lifted = fingers.extract(finger);
    if (!lifted) return;
    const auto& [id, delivered, latest] = lifted.mapped();
    // The last position must arrive before the lift. The insert fails if this device already had
    // such a move in the frame, so quick taps yield one move between them.
    if (latest != delivered && movedAlready.insert(finger).second) input().fingersMoved({{id, latest}});
    input().fingerUp(id);
}

void FingerPacer::endFrame() {
    std::vector<InputDispatcher::FingerMove> moves;
    for (auto& [device, finger] : fingers) {
        if (finger.latest != finger.delivered && !movedAlready.contains(device))
            moves.push_back({finger.id, finger.delivered = finger.latest});
    }
    movedAlready.clear();
    if (!moves.empty()) input().fingersMoved(moves);
}

}  // namespace zv
