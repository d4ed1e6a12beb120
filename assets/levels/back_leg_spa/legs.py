"""Level 10, steps 3, 4, 6 and 7: the bride's shins as she sits in the armchair."""

import random

from kit import couple, spa
from kit.couple import CHEEK, HAIR, SKIN_LIGHT, SKIN_SHADE, taper
from kit.motifs import bow, pearl, sparkle
from kit.palette import BLUSH, GOLD, INK, LILAC, MINT, PEACH, SKY, WHITE, dark, light
from kit.svg import (at, blurred, clipped, contact_shadow, ellipse, glow, line, mirrored, path, radial, rect, rimmed,
                     shadowed, soft)

from . import rooms
from .bride import FOLD, TOWEL, fluffy_edge, portrait, skin
from .sheet import backdrop, cut, on_sheet
from .tools import LEG_CREAM

# The game's probes. The hair grows on them, and the cream covers them.
LEG_POINTS = on_sheet((
    (386, 565), (394, 522), (388, 468), (382, 405), (383, 333), (391, 270), (408, 206), (425, 154), (460, 124),
    (467, 124), (485, 175), (470, 227), (459, 302), (461, 358), (455, 425), (455, 485), (455, 564), (509, 572),
    (579, 574), (493, 528), (556, 525), (497, 475), (549, 457), (500, 401), (546, 383), (517, 310), (565, 291),
    (516, 242), (521, 174), (569, 217), (556, 146), (527, 112)))

MIDDLE = 480
VELVET = "#7fcfc0"
LEGS = ("M366 130C358 190 366 236 372 270C364 320 358 370 366 430C374 510 408 580 418 636C420 664 410 684 406 710H496"
        "C492 684 490 664 492 636C496 590 490 520 484 460C480 400 480 330 474 272C482 230 484 180 480 130Z",
        "M480 130C476 180 476 230 483 272C480 330 480 390 488 450C496 520 508 590 508 636C508 664 504 684 502 710H592"
        "C586 684 574 664 574 636C578 580 594 510 596 430C598 370 594 320 588 270C596 236 604 190 596 130Z")


def room():
    return [rooms.wall(light(PEACH, 0.1), 400, 120), rooms.floor(400),
            rooms.window(930, 262, 230, 230, light(LILAC, 0.3)),
            rooms.mirror(92, 212, 104, 132, at(0, -8, portrait("happy", (4, 2)), scale=0.66, turn=4)),
            rooms.rug(470, 664, 330, 104, light(SKY, 0.25)), spa.potted_palm(-66, 560, 290),
            spa.towel_rolls(104, 560, 140), spa.stones(-40, 720, 110), spa.candle(58, 730, 104, BLUSH),
            rooms.round_table(912, 474, 232, 100, 190), spa.bottle(1052, 450, 104, MINT, pump=True),
            spa.candle(1090, 500, 78), spa.frangipani(1030, 530, 48),
            rooms.strewn(((1090, 730), (830, 742), (140, 630), (1010, 750)), 28)]


def armchair():
    arm = [path("M246 440L254 520H272L288 440Z", **spa.round_sided(GOLD)),
           path("M232 110C240 40 270 10 300-10H340L306 120Z", **soft(light(VELVET, 0.2), 3)),
           path("M226 140C206 60 318 50 312 140L308 444H240Z", **soft(VELVET, 3)),
           ellipse(267, 126, 27, 30, fill="none", stroke=dark(VELVET, 0.16), stroke_width=3), pearl(267, 126, 18, GOLD),
           [pearl(272, y, 8, GOLD) for y in range(180, 430, 24)]]
    return [contact_shadow(MIDDLE, 512, 290, 50), rect(290, -40, 380, 300, 40, **soft(dark(VELVET, 0.1), 3)),
            rect(290, 290, 380, 156, 14, **soft(dark(VELVET, 0.08), 3)),
            rect(296, 150, 368, 170, 40, **soft(light(VELVET, 0.15), 3)),
            [pearl(x, 424, 8, GOLD) for x in range(324, 640, 24)], mirrored(MIDDLE, arm)]


def hanging_towel():
    """The part of the towel that she sits on, falling over the seat behind her calves."""
    return [spa.towelling("M330 110C312 200 322 300 316 372Q480 400 644 372C638 300 648 200 630 110Z",
                          dark(TOWEL, 0.05)),
            mirrored(MIDDLE, taper("M346 190C338 260 344 320 338 372", 6, FOLD)),
            fluffy_edge("M322 372Q480 398 638 372", 24)]


