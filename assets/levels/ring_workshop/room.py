"""The jeweller's workshop: a bench under a window, with shelves of stones and necklaces."""

import math

from kit.clipart import clip
from kit.motifs import blossom, bow, heart, leaf, pearl, rose, sparkle
from kit.palette import (BERRY, BLUSH, CORAL, CREAM, GOLD, INK, LEAF, LILAC, MINT, PEACH, ROSE, SILVER, SKY, WHITE,
                         WOOD, dark, light)
from kit.svg import (at, blurred, circle, clipped, contact_shadow, ellipse, glow, line, linear, mirrored, path, pattern,
                     picture, radial, rect, shadowed, soft)

from . import gems

WIDTH, HEIGHT = 1331, 768
BENCH = 420  # where the wall meets the bench
BOX_X = 695
WALL = "#bfe8dc"
OAK = "#e3b07c"


def wall():
    paper = pattern(64, 72, rect(0, 0, 32, 72, fill=WHITE, opacity=0.25), blossom(16, 18, 13, WHITE, light(GOLD)),
                    sparkle(48, 54, 11, opacity=0.8))
    return [rect(0, 0, WIDTH, BENCH, fill=linear(dark(WALL, 0.06), light(WALL, 0.25))),
            rect(0, 0, WIDTH, BENCH, fill=paper, opacity=0.7),
            rect(0, 356, WIDTH, 70, fill=linear(CREAM, "#f0dcc4")),
            [rect(x, 372, 96, 36, 5, fill="none", stroke="#dcbf9f", stroke_width=2) for x in range(8, WIDTH, 112)],
            rect(-5, 348, WIDTH + 10, 12, 4, **soft(CREAM, 1.5))]


def window():
    arch = "M-104 270V104A104 104 0 0 1 104 104V270Z"
    garden = [rect(-110, 0, 220, 280, fill=linear(SKY, light(SKY, 0.8))), glow(50, 70, 70, 70, "#fff6c8", 1),
              [ellipse(x, y, 30, 12, fill=WHITE, opacity=0.9) for x, y in ((-50, 84), (-28, 74), (44, 140))],
              ellipse(-60, 262, 130, 66, fill=light(LEAF, 0.45)), ellipse(80, 274, 130, 60, fill=light(LEAF, 0.2)),
              rect(33, 190, 8, 44, fill=WOOD),
              [circle(x, y, 21, **soft(BLUSH, 1)) for x, y in ((18, 188), (56, 188), (37, 168))]]
    curtain = [path("M-134-8H-46C-50 70-84 140-116 176C-102 210-98 250-102 286H-138Z", **soft(light(ROSE, 0.35), 2)),
               line("M-74 0C-78 70-100 130-122 172M-104 0C-104 70-114 120-127 170M-122 184V282", ROSE, 2.5,
                    opacity=0.45), bow(-124, 176, 40, GOLD)]
    return [clipped(path(arch), garden), line("M0 0V270M-104 116H104M-104 196H104", WHITE, 6),
            shadowed(line(arch, WHITE, 13)), shadowed(rect(-128, 270, 256, 16, 6, **soft(CREAM, 1.5))),
            mirrored(0, curtain), rect(-146, -15, 292, 9, 4, **soft(GOLD, 1.5)), pearl(-148, -10, 18),
            pearl(148, -10, 18)]


def shelf(*things):
    bracket = path("M-104 12H-76Q-80 38-104 44Z", **soft(GOLD, 1.5))
    return [shadowed(mirrored(0, bracket), rect(-132, 0, 264, 14, 5, **soft(OAK, 2)), drop=6, blur=4), things]


def necklace_bust(colour, stone):
    return [ellipse(0, -4, 28, 6, **soft(GOLD, 1.5)),
            path("M-13-112H13C12-88 24-82 46-76C48-44 24-30 14-6H-14C-24-30-48-44-46-76C-24-82-12-88-13-112Z",
                 **soft(colour, 2)), ellipse(0, -112, 13, 4, **soft(GOLD, 1.2)),
            [pearl(23 * math.cos(step * math.pi / 10), -86 + 30 * math.sin(step * math.pi / 10), 7.5)
             for step in range(11)], gems.gem(gems.DROP, 0, -43, 19, stone)]


def jar(cut, colour):
    stones = ((-12, -12), (8, -11), (-2, -25), (13, -30), (-13, -38), (3, -44))
    return [rect(-26, -64, 52, 64, 13, fill=WHITE, opacity=0.45),
            [gems.gem(cut, x, y, 19, colour, x * 5) for x, y in stones],
            rect(-26, -64, 52, 64, 13, fill="none", stroke=dark(SKY, 0.15), stroke_width=2),
            line("M-19-50V-18", WHITE, 3.5, opacity=0.8), rect(-20, -75, 40, 13, 4, **soft(WOOD, 1.5))]


def bunting():
    def height(x):
        return 8 + 42 * math.sin(math.pi * (x - 470) / 460)

    return [line("M" + "L".join(f"{x} {height(x):.1f}" for x in range(450, 951, 10)), dark(GOLD, 0.1), 2),
            [heart(x, height(x) + 11, 24, (BLUSH, light(GOLD), WHITE)[index % 3])
             for index, x in enumerate(range(484, 930, 43))]]


