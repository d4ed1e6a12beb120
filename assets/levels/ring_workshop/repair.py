"""The first screen: the ring in its box, its flaws, its stones and the panels they are chosen from."""

from kit import ui
from kit.clipart import clip
from kit.motifs import blossom, heart, leaf, pearl, sparkle
from kit.palette import CREAM, GOLD, LILAC, MINT, ROSE, SKY, WHITE, dark, light
from kit.svg import around, at, circle, glow, line, linear, path, radial, rect, shadowed, soft

from . import bands, boxes, gems
from .sheet import centred, thumbnail, tile, tray

RING = (540, 385)  # the ring's centre on the screen, with y up
SEAT = (0, 122)  # where its stone sits, from that centre

STONES = [(gems.OVAL, "#7fd6f7"), (gems.HEART, "#f5386b"), (gems.EMERALD, "#2fc98a"), (gems.DROP, "#a873f0"),
          (gems.FLOWER, "#ff9ac6"), (gems.STAR, "#ff9a3c"), (gems.HEXAGON, "#4470ec"), (gems.CLOVER, "#dff3fa")]


def from_ring(x, y):
    return x - RING[0], RING[1] - y


def empty_seat():
    return at(*SEAT, [circle(x, y, 7, **soft(GOLD, 1.8)) for x, y, _ in around(6, 33)],
              circle(0, 0, 32, **soft(GOLD, 2.2)),
              circle(0, 0, 23, fill=radial("#fff0b8", GOLD, "#d9941f", centre=(0.5, 0.7), radius=0.7),
                     stroke=dark(GOLD, 0.3), stroke_width=2),
              line("M-8-9H8L14-2L0 13L-14-2ZM-14-2H14", dark(GOLD, 0.3), 2, opacity=0.7))


def plain_ring():
    return [bands.golden(bands.BANDS[0]), empty_seat()]


def stain(turn):
    """A splash of grey polishing paste."""
    paste, edge = "#b4aebb", "#7d748c"
    splash = ("M-5-9C-9-20 3-21 3-11C5-7 8-9 11-12C18-16 21-7 13-4C9-1 12 2 16 4C22 9 15 15 10 10C6 7 4 9 3 13"
              "C1 21-9 18-6 11C-5 6-9 6-13 8C-21 10-22-1-14-1C-9-2-11-5-13-7C-16-13-8-14-5-9Z")
    style = dict(fill=radial(light(paste, 0.3), paste), stroke=edge, stroke_width=1.3)
    return [at(0, 0, path(splash, **style), circle(10, -18, 2.2, **style), circle(-14, 15, 2.4, **style),
               [circle(x, y, 1.3, fill=edge) for x, y in ((4, 2), (-3, 4), (1, -4), (11, 6))], turn=turn),
            line("M-7-1Q-6-5-3-6", WHITE, 2, opacity=0.8)]


def dent(turn):
    """A lopsided hollow: its upper wall is in shadow and its lip catches the light."""
    hollow = "M-17 2C-19-10-9-10-4-13C5-18 17-11 16-2C15 4 17 9 9 12C2 15-2 9-8 10C-14 10-16 7-17 2Z"
    shade = "M-17 2C-19-10-9-10-4-13C5-18 17-11 16-2C12-9 4-9-1-5C-6-2-13-4-17 2Z"
    return at(0, 0, line(hollow, "#fff6cf", 6),
              path(hollow, fill=linear("#c47a14", "#e8ab30", "#ffe594"), stroke="#b56d12", stroke_width=1.5),
              path(shade, fill="#9c5a10", opacity=0.8), line("M2 8Q9 9 11 3", WHITE, 2.2), turn=turn)


def crack(turn):
    """It runs across the band, which passes from left to right when the crack is not turned."""
    split = "M-4-21H4L0-11L7-3L0 5L4 12L0 21L0 12L-5 5L2-3L-5-11Z"
    return at(0, 0, path(split, fill="#fffbe6", stroke="#fffbe6", stroke_width=5, stroke_linejoin="round"),
              path(split, fill=boxes.CUSHION, stroke="#a5600e", stroke_width=1, stroke_linejoin="round"),
              line("M6-3L12-7M-4 5L-10 9", "#a5600e", 1.4), turn=turn)


