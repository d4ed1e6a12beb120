"""The germs, the rose bush that they hide in, and their checklist."""

from kit import ui
from kit.motifs import leaf, sparkle
from kit.palette import BERRY, CREAM, GOLD, INK, LEAF, LILAC, MINT, ROSE, SKY, WHITE, dark, light, mix
from kit.svg import (around, at, blurred, circle, clipped, ellipse, glow, group, line, linear, mirrored, path, rect,
                     shadowed, soft)

from . import flowers
from .sheet import centred, cut, down, placed_box


def eye(x, y, size, glance=1):
    return at(x, y, ellipse(0, 0, 10, 11.5, fill=WHITE, stroke=INK, stroke_width=1.3),
              circle(glance * 2, 1, 5.8, fill=INK), circle(glance * 2 - 2, -1.5, 2.2, fill=WHITE), scale=size / 20)


def grin(y):
    return at(0, y, path("M-13 0Q0 4 13 0Q10 15 0 15Q-10 15-13 0Z", fill=dark(BERRY, 0.3)),
              ellipse(0, 11.5, 6, 3.2, fill=ROSE), path("M-7 1.5h6v5h-6ZM1 1.5h6v5h-6Z", fill=WHITE),
              mirrored(0, ellipse(22, -1, 6, 4, fill=ROSE, opacity=0.6)))


def shine(x, y):
    return at(x, y, ellipse(0, 0, 9, 4.5, fill=WHITE, opacity=0.6), turn=-35)


def feeler(outline, x, y, colour):
    return [line(outline, dark(colour, 0.25), 4), circle(x, y, 5.5, **soft(light(colour, 0.2), 1.8))]


def knobbly(colour="#b57be8"):
    return [[feeler(f"M0 0L{x:.1f} {y:.1f}", x, y, colour) for x, y, _ in around(10, 46)],
            circle(0, 0, 36, **soft(colour)), shine(-18, -23), eye(-12, -8, 20), eye(12, -8, 20), grin(10)]


def cyclops(colour="#ff9448"):
    body = "M-38 30C-44-14-30-36 0-36C30-36 44-14 38 30Q36 48 24 38Q14 52 2 40Q-10 52-20 38Q-34 48-38 30Z"
    return [mirrored(0, feeler("M12-30Q14-44 26-47", 26, -47, colour)), path(body, **soft(colour)), shine(-23, -20),
            eye(0, -10, 31, -0.5), grin(14)]


def bean(colour="#58b8f0"):
    hairs = [line(f"M{x * 0.8:.1f} {y * 0.6:.1f}L{x:.1f} {y * 0.8:.1f}", dark(colour, 0.25), 3.6)
             for x, y, _ in around(16, 53)]
    return at(0, 0, hairs, rect(-45, -32, 90, 64, 32, **soft(colour)), shine(-27, -19), eye(-12, -10, 22),
              eye(13, -8, 17), grin(8), circle(32, -12, 4, fill=light(colour)), turn=-14)


def spiky(colour="#ff6f8e"):
    spikes = [at(x, y, path("M-2-10L17 0L-2 10Z", **soft(GOLD, 2)), turn=angle) for x, y, angle in around(12, 35)]
    return [spikes, circle(0, 0, 37, **soft(colour)), shine(-19, -23), eye(-12, -6, 19, -1), eye(12, -6, 19, -1),
            mirrored(0, line("M5-19L19-23", INK, 3)), grin(11)]


def blob(colour="#ffd640"):
    body = ("M0-44C16-48 20-32 30-30C50-28 50-10 43 0C54 18 42 32 28 31C22 50 2 48-4 39C-22 50-38 38-35 24"
            "C-54 16-50-4-40-11C-46-32-28-40-18-33C-14-40-8-43 0-44Z")
    return [path(body, **soft(colour)), shine(-27, -23), eye(-18, -5, 16), eye(18, -5, 16), eye(0, -17, 18), grin(9),
            [circle(x, y, 3.5, fill=dark(colour, 0.15)) for x, y in ((-22, 29), (16, 31), (34, -15))]]


# Each germ with its place in the game, and the big leaf that it sits on: stalk x and y, length, turn.
GERMS = (
    (knobbly, (404, 587), (520, 500, 270, -52)),
    (cyclops, (717, 568), (610, 470, 290, 48)),
    (bean, (505, 330), (600, 230, 250, -44)),
    (spiky, (392, 451), (540, 410, 250, -76)),
    (blob, (798, 301), (650, 250, 270, 70)),
)
# The sprigs in front, which germs peep over: the picture's place, then the stalk's x and y and the turn.
SPRIGS = (
    ((375, 595), (404, 520, -78)),
    ((766, 531), (722, 496, 72)),
    ((368, 389), (412, 376, -84)),
    ((385, 199), (430, 168, -56)),
    ((774, 275), (776, 228, 80)),
)
CENTRE, SIZE = (531, 411), (890, 700)


