"""The second screen: the ring standing in its box, in layers, with the tabs and stones that dress it.

Every layer is cut from one drawing round the ring's centre; `in_box` gives the place of each in the game.
"""

import math

from kit.motifs import heart, pearl, posy, sparkle, star
from kit.palette import BERRY, GOLD, LILAC, MINT, ROSE, SKY, WHITE, dark, light
from kit.svg import (around, at, circle, line, mirrored, path, polygon, rect, shadowed, soft, text)

from . import bands, boxes, gems
from .sheet import centred, thumbnail, tile

RING = (237, 205)  # the ring's centre in the box picture, with y up
BOX = (474, 740)


def in_box(x, y):
    return x - RING[0], RING[1] - y


# The saved design shows at half size, which brings the centre of the designer's diamond pictures here.
DIAMOND = in_box(232.46 + (521 - 512) / 2, 443.59 + (336 - 384) / 2)
LIFT = 15  # how far the cut lies above that centre, so that the pencil reaches all of it
MIDDLE = in_box(237, 314)
SHOULDERS = [(side * bands.RADIUS * math.sin(math.radians(angle)), -bands.RADIUS * math.cos(math.radians(angle)), size)
             for side in (-1, 1) for angle, size in ((30, 33), (49, 31), (67, 29), (84, 27))]

MIDDLE_STONES = list(zip(gems.CUTS[1:] + gems.CUTS[:1], (
    "#f5386b", "#ff8fc0", "#2fc98a", "#ffc533", "#4470ec", "#ff8a3c", "#a873f0", "#3fd0e0", "#8fd94a", "#dff3fa")))
SMALL_STONES = list(zip(gems.CUTS[2:] + gems.CUTS[:2], (
    "#f5386b", "#3fd0e0", "#ff9ac6", "#a873f0", "#ffc533", "#2fc98a", "#4470ec", "#8fd94a", "#dff3fa", "#ff8a3c")))


def on_diamond(*body):
    """Brings a drawing at the designer's size to the diamond's place on the ring."""
    return at(*DIAMOND, at(0, -LIFT, *body), scale=0.5)


def cut_facets(cut):
    return [gems.facets(cut), polygon(cut.outline, fill="none", stroke="#7a5a9c", stroke_width=4.5,
                                      stroke_linejoin="round")]


def crown():
    """The gold cup that holds every cut by its foot."""
    half = [path("M0 186H-50C-56 164-84 156-96 118C-74 122-60 132-50 146C-50 132-46 122-40 114C-24 124-14 136 0 150Z",
                 **soft(GOLD, 3)), line("M-82 131Q-68 146-54 160", WHITE, 3.5, opacity=0.7),
            pearl(-96, 116, 17), pearl(-40, 112, 15)]
    return shadowed(mirrored(0, half), path("M0 114C22 134 26 160 0 184C-26 160-22 134 0 114Z", **soft(GOLD, 3)),
                    pearl(0, 112, 17), rect(-60, 176, 120, 16, 8, **soft(GOLD, 3)), drop=2, blur=2)


def bezel(x, y, radius, beads):
    """An open gold rim, which lies over whichever stone is chosen."""
    return at(x, y, circle(0, 0, radius, fill="none", stroke=dark(GOLD, 0.35), stroke_width=radius * 0.12 + 2.6),
              circle(0, 0, radius, fill="none", stroke=light(GOLD, 0.2), stroke_width=radius * 0.12 + 0.6),
              [pearl(px, py, radius * 0.16 + 2.4) for px, py, _ in around(beads, radius + 1, -45)])


def set_stone(cut, x, y, size, colour):
    return [shadowed(circle(x, y, size * 0.56, fill=light(GOLD, 0.55)), drop=2, blur=1.5),
            gems.gem(cut, x, y, size, colour)]


def stone_trio(cut, colour):
    return shadowed([gems.gem(cut, x, y, 44, colour) for x, y in ((0, -22), (-24, 20), (24, 20))], drop=2, blur=1.5)


def little_ring(colour, *stones):
    return [at(0, 8, bands.shape(bands.BANDS[0], colour), bands.finish(bands.BANDS[0]), scale=0.19), stones]


def rainbow_ring():
    arcs = [circle(0, 0, bands.RADIUS, fill="none", stroke=colour, stroke_width=60, stroke_dasharray="138 700",
                   transform=f"rotate({60 * index})")
            for index, colour in enumerate(("#ff4d6d", "#ff9a3c", "#ffd93c", "#3fcf7a", "#3fa9f5", "#a873f0"))]
    return at(0, 0, circle(0, 0, bands.RADIUS, fill="none", stroke=BERRY, stroke_width=76), arcs,
              line("M-118-56A130 130 0 0 1-30-127", WHITE, 16, opacity=0.8), scale=0.19)


