#pragma once

// What the proposal's popups report. `Phase10::Change` reads and clears the flags.

namespace zv {

inline bool isMarryMeDone = false;
/// 1 from the building of the card editor until a second after its tick.
inline int is_marry_popup = 0;

inline bool isRingselected = false;
/// 0 to 3.
inline int WhichRing = 1;

inline bool isFlowerselected = false;
inline bool isFlowerDone = false;
/// 1 to 4.
inline int WhichFlower = 1;

/// A visit that was left in the middle of a step must not lock or reward the next one.
inline void forgetProposalResults() {
    is_marry_popup = 0;
    isMarryMeDone = isRingselected = isFlowerselected = isFlowerDone = false;
}

/// The proposal screen ignores touches while it has a child with one of these tags.
inline constexpr int kOpenPopupTag = 333;
inline constexpr int kNewCardEditorTag = 444;

}  // namespace zv