FLAWS = [stain(0), stain(100), stain(200), stain(290), dent(0), dent(-15), dent(20),
         crack(-75), crack(90), crack(-26), crack(28)]
# Where the game lays them on the ring, with y up.
FLAW_POINTS = [(415.16, 389.99), (449.1, 485.83), (548.94, 513.79), (644.78, 463.87), (428.14, 444.9),
               (505.01, 512.79), (656.76, 430.92), (413.16, 419.94), (667.75, 385), (482.05, 505.8),
               (601.85, 498.81)]


TWIST = "M0 0C8-11 17-7 17 0S8 11 0 0S-17-7-17 0S-8 11 0 0"
# Each shape's thumbnail has its own colour, and the band's motif on top.
SHAPE_BADGES = [
    (ROSE, [pearl(-13, 3, 12), pearl(13, 3, 12), pearl(0, 0, 18)]),
    (SKY, [line(TWIST, dark(GOLD, 0.4), 7), line(TWIST, light(GOLD, 0.5), 4.2)]),
    (MINT, [leaf(0, 9, 27, turn) for turn in (-62, 62)] + [leaf(0, 9, 23)]),
    (LILAC, blossom(0, 1, 31, petals=6)),
    (SKY, clip("crown", 0, -1, 32)),
    (LILAC, heart(0, 1, 29, "#f5386b")),
]


def shape_thumbnail(band, colour, badge):
    return [tile(86, 90, colour),
            rect(-37, -40, 74, 77, 16, fill=radial(light(colour, 0.85), light(colour, 0.35), radius=0.7)),
            shadowed(at(0, 1, bands.golden(band), scale=0.27), at(0, -24, badge), drop=1.5, blur=1)]


centred("p2_ring-box01.png", 490, 760, boxes.from_above(), on=from_ring(538, 473))
for number, band in enumerate(bands.BANDS, 1):
    centred(f"p2_ring_use{number}.png", 370, 500, bands.shadow(band), bands.golden(band), empty_seat(),
            on=from_ring(540, 444))
for number, (band, badge) in enumerate(zip(bands.MINIATURES, SHAPE_BADGES), 1):
    centred(f"p2_ring_Panel_{number}.png", 90, 90, shape_thumbnail(band, *badge))

for number, flaw in enumerate(FLAWS, 1):
    centred(f"p2_injury_{number}.png", 46, 46, flaw)

for number, (cut, colour) in enumerate(STONES, 1):
    centred(f"p2_Tool_4_Use_{number}.png", 120, 124, shadowed(gems.gem(cut, *SEAT, 84, colour)),
            on=from_ring(529.97, 275))
    thumbnail(f"p2_Tool_4_Panel_{number}.png", 88, shadowed(gems.gem(cut, 0, 0, 80, colour)))

centred("p2_Ring_star effect.png", 72, 72, glow(0, 0, 26, 26, "#fff7c4", 0.9), sparkle(0, 0, 72),
        at(0, 0, sparkle(0, 0, 36, CREAM), turn=45))

centred("p2_ring_Panel.png", 230, 230, at(-115, -113, ui.panel(230, 230, ROSE, 40)), shadowed(boxes.cushion_stand()))
centred("p2_ring_Tool_Panel_1.png", 136, 136, shadowed(at(0, -5, plain_ring(), scale=0.39)))
# The ring in hand is held by the middle of its lower edge. It drops into the box as soon as it covers the box's
# point, and lands with its centre there. It is drawn so that it then lies exactly on the ring in the box, flaws
# and all, and the two become one; so its top is empty, and all of it is a target.
BOX_POINT = (547.94, 519.78)
centred("p2_ringUse.png", 350, 630, bands.shadow(bands.BANDS[0]), bands.golden(bands.BANDS[0]), empty_seat(),
        [at(*from_ring(*point), flaw) for point, flaw in zip(FLAW_POINTS, FLAWS)], on=from_ring(*BOX_POINT))

tray("Common_Panel_1.png", 94, 490, -17)
tray("Common_DoublePanel.png", 106, 500, -8)
centred("p2_tool_box.png", 88, 86, tile(84, 86, LILAC))