def broad_leaf(x, y, length, turn, colour):
    outline = "M0 0C-40-8-44-62 0-100C44-62 40-8 0 0Z"
    veins = mirrored(0, [line(f"M0 {-step}Q10 {-step - 4} {25 - step / 5} {-step - 17}", light(colour, 0.45), 0.7)
                         for step in (10, 26, 42, 58)])
    return at(x, down(y), path(outline, fill=linear(light(colour, 0.35), colour, dark(colour, 0.12), end=(1, 0.6)),
                               stroke=dark(colour, 0.28), stroke_width=250 / length),
              veins, line("M0 0V-88", light(colour, 0.5), 1.2), scale=length / 100, turn=turn)


def dew(x, y, size):
    return at(x, down(y), ellipse(1, 2, 10, 9, fill=dark(LEAF, 0.3), opacity=0.35),
              circle(0, 0, 9, fill=light(SKY, 0.7), opacity=0.75), circle(-3, -3, 3, fill=WHITE), scale=size / 20)


def rose_bush():
    distance = blurred(5, [leaf(290 + index * 131 % 660, 330 + index * 89 % 420, 170, index * 47 % 140 - 70,
                                light(LEAF, 0.45 + index % 3 * 0.1)) for index in range(26)])
    branches = "M590 700Q600 480 570 200M596 540L650 518M584 380L540 358M580 330L610 298M574 290L520 268" \
               "M592 640Q520 640 430 600M594 620Q680 640 700 610"
    roses = ((572, 610, 1.3, ROSE), (690, 176, 1.0, "#ff9f6e"), (846, 436, 0.85, ROSE))
    return [rect(280, 40, 680, 640, fill=linear(light(SKY, 0.45), CREAM, light(MINT, 0.4))), distance,
            glow(860, 90, 300, 260, WHITE, 0.7), line(branches, dark(LEAF, 0.35), 15), line(branches, LEAF, 10),
            line("M620 530Q760 440 846 332", dark(LEAF, 0.15), 8),
            shadowed([broad_leaf(*big, mix(LEAF, "#a8d878", 0.2 * (index % 3)))
                      for index, (*_, big) in enumerate(GERMS)], drop=7, blur=6),
            [dew(*drop) for drop in ((346, 640, 18), (784, 622, 22), (456, 384, 16), (716, 280, 20), (466, 544, 14))],
            shadowed([at(x, down(y), flowers.garden_rose(colour), scale=scale) for x, y, scale, colour in roses])]


def frame():
    x, y = placed_box(CENTRE, SIZE)
    view = (292, down(696), 620, 568, 26)
    return [at(x, y, ui.popup_frame(*SIZE, MINT)), at(157, down(690), ui.panel(128, 556, ROSE)),
            clipped(rect(*view), rose_bush()), rect(*view, fill="none", stroke=WHITE, stroke_width=7),
            rect(*view, fill="none", stroke=GOLD, stroke_width=3)]


def checklist_icon(germ, ticked):
    figure = at(0, -2, germ(), scale=0.62)
    tick = at(4, 2, at(0, 0, line("M-25 2L-8 20L26-19", WHITE, 23), ui.TICK(dark(MINT, 0.3)), scale=0.8))
    return [at(-43, -43, ui.tile(86, 86, MINT if ticked else LILAC, 40)),
            [group(figure, opacity=0.35), tick, sparkle(-24, -24, 18, GOLD)] if ticked else figure]


cut("Leave_Popup.png", CENTRE, SIZE, frame())
for number, (germ, _, _) in enumerate(GERMS, 1):
    centred(f"LeavePopup_UsedBug_{number}.png", 116, 116, shadowed(germ(), drop=2, blur=1.5))
    centred(f"LeavePopup_PanelBug_1_{number}.png", 86, 86, checklist_icon(germ, True))
    centred(f"LeavePopup_PanelBug_2_{number}.png", 86, 86, checklist_icon(germ, False))
for number, (place, (x, y, turn)) in enumerate(SPRIGS, 1):
    cut(f"LeavePopup_Leaf_{number}.png", place, (230, 210), shadowed(broad_leaf(x, y, 104, turn, dark(LEAF, 0.1))))
