"""Level 9: the bride dozing on the massage couch, seen from above, and her back from muddy to masked."""

import math
import random

from kit import spa
from kit.couple import CHEEK, SKIN_LIGHT, SKIN_LINE, SKIN_SHADE, taper
from kit.motifs import blossom, leaf, sparkle
from kit.palette import BLUSH, LILAC, ROSE, SKY, WHITE, dark, light
from kit.svg import (at, blurred, circle, clipped, glow, line, masked, mirrored, path, rect, shadowed,
                     silhouette)

from . import rooms
from .bride import blanket, cast_shadow, resting_head, skin
from .sheet import backdrop, cut, on_sheet
from .tools import CLAY

# The game's probes. The mud, the suds and the drops lie on them.
WASH_POINTS = on_sheet((
    (363, 466), (410, 525), (482, 505), (579, 540), (645, 514), (718, 535), (714, 469), (692, 405), (671, 329),
    (658, 259), (651, 205), (659, 159), (599, 174), (523, 185), (429, 190), (422, 258), (401, 331), (380, 403),
    (422, 466), (445, 388), (465, 316), (482, 231), (563, 233), (612, 269), (535, 306), (511, 379), (585, 351),
    (633, 391), (640, 462), (548, 483), (493, 438), (574, 420)))

SPINE = 540
MUD = "#b98357"

# Her back and arms, with x measured from the spine. Her hands are under her cheek.
BACK = ("M-14 130C-12 196-50 216-100 208C-140 200-176 170-212 142C-170 134-120 116-60 108V66"
        "C-130 68-210 76-258 98C-288 112-292 138-276 162C-252 202-218 244-192 274"
        "C-177 292-173 320-167 350C-155 420-126 480-124 550C-123 600-136 650-156 720H156C136 650 123 600 124 550"
        "C126 480 155 420 167 350C173 320 177 292 192 274C218 244 252 202 276 162C292 138 288 112 258 98"
        "C210 76 130 68 60 66V108C120 116 170 134 212 142C178 170 146 198 112 206C74 212 56 190 62 130Z")
HEM = "M262 618C330 612 360 640 404 662C470 682 610 682 676 662C720 640 750 612 818 618"
HEAD = at(532, 126, resting_head(), scale=0.98, turn=14)


def room():
    return [rooms.decking(), rooms.lily_pond(36, 320, 146, 132), rooms.couch(SPINE, 530, -60, 900, light(SKY, 0.2)),
            rooms.pillow(SPINE, 104, 300, 112, light(LILAC, 0.15)),
            rooms.fronds(1170, -10, 300, -130), rooms.fronds(-150, 790, 250, 42),
            spa.bottle(934, 300, 124, LILAC, pump=True), spa.bottle(1004, 326, 100, ROSE), spa.candle(1088, 350, 108),
            spa.towel_rolls(130, 650, 160), spa.stones(70, 750, 100), spa.candle(176, 752, 92, BLUSH),
            spa.candle(150, 120, 92), spa.lotus(1060, 748, 120),
            rooms.strewn(((322, 400), (344, 478), (312, 540), (764, 372), (748, 452), (770, 304), (900, 724),
                          (960, 706), (70, 110)), 30)]


def towel():
    folds = ("M380 670C372 720 350 780 320 860", "M700 670C708 720 730 780 760 860", "M330 640C322 680 300 720 276 750",
             "M750 640C758 680 780 720 804 750", "M420 716C490 740 590 740 660 716")
    return [blanket(HEM, "L826 1020H254Z", folds), spa.frangipani(690, 690, 70)]