def slipper(x, turn):
    return at(x, 716, contact_shadow(0, 36, 70, 16), ellipse(0, 20, 56, 26, **soft(WHITE)),
              spa.towelling("M-50 20C-58-44 58-44 50 20C40 42-40 42-50 20Z", TOWEL),
              fluffy_edge("M-42-14Q0-36 42-14", 18), bow(0, 8, 44, WHITE), turn=turn)


def lap():
    hem = "M326 146C360 176 440 174 480 168C520 174 600 176 634 146"
    towel = hem + "C650 70 620 10 568-10H392C340 10 310 70 326 146Z"
    ring = [line("M52 4V12", GOLD, 3.5), sparkle(52, 8, 13, light(SKY, 0.4), stroke=SKY, stroke_width=4)]

    def arm(*jewels):
        return [at(374, 34, couple.hand("open"), jewels, scale=1.2, turn=74),
                spa.towelling("M310-20H384L402 16L352 48C330 30 316 6 310-20Z", TOWEL),
                fluffy_edge("M402 20L354 48", 24)]

    return [spa.towelling(towel, TOWEL), mirrored(MIDDLE, glow(410, 116, 76, 42, WHITE, 0.5)),
            fluffy_edge(hem, 26), arm(),
            at(2 * MIDDLE, 0, arm(ring), scale=(-1, 1))]


def bride():
    def modelling(knee, ankle):
        return [glow(knee, 216, 46, 44, CHEEK, 0.25), glow(knee - 4, 206, 26, 22, SKIN_LIGHT, 1),
                blurred(6, taper(f"M{knee} 290C{knee - 4} 400 {ankle - 6} 500 {ankle} 620", 26, SKIN_LIGHT)),
                taper(f"M{knee - 22} 252C{knee - 10} 264 {knee + 10} 264 {knee + 22} 252", 3, SKIN_SHADE)]

    return [hanging_towel(),
            blurred(9, [path(leg, fill=INK, opacity=0.2, transform="translate(10 4)") for leg in LEGS]),
            skin(LEGS[0], modelling(422, 454)), skin(LEGS[1], modelling(536, 541)), slipper(444, 6), slipper(554, -6),
            lap()]


def hair():
    chance = random.Random(1)
    return [at(x, y, [at(dx, dy, taper("M0-10C5-5 5 3 0 10", 2.8, light(HAIR, 0.1)), turn=chance.uniform(-35, 35))
                      for dx, dy in ((-9, -3), (0, 0), (9, 4))]) for x, y in LEG_POINTS]


def cream():
    """Whipped on thickly, in a row of dabs down each shin."""
    def dab(x, y, side):
        width = 25 - max(0, y - 470) / 14
        fill = radial(WHITE, LEG_CREAM, dark(LEG_CREAM, 0.05), centre=(0.42, 0.3), radius=0.75)
        return at(x + side * width, y + side * 9, ellipse(0, 0, width + 12, 29, fill=fill),
                  line(f"M{-width} 6Q0 26 {width} 2", WHITE, 3.5, opacity=0.75), turn=-14)

    def coat(leg, centres):
        reach = [ellipse(x, y, 74, 30) for x, y in centres]
        dabs = [dab(x, y, side) for x, y in centres[::-1] for side in (1, -1)]
        return shadowed(rimmed(clipped(reach, path(leg, fill=LEG_CREAM)), dabs, colour=dark(LEG_CREAM, 0.16), width=2),
                        drop=2, blur=1.5)

    rows = range(216, 660, 43)
    left = zip((422, 423, 422, 421, 422, 425, 430, 439, 447, 453, 455), rows)
    right = zip((538, 536, 536, 538, 539, 541, 542, 543, 542, 541, 540), rows)
    return [coat(LEGS[0], list(left)), coat(LEGS[1], list(right)),
            [sparkle(x, y, 20) for x, y in ((404, 280), (412, 456), (456, 590), (560, 236), (562, 412), (534, 544))]]


backdrop("LegSpa_3_1.png", room(), armchair(), bride())
cut("LegSpa_3_6.png", (485, 364), 250, 540, hair())
cut("LegSpa_3_5.png", (499, 408), 304, 670, cream())
