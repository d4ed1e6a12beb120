"""Level 9: the bride at the dressing table, and her back from muddy to masked."""

import random

from kit import spa
from kit.couple import SKIN_LIGHT, SKIN_LINE, SKIN_SHADE, taper
from kit.motifs import bow, leaf, sparkle
from kit.palette import BLUSH, GOLD, INK, LILAC, MINT, ROSE, SKY, WHITE, dark, light
from kit.svg import around, at, blurred, clipped, ellipse, glow, group, line, linear, mirrored, path, rect, soft

from . import rooms
from .bride import FOLD, TOWEL, fluffy_edge, head_from_behind, portrait, skin
from .sheet import backdrop, cut, on_sheet
from .tools import CLAY

# The game's probes. Whatever is to be rubbed away lies on them.
WASH_POINTS = on_sheet((
    (363, 466), (410, 525), (482, 505), (579, 540), (645, 514), (718, 535), (714, 469), (692, 405), (671, 329),
    (658, 259), (651, 205), (659, 159), (599, 174), (523, 185), (429, 190), (422, 258), (401, 331), (380, 403),
    (422, 466), (445, 388), (465, 316), (482, 231), (563, 233), (612, 269), (535, 306), (511, 379), (585, 351),
    (633, 391), (640, 462), (548, 483), (493, 438), (574, 420)))

SPINE = 545
MUD = "#a9744c"
BACK = ("M505 130V176C504 204 470 208 420 218C374 228 350 256 344 320L372 690H718L750 320C746 256 730 222 680 214"
        "C626 206 586 204 585 176V130Z")
NECKLINE = "M378 234C300 280 354 400 378 490C396 580 380 676 545 676C710 676 696 580 712 490C734 400 790 280 734 228"
WRAP = (NECKLINE + "C800 250 796 420 804 520C812 590 780 630 738 640C742 690 758 740 764 790H326"
        "C332 740 348 690 352 640C310 630 278 590 286 520C294 420 280 264 378 234Z")


def room():
    return [rooms.wall(MINT, 440, 90), rooms.window(950, 318, 230, 280),
            rooms.lantern(318, 78, 96), rooms.lantern(738, 60, 76, light(LILAC, 0.3)), rooms.ivy(-112, 110, 250),
            rooms.counter(432, 640, light(MINT, 0.25)),
            at(112, 486, ellipse(4, 6, 86, 17, fill=INK, opacity=0.12), ellipse(0, 0, 72, 16, **soft(GOLD)),
               path("M-34-4Q-8-14-10-70H10Q8-14 34-4Q0 6-34-4Z", **spa.round_sided(GOLD))),
            rooms.mirror(112, 262, 128, 162, at(0, -14, portrait("happy", (3, 0)), scale=0.8, turn=4)),
            spa.potted_palm(1104, 490, 270), spa.bottle(1020, 470, 104, LILAC, pump=True),
            spa.towel_rolls(-46, 560, 150), spa.stones(84, 606, 92), spa.candle(186, 590, 104, BLUSH),
            spa.candle(1108, 596, 100), spa.lotus(1046, 622, 84), rooms.strewn(((-8, 606), (146, 618), (-84, 604)), 26)]


def bride():
    modelling = [glow(SPINE, 196, 76, 36, SKIN_LINE, 0.55), mirrored(SPINE, glow(450, 290, 80, 60, SKIN_LIGHT, 0.9)),
                 blurred(3, taper("M545 290C545 380 545 480 545 590", 9, SKIN_SHADE, opacity=0.7),
                         mirrored(SPINE, taper("M492 300C500 346 486 384 452 398", 8, SKIN_SHADE, opacity=0.8))),
                 blurred(8, line(NECKLINE, SKIN_LINE, 56, opacity=0.4))]
    folds = mirrored(SPINE, taper("M326 380C340 460 358 560 352 650", 7, FOLD),
                     taper("M292 540C302 566 318 580 338 586", 5, FOLD, opacity=0.7),
                     glow(312, 440, 18, 110, WHITE, 0.45))
    belt = [path("M346 690Q545 742 744 690L752 726Q545 780 338 726Z", **soft(WHITE)), bow(SPINE, 728, 110, ROSE)]
    return [blurred(14, path(WRAP, fill=INK, opacity=0.2, transform="translate(10 6)")), skin(BACK, modelling),
            spa.towelling(WRAP, TOWEL), folds, belt, fluffy_edge(NECKLINE, 42),
            at(SPINE, 98, head_from_behind(), scale=(1.02, 0.9), turn=-5)]


