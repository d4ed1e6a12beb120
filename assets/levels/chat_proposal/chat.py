"""The speech bubbles of the chat, the seam between the two rooms, and the send button."""

from kit import couple, ui
from kit.motifs import heart, pearl
from kit.palette import GOLD, LEAF, ROSE, SKY, WHITE, dark, light
from kit.svg import at, circle, clipped, line, linear, path, picture, rect, shadowed, soft

# The bubbles hang from the top of the window, so the longest lines scroll out of sight and not out of their bubble.
# They are drawn where they show: x as in the squeezed layer, y down from the top of the window.
BOTTOM = 218


def bubble(left, right, tail_x, tail_lean, colour):
    outline = (f"M{left} -20V{BOTTOM - 34}q0 34 34 34H{tail_x - 22}Q{tail_x - 12} {BOTTOM + 20} {tail_x + tail_lean} "
               f"{BOTTOM + 36}Q{tail_x + 14} {BOTTOM + 18} {tail_x + 22} {BOTTOM}H{right - 34}q34 0 34-34V-20Z")
    return [shadowed(path(outline, fill=WHITE, stroke=dark(colour, 0.15), stroke_width=9, stroke_linejoin="round"),
                     drop=4, blur=4),
            path(outline, fill=linear(WHITE, WHITE, light(colour, 0.8)), stroke=light(colour, 0.15), stroke_width=5,
                 stroke_linejoin="round")]


def portrait(x, y, colour, head):
    return at(x, y, shadowed(circle(0, 0, 45, **soft(GOLD, 1.5)), drop=2, blur=1.5),
              circle(0, 0, 40, fill=linear(WHITE, light(colour, 0.5))),
              clipped(circle(0, 0, 40), at(0, 5, head, scale=0.27)), heart(35, 30, 26, colour, 15))


picture("PV_Story_Popup.png", 900, 320,
        bubble(-31, 488, 110, 34, ROSE), portrait(426, 58, ROSE, couple.bride_head("smile")),
        bubble(536, 1055, 930, -34, SKY), portrait(958, 58, SKY, couple.groom_head("smile")),
        view=(512 - 585, 107 - 160, 1170, 320))

picture("PV_popup_line.png", 36, 220, line("M18 0V220", dark(GOLD, 0.1), 3),
        [heart(18, 30 + 42 * index, 28, (ROSE, SKY)[index % 2]) for index in range(5)])

# The divider stands 11 left of the middle, where the rooms meet, and begins below the bubbles.
picture("PV_line.png", 60, 768, shadowed(rect(34, 222, 14, 560, 7, **soft(GOLD, 1.5)), drop=0, blur=2),
        [pearl(41, y, 11) for y in range(252, 768, 20)], heart(41, 226, 32, GOLD))

PAPER_PLANE = [path("M-27-2L25-23L13 24L-3 11L-12 21L-13 5Z", fill=WHITE, stroke=WHITE, stroke_width=3,
                    stroke_linejoin="round"),
               path("M-13 5L22-20L-4 10L-12 20Z", fill=light(LEAF, 0.45))]
picture("PV_Send_Btn.png", 88, 88, ui.round_button(88, LEAF, content=at(-2, 1, PAPER_PLANE)))