def bench():
    boards = [456, 504, 566, 642, 726]
    grain = [line(f"M{(index * 337) % 1300 - 60} {BENCH + 14 + index * 9.6:.0f}q70-5 150 0t170 0", dark(OAK, 0.2), 1.4,
                  opacity=0.3) for index in range(32)]
    return [rect(0, BENCH, WIDTH, HEIGHT - BENCH, fill=linear(dark(OAK, 0.08), light(OAK, 0.25), OAK)), grain,
            [[line(f"M0 {y}H{WIDTH}", dark(OAK, 0.25), 2, opacity=0.55),
              line(f"M0 {y + 2}H{WIDTH}", WHITE, 1.5, opacity=0.3)] for y in boards],
            rect(0, BENCH, WIDTH, 26, fill=linear((0, INK, 0.28), (1, INK, 0))),
            rect(0, 744, WIDTH, 24, fill=linear(WOOD, dark(WOOD, 0.2))), line(f"M0 744H{WIDTH}", light(OAK, 0.5), 3)]


def doily():
    rim = [(318 * math.cos(step * math.pi / 24), 112 * math.sin(step * math.pi / 24)) for step in range(48)]
    return [shadowed([ellipse(x, y, 23, 13, fill=CREAM) for x, y in rim], ellipse(0, 0, 318, 112, fill=CREAM)),
            [ellipse(x, y, 6, 3.5, fill=OAK) for x, y in rim],
            ellipse(0, 0, 294, 99, fill="none", stroke=BLUSH, stroke_width=3, stroke_dasharray="8 6")]


def dish():
    stones = ((-34, -8, gems.OVAL, SKY), (0, -14, gems.HEART, ROSE), (34, -7, gems.EMERALD, MINT),
              (-15, 5, gems.HEXAGON, GOLD), (17, 6, gems.CLASSIC, LILAC))
    return [contact_shadow(0, 26, 88, 24), path("M-76 0Q-62 38 0 38T76 0Z", **soft(light(SKY, 0.4), 2)),
            ellipse(0, 0, 76, 25, fill=linear(light(SKY, 0.5), WHITE), stroke=GOLD, stroke_width=3.5),
            [gems.gem(cut, x, y, 30, colour, x / 2) for x, y, cut, colour in stones]]


def vase():
    flowers = ((-30, -128, 46, ROSE), (26, -134, 44, PEACH), (-2, -160, 46, BLUSH), (0, -112, 42, CORAL))
    return [contact_shadow(0, 0, 54, 13), [leaf(0, -92, 74, turn) for turn in (-80, -48, 48, 80)],
            path("M-20-92H20C12-70 40-56 36-26Q32 0 18 0H-18Q-32 0-36-26C-40-56-12-70-20-92Z", **soft(light(LILAC), 2)),
            line("M-24-42Q-27-24-19-12", WHITE, 4, opacity=0.7), heart(2, -32, 22, WHITE),
            [rose(*flower) for flower in flowers], blossom(-44, -158, 22), blossom(42, -166, 22)]


def loupe():
    return [contact_shadow(22, 14, 86, 24), rect(34, -8, 74, 17, 8, **soft(BERRY, 2)),
            ellipse(0, 0, 40, 29, fill=radial(WHITE, light(SKY)), fill_opacity=0.75, stroke=dark(GOLD, 0.3),
                    stroke_width=10), ellipse(0, 0, 40, 29, fill="none", stroke=GOLD, stroke_width=6.5),
            line("M-24-5Q-18-16-4-18", WHITE, 4)]


def string_of_pearls():
    beads = [(step * 12.5, 20 * math.sin(step * 0.52)) for step in range(16)]
    return shadowed([pearl(x, y, 15) for x, y in beads])


def sketch():
    return [shadowed(rect(-66, -44, 132, 88, 4, fill=WHITE)),
            ellipse(-8, 11, 24, 20, fill="none", stroke=dark(SILVER, 0.2), stroke_width=4),
            line("M-18-32H2L10-23L-8-9L-26-23ZM-26-23H10", dark(SKY, 0.1), 2), heart(40, -22, 14),
            line("M30 10h24M30 20h18M30 30h22", SILVER, 2), clip("pencil", 78, 12, 66, turn=-14)]


def workshop():
    return [wall(), bunting(), at(296, 52, window()),
            at(1068, 158, shelf(at(-78, 0, necklace_bust(LILAC, ROSE)), clip("crown", 12, -30, 66),
                                at(88, 0, jar(gems.HEART, ROSE)))),
            at(1068, 300, shelf(at(-90, 0, jar(gems.OVAL, SKY)), at(-26, 0, jar(gems.HEXAGON, GOLD)),
                                at(66, 0, necklace_bust(light(ROSE, 0.1), MINT), scale=0.92))),
            bench(), at(BOX_X, 604, doily()), at(236, 508, vase()), contact_shadow(368, 512, 48, 11),
            clip("wrapped-gift", 368, 478, 78),
            at(250, 660, sketch(), turn=-9), at(1060, 490, dish()), at(1072, 598, loupe(), turn=16),
            at(984, 700, string_of_pearls()),
            glow(380, 560, 300, 150, "#fffbe0", 0.3),
            rect(0, 0, WIDTH, HEIGHT, fill=radial((0.6, INK, 0), (1, INK, 0.18), radius=0.75))]


picture("p2_bg-ipad.png", 1024, 768, workshop(), wide=1.3)

# The same room from close by, out of focus behind the diamond.
picture("p2_RingZoom_Bg.png", 1280, 768,
        at(-BOX_X * 1.3 + 649, -20, workshop(), blurred(3, workshop()), scale=1.3))