def splash(x, y, size, chance):
    arms = [line(f"M0 0L{dx * reach:.1f} {dy * reach:.1f}", MUD, chance.uniform(7, 12))
            for dx, dy, _ in around(6, 1, chance.uniform(0, 60)) for reach in [chance.uniform(10, 19)]]
    drip = line(f"M{chance.uniform(-7, 7):.1f} 8v{chance.uniform(16, 26):.1f}", MUD, 7)
    return at(x, y, group(ellipse(0, 0, 17, 14, fill=MUD), arms, size > 1 and drip, opacity=0.85),
              line("M-9-2Q-7-8-1-9", light(MUD, 0.5), 2.6), scale=size)


def mud():
    """Opaque, with the skin under it: its snapshot must hide the lather or the drops that wait beneath."""
    chance = random.Random(3)
    dust = group([ellipse(x, y, 36, 27, fill=MUD) for x, y in WASH_POINTS], opacity=0.26)
    return [clipped(rect(296, 160, 484, 512), SCENE), clipped(path(BACK), blurred(7, dust)),
            [splash(x, y, (0.5, 0.62, 1.35, 0.5, 0.85)[index % 5], chance) for index, (x, y) in enumerate(WASH_POINTS)],
            [leaf(x - 8, y + 12, 38, 40) for x, y in WASH_POINTS[13::6]]]


def lather():
    chance = random.Random(5)
    return [spa.foam(WASH_POINTS, 76, seed=2),
            [spa.bubble(x + chance.uniform(-20, 20), y + chance.uniform(-20, 20), chance.uniform(12, 24))
             for x, y in WASH_POINTS]]


def shampoo_suds():
    chance = random.Random(6)
    return [spa.foam(WASH_POINTS, 98, light(LILAC, 0.5), dark(LILAC, 0.1), seed=7),
            [spa.bubble(x + chance.uniform(-12, 12), y + chance.uniform(-8, 14), chance.uniform(22, 46),
                        (ROSE, SKY, LILAC)[index % 3]) for index, (x, y) in enumerate(WASH_POINTS)],
            [sparkle(x + 26, y + 22, 20) for x, y in WASH_POINTS[::3]]]


def drops():
    chance = random.Random(8)
    return [[glow(x, y + 4, 32, 32, SKY, 0.28), spa.drop(x, y, chance.uniform(30, 42)),
             spa.bubble(x + chance.choice((-19, 19)), y + chance.uniform(-12, 14), 9)] for x, y in WASH_POINTS]


def clay_mask():
    outline = ("M548 234C580 226 610 244 640 244C690 246 706 290 694 330C702 370 688 400 690 440"
               "C684 490 672 520 672 570C684 620 684 664 640 660C600 668 580 658 545 662C510 658 480 668 440 660"
               "C392 668 394 626 412 580C416 530 404 490 402 440C400 400 388 370 398 330C388 290 404 250 452 248"
               "C486 246 514 228 548 234Z")
    strokes = [[taper(f"M400 {y}C470 {y + 44} 600 {y + 44} 700 {y - 6}", 9, light(CLAY, 0.5), opacity=0.7),
                taper(f"M420 {y + 26}C490 {y + 60} 590 {y + 60} 680 {y + 22}", 4, dark(CLAY, 0.12), opacity=0.6)]
               for y in range(236, 620, 52)]
    places = ((456, 310), (636, 302), (548, 384), (460, 470), (630, 462), (540, 530), (460, 610), (622, 600))
    herbs = [leaf(x, y, 24, x * 7, dark(MINT, 0.12)) for x, y in places]
    return [path(outline, fill=linear(light(CLAY, 0.2), CLAY), stroke=dark(CLAY, 0.22), stroke_width=3),
            clipped(path(outline), strokes), herbs]


SCENE = [room(), bride()]
backdrop("BackSpa_Bg_1.png", SCENE)
cut("BackSpa_Dirt_1.png", (515, 349), 640, 600, mud())
cut("BackSpa_Dirt_2.png", (543, 381), 460, 540, lather())
cut("BackSpa_Dirt_3.png", (543, 381), 430, 520, drops())
cut("BackSpa_Dirt_4.png", (543, 381), 476, 560, shampoo_suds())
cut("BackSpa_Mask.png", (539, 316), 330, 452, clay_mask())