def bride(tucked_up=0):
    """`tucked_up` draws the towel that much higher up her back."""
    modelling = [glow(10, 190, 76, 44, SKIN_LINE, 0.45),
                 mirrored(0, glow(-84, 300, 70, 76, SKIN_LIGHT, 0.95), glow(-166, 226, 50, 34, SKIN_LIGHT, 0.9),
                          glow(-266, 130, 34, 34, CHEEK, 0.22), glow(-56, 520, 44, 110, SKIN_LIGHT, 0.6)),
                 blurred(4, taper("M2 260C-2 380 2 500 0 640", 10, SKIN_SHADE, opacity=0.75),
                         mirrored(0, taper("M-52 280C-50 330-70 366-110 376", 9, SKIN_SHADE, opacity=0.65),
                                  taper("M-112 206C-124 216-130 230-130 246", 6, SKIN_SHADE, opacity=0.7)))]
    return [at(SPINE, 0, cast_shadow(path(BACK)), skin(BACK, modelling, shade=22),
               mirrored(0, taper("M-204 148C-214 140-226 134-240 132", 3, SKIN_LINE, 0.2))),
            at(0, -tucked_up, towel()), shadowed(HEAD, drop=5, blur=6)]


def under_her_head(*body):
    return masked([rect(0, 0, 1024, 768, fill=WHITE), silhouette("#000000", HEAD)], body)


def drawn_in(share):
    """The probes, moved towards the middle of her back so that what is centred on them stays on it."""
    return [(SPINE + (x - SPINE) * share, 420 + (y - 420) * (1 + share) / 2) for x, y in WASH_POINTS]


def splash(x, y, size, turn):
    blot = ("M-8-30C0-48 20-44 18-26C17-16 28-16 36-20C54-26 60-4 42 2C30 6 30 14 36 22C46 38 24 48 16 32"
            "C10 22 2 24-2 34C-10 52-32 42-24 24C-20 14-28 10-38 12C-58 14-58-12-38-12C-24-12-14-16-8-30Z")
    flecks = [circle(dx, dy, radius, fill=MUD) for dx, dy, radius in ((-36, -36, 6), (58, 24, 5), (-48, 38, 4))]
    return at(x, y, at(0, 0, path(blot, fill=MUD, stroke=dark(MUD, 0.14), stroke_width=2), flecks, turn=turn),
              glow(-2, -2, 26, 20, light(MUD, 0.4), 0.8), line("M-14-1Q-10-10 0-12", light(MUD, 0.7), 4), scale=size)


def mud():
    """Opaque, with the skin under it: its snapshot must hide the lather or the drops that wait beneath."""
    splashes = ((440, 296, 0.95, 10), (654, 286, 0.72, 80), (580, 424, 1.1, 200), (466, 548, 0.74, 130),
                (612, 580, 0.55, 290))
    # Every probe has mud near it, so that a back which looks clean is clean.
    specks = [(x, y, 0.2 + 0.05 * (index % 3), 67 * index) for index, (x, y) in enumerate(drawn_in(0.92))
              if all(math.dist((x, y), place[:2]) > 62 * place[2] for place in splashes)]
    return [clipped(rect(296, 160, 484, 512), SCENE), [splash(*place) for place in (*splashes, *specks)],
            shadowed(leaf(430, 436, 50, 40), leaf(540, 316, 40, 70), drop=2, blur=1.5)]


def suds(colour, shade, size, seed):
    """One soft cloud over the whole back, with a few puffs standing out of it."""
    places = drawn_in(0.88)
    cloud = spa.foam(places, size, colour, shade, seed)
    return under_her_head(shadowed([circle(x, y, 42, fill=colour) for x, y in drawn_in(0.7)], cloud, opacity=0.18),
                          blurred(9, [circle(x, y, 34, fill=light(colour, 0.4)) for x, y in drawn_in(0.74)]),
                          spa.foam(places[19::3], size * 0.7, light(colour, 0.5), light(shade, 0.3), seed))


def bubbles(places, largest, colours):
    chance = random.Random(largest)
    return [spa.bubble(x + chance.uniform(-14, 14), y + chance.uniform(0, 20), chance.uniform(largest / 3, largest),
                       colours[index % len(colours)]) for index, (x, y) in enumerate(places)]


def lather():
    return [suds(WHITE, SKY, 78, 2), bubbles(WASH_POINTS[::2], 32, [SKY])]