def banner():
    """A ribbon above the diamond, with confetti falling on either side of the child's work."""
    tail = path("M-170-178L-246-172L-222-138L-240-102L-160-112Z", **soft(dark(MINT, 0.12), 3))
    ribbon = "M-196-196Q0-240 196-196V-118Q0-162-196-118Z"
    confetti = [heart(-206, -44, 30, ROSE, -18), star(-172, 26, 28), sparkle(-220, 84, 30), heart(-196, 150, 22, LILAC),
                star(204, -48, 32, turn=14), heart(176, 24, 26, SKY, 16), sparkle(224, 88, 30), star(200, 156, 22)]
    return shadowed(mirrored(0, tail), path(ribbon, **soft(MINT, 3)),
                    line("M-186-187Q0-230 186-187M-186-130Q0-173 186-130", WHITE, 2, stroke_dasharray="7 7"),
                    text("Complete!", 0, -158, 62, fill=dark(MINT, 0.45), stroke=dark(MINT, 0.45), stroke_width=7,
                         stroke_linejoin="round"), text("Complete!", 0, -158, 62, fill=WHITE),
                    mirrored(0, posy(-188, -180, 74, turn=-50)), confetti)


centred("p2_Ring_ring-box.png", *BOX, boxes.from_the_front(), on=in_box(BOX[0] / 2, BOX[1] / 2))
for number, band in enumerate(bands.BANDS, 1):
    place = dict(on=in_box(238.45, 268.88))
    centred(f"p2_Ring_0{number}ring-back-part.png", 360, 390, boxes.standing(bands.shape(band)), **place)
    centred(f"p2_Ring_0{number}ring-up-part.png", 360, 390, boxes.standing(bands.finish(band)),
            bands.SPRIGS.get(number), **place)

for number, cut in enumerate(gems.CUTS, 1):
    place = dict(on=in_box(235.45, 423.63))
    centred(f"p2_Ring_{number}middle-diamond-back-part.png", 220, 180, on_diamond(gems.body(cut)), **place)
    centred(f"p2_Ring_{number}middle-diamond-up-part.png", 220, 180, on_diamond(cut_facets(cut)), **place)
centred("p2_Ring__middle-diamond-up-part.png", 230, 170, on_diamond(crown()), on=in_box(236.45, 366.72), zoom=2)

MIDDLE_PLACE, SMALL_PLACE = dict(on=in_box(236.45, 317.8)), dict(on=in_box(237.45, 228.95))
for number, (cut, colour) in enumerate(MIDDLE_STONES, 1):
    centred(f"p2_Ring_dimond_Mid_Use_{number}.png", 84, 90, set_stone(cut, *MIDDLE, 52, colour), **MIDDLE_PLACE)
    thumbnail(f"p2_Ring_dimond_Mid_{number}.png", 84, set_stone(cut, 0, 0, 74, colour), bezel(0, 0, 42, 16))
for number, (cut, colour) in enumerate(SMALL_STONES, 1):
    centred(f"p2_Ring_dimond_Small_Use_{number}.png", 310, 230,
            [set_stone(cut, x, y, size, colour) for x, y, size in SHOULDERS], **SMALL_PLACE)
    thumbnail(f"p2_Ring_dimond_Small_{number}.png", 84, stone_trio(cut, colour))
centred("p2_Ring_dimond_Mid_Use_11.png", 84, 90, bezel(*MIDDLE, 30, 16), **MIDDLE_PLACE)
centred("p2_Ring_dimond_Small_Use_11.png", 310, 230, [bezel(x, y, size * 0.57, 4) for x, y, size in SHOULDERS],
        on=in_box(237.45, 229.94))

# The tabs stand close to the window's edge, so they are drawn a little to the right.
TAB = dict(on=(-3, 0))
centred("p2_Ring_button.png", 90, 92, tile(86, 90, LILAC), **TAB)
centred("p2_Ring_button-select.png", 90, 92, shadowed(rect(-40, -43, 80, 83, 19, **soft(GOLD)), drop=2, blur=1.1),
        rect(-34, -37, 68, 71, 14, fill="#fff3bd", stroke=WHITE, stroke_width=2.5), **TAB)

TAB_ICONS = [
    rainbow_ring(),
    [gems.gem(gems.CLASSIC, 0, 0, 66, SKY), sparkle(25, -25, 20, GOLD)],
    little_ring(GOLD, gems.gem(gems.OVAL, 0, -17, 34, "#f5386b")),
    little_ring(GOLD, [gems.gem(gems.OVAL, x, y + 8, 15, "#3fd0e0") for x, y, _ in list(around(10, 25, -162))[:5]]),
]
for number, icon in enumerate(TAB_ICONS, 1):
    centred(f"p2_Ring_button-0{number}.png", 80, 80, shadowed(at(0, -2, icon, scale=0.95), drop=1.5, blur=1), **TAB)

centred("Common_Complete.png", 560, 460, banner(), on=(30, 0))
