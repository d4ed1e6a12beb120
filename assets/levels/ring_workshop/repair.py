"""The first screen: the ring in its box, its flaws, its stones and the panels they are chosen from."""

from kit import ui
from kit.motifs import sparkle
from kit.palette import CREAM, GOLD, LILAC, ROSE, WHITE, dark
from kit.svg import around, at, blurred, circle, ellipse, glow, line, path, picture, radial, rect, shadowed, soft

from . import bands, boxes, gems
from .sheet import centred, thumbnail

RING = (540, 385)  # the ring's centre on the screen, with y up
SEAT = (0, 122)  # where its stone sits, from that centre

STONES = [(gems.OVAL, "#7fd6f7"), (gems.HEART, "#f5386b"), (gems.EMERALD, "#2fc98a"), (gems.DROP, "#a873f0"),
          (gems.FLOWER, "#ff9ac6"), (gems.STAR, "#ff9a3c"), (gems.HEXAGON, "#4470ec"), (gems.CLOVER, "#dff3fa")]


def from_ring(x, y):
    return x - RING[0], RING[1] - y


def empty_seat():
    return at(*SEAT, [circle(x, y, 7, **soft(GOLD, 1.8)) for x, y, _ in around(6, 33)],
              circle(0, 0, 32, **soft(GOLD, 2.2)),
              circle(0, 0, 23, fill=radial(dark(GOLD, 0.25), dark(GOLD, 0.55), centre=(0.5, 0.65)),
                     stroke=dark(GOLD, 0.4), stroke_width=2))


def plain_ring():
    return [bands.golden(bands.BANDS[0]), empty_seat()]


def stain(turn):
    mud = "#7a5a3c"
    return at(0, 0, blurred(1.6, ellipse(0, 0, 19, 16, fill=mud, opacity=0.5)),
              path("M-13-5C-15-14-4-15 0-11C6-17 15-10 12-3C19 2 13 12 6 10C2 17-9 14-8 8C-17 8-18-1-13-5Z",
                   fill=radial("#5d4630", mud), opacity=0.92),
              circle(15, -13, 2.6, fill=mud), circle(-15, 13, 2.2, fill=mud), circle(-3, -3, 3, fill="#9a7a56"),
              turn=turn)


def dent(turn):
    return at(0, 0, ellipse(0, 0, 15, 13, fill=radial("#5c3208", "#a86a14", "#e9b23c", centre=(0.4, 0.32), radius=0.7),
                            stroke="#7c440c", stroke_width=1.6),
              line("M-9 9Q3 16 13 4", "#fff6cf", 2.6), line("M-8-2Q-5-8 2-7", "#472405", 2, opacity=0.7), turn=turn)


def crack(turn):
    """It runs across the band, which passes from left to right when the crack is not turned."""
    split = "M-5-21L5-21L2-11L8-3L1 5L4 12L0 21L-2 12L-6 5L1-3L-5-10Z"
    return at(0, 0, at(1.6, 0.8, path(split, fill="#fff6cf")), path(split, fill="#4d2a10"),
              line("M5-3L13-7M-3 5L-11 9", "#4d2a10", 1.7), turn=turn)


FLAWS = [stain(0), stain(100), stain(200), stain(290), dent(0), dent(-15), dent(20),
         crack(-75), crack(90), crack(-26), crack(28)]


def side_tray(height):
    """Its items stand 18 left of its centre, close to the window's edge."""
    return at(-2, 0, ui.panel(140, height))


centred("p2_ring-box01.png", 490, 760, boxes.from_above(), on=from_ring(538, 473))
for number, band in enumerate(bands.BANDS, 1):
    centred(f"p2_ring_use{number}.png", 370, 500, bands.shadow(band), bands.golden(band), empty_seat(),
            on=from_ring(540, 444))
    thumbnail(f"p2_ring_Panel_{number}.png", 90, rect(-55, -54, 110, 108, 22, fill=boxes.CUSHION),
              at(0, -1, bands.golden(band), scale=0.305))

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
centred("p2_ringUse.png", 180, 180, glow(0, 0, 90, 90, WHITE, 0.4), shadowed(at(0, -5, plain_ring(), scale=0.5)))

picture("Common_Panel_1.png", 180, 490, side_tray(490))
picture("Common_DoublePanel.png", 180, 500, at(9, 0, side_tray(500)))
picture("p2_tool_box.png", 88, 86, ui.tile(88, 86, LILAC))