def shampoo_suds():
    return [suds(light(LILAC, 0.55), LILAC, 92, 7), bubbles(WASH_POINTS[1::2], 50, [ROSE, SKY, LILAC]),
            [sparkle(x + 26, y + 22, 22) for x, y in WASH_POINTS[18::2]]]


def drops():
    """Opaque, with the skin under it, as the mud is: the towel then wipes their soft edges away with them. The
    skin stops well inside the picture, where the blurs of the scene are still whole."""
    chance = random.Random(8)
    return [clipped(rect(328, 127, 430, 520), SCENE),
            [[glow(x, y + 3, 22, 22, SKY, 0.22), spa.drop(x, y - 2, chance.uniform(22, 32), light(SKY, 0.2))]
             for x, y in drawn_in(0.98)]]


def brush_mark(reach, chance):
    """The soft ridge, gleam and bristle lines that one sweep of the brush leaves in the cream."""
    def curve(dy, start=1.0, end=1.0):
        return (f"M{-reach * start:.0f} {dy}C{-reach * 0.4:.0f} {dy + 34} {reach * 0.4:.0f} {dy + 30} "
                f"{reach * end:.0f} {dy - 14}")

    return [blurred(4, taper(curve(18), 12, dark(CLAY, 0.1), opacity=0.7)),
            blurred(6, taper(curve(-6), 34, light(CLAY, 0.75), chance.uniform(0.3, 0.6))),
            [taper(curve(dy, chance.uniform(0.7, 1), chance.uniform(0.7, 1)), 1.6, dark(CLAY, 0.12), opacity=0.35)
             for dy in (-2, 7)], taper(curve(-14, 0.8, 0.6), 5, WHITE, 0.3, opacity=0.9)]


def clay_mask():
    """Cream brushed on to and fro, from the shoulder blades down to the waist."""
    chance = random.Random(2)
    outline = ("M548 236C580 230 600 246 628 243C664 240 680 262 672 284C696 296 698 330 680 348"
               "C692 366 690 390 676 404C686 430 680 452 664 470C670 496 664 516 654 534C664 560 660 580 658 598"
               "C676 620 680 656 650 659C600 664 480 664 430 659C400 656 400 626 420 604C414 584 420 566 422 550"
               "C412 524 420 510 414 494C402 470 412 450 412 436C394 414 394 388 406 372C386 350 388 316 412 304"
               "C408 272 436 250 466 254C496 258 514 240 548 236Z")
    marks = ((560, 270, 100, 4), (506, 330, 104, -10), (584, 386, 96, 12), (504, 448, 88, -8), (570, 506, 84, 10),
             (516, 564, 86, -8), (552, 616, 100, 4))
    return [shadowed(path(outline, fill=CLAY, opacity=0.96), drop=2, blur=2, colour=dark(CLAY, 0.4), opacity=0.5),
            clipped(path(outline), glow(530, 420, 150, 240, WHITE, 0.45),
                    blurred(2, at(2, 3, line(outline, WHITE, 5))),
                    [at(x, y, brush_mark(reach, chance), turn=slant) for x, y, reach, slant in marks]),
            [[leaf(x, y, size * 0.8, 120), leaf(x, y, size * 0.8, -70), blossom(x, y, size)]
             for x, y, size in ((620, 326, 46), (464, 410, 40), (596, 566, 38))]]


SCENE = [room(), bride(), rooms.tray(936, 536, 180, 128), spa.frangipani(1046, 562, 54)]
backdrop("BackSpa_Bg_1.png", SCENE)
cut("BackSpa_Dirt_1.png", (515, 349), 640, 600, mud())
cut("BackSpa_Dirt_2.png", (543, 381), 460, 540, lather())
cut("BackSpa_Dirt_3.png", (543, 381), 530, 620, drops())
cut("BackSpa_Dirt_4.png", (543, 381), 476, 560, shampoo_suds())
cut("BackSpa_Mask.png", (539, 316), 330, 452, clay_mask())
