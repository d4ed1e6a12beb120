"""Level 10, steps 3, 4, 6 and 7: the bride's shins on the massage couch, seen from above."""

import random

from kit import spa
from kit.couple import CHEEK, HAIR, SKIN_LIGHT, SKIN_LINE, SKIN_SHADE, taper
from kit.motifs import sparkle
from kit.palette import BLUSH, LILAC, MINT, ROSE, SKY, WHITE, dark, light
from kit.svg import at, blurred, glow, line, path, shadowed

from . import rooms
from .bride import blanket, cast_shadow, skin, toes
from .sheet import backdrop, cut
from .tools import LEG_CREAM

MIDDLE = 480

# One leg and its foot, with the knee on the origin and the little toe to the left.
LEG = ("M36 488C40 460 29 420 28 394C31 380 26 372 26 360C27 310 44 250 50 190C55 140 48 100 44 66"
       "C42 44 48 24 49 0C50-40 56-80 56-130H-62C-60-80-48-40-46 0C-45 24-44 40-48 66C-56 110-60 150-54 200"
       "C-48 260-28 320-25 362C-25 374-29 380-27 392C-27 416-42 444-42 472")
# What the cream covers of it. It reaches all the game's probes.
COAT = ("M-44-52C-30-66 30-66 47-54C47-30 46-16 46 0C45 24 40 44 42 66C46 100 52 140 47 190C42 250 30 310 28 360"
        "C28 380 30 392 24 402C10 410-14 410-24 400C-27 390-24 380-25 362C-29 320-48 260-53 200"
        "C-58 150-54 110-46 66C-42 40-43 24-44 0Z")
HEM = "M250 112C300 106 326 134 364 146C420 164 460 154 478 152C500 156 546 162 596 144C634 132 660 106 710 112"


def left_leg(*body):
    return at(423, 250, body, turn=-4.6)


def right_leg(*body):
    return at(532, 250, body, turn=-1.8, scale=(-1, 1))


def both_legs(*body):
    return [left_leg(body), right_leg(body)]


def room():
    return [rooms.decking(), rooms.lily_pond(40, 460, 146, 136), rooms.couch(MIDDLE, 440, -120, 900, light(SKY, 0.2)),
            rooms.pillow(490, 668, 150, 66, light(MINT, 0.1)), rooms.tray(880, 440, 226, 150),
            rooms.fronds(1180, 810, 260, -50), rooms.fronds(1170, -20, 240, -130), spa.towel_rolls(110, 230, 160),
            spa.candle(-40, 262, 96, BLUSH), spa.stones(150, 740, 110), spa.candle(50, 752, 92),
            spa.bottle(826, 210, 124, MINT, pump=True), spa.bottle(896, 228, 98, ROSE), spa.candle(976, 236, 96),
            spa.frangipani(1046, 456, 52), spa.lotus(830, 730, 120),
            rooms.strewn(((312, 300), (330, 384), (306, 456), (630, 500), (640, 262), (622, 350), (-70, 700),
                          (200, 60), (760, 70)), 30)]


def leg():
    modelling = [glow(0, 0, 44, 48, CHEEK, 0.2), glow(0, -8, 26, 26, SKIN_LIGHT, 1),
                 glow(0, -100, 90, 36, SKIN_LINE, 0.5), glow(0, 440, 24, 40, SKIN_LIGHT, 1),
                 blurred(7, taper("M0 50C-4 150-2 260 0 370", 30, SKIN_LIGHT, 0.35)),
                 blurred(1.5, taper("M-20 26C-10 38 10 38 20 26", 3.5, SKIN_SHADE))]
    return [skin(LEG, modelling, shade=17), at(-2, 484, toes())]


def bride():
    folds = ("M350 130C344 80 330 30 312-20", "M610 130C616 80 630 30 648-20", "M478 146C482 100 478 50 480 0",
             "M300 104C296 70 286 30 272-10", "M660 104C664 70 674 30 688-10")
    return [cast_shadow(both_legs(path(LEG))), both_legs(leg()), blanket(HEM, "L716-30H244Z", folds),
            spa.frangipani(606, 122, 70)]


def hair():
    chance = random.Random(1)

    def row(y):
        half = 34 - max(0, y - 190) * 0.13
        return [at(half * (share + chance.uniform(-0.2, 0.2)), y + chance.uniform(-9, 9),
                   taper("M0-7C3-3 3 2 0 7", 1.6, light(HAIR, 0.38)), turn=chance.uniform(-20, 20))
                for share in ((-0.9, 0, 0.9) if y % 2 else (-0.5, 0.5))]

    return both_legs([row(y) for y in range(-30, 370, 33)])


def cream():
    """Whipped and smoothed on, soft at the edges, with bubbles here and there."""
    chance = random.Random(4)

    def swirl(y):
        half = 40 - max(0, y - 190) * 0.14
        curve = f"M{-half:.0f} -8C{-half / 2:.0f} 16 {half / 2:.0f} 14 {half:.0f} -14"
        return at(chance.uniform(-7, 5), y, blurred(2, at(0, 5, taper(curve, 10, dark(LEG_CREAM, 0.06), opacity=0.7))),
                  blurred(2.5, taper(curve, 14, WHITE, 0.35)), turn=chance.uniform(-40, 30))

    def coat():
        rim = [(side * (max(28, 38 - abs(y - 160) * 0.09) - max(0, y - 240) * 0.13) + chance.uniform(-3, 3),
                y + chance.uniform(-12, 12))
               for y in range(-44, 400, 36) for side in (-1, 1)]
        return [line(COAT, LEG_CREAM, 13), spa.foam(rim, 56, LEG_CREAM, LILAC, seed=chance.randrange(99)),
                blurred(4, at(0, 0, path(COAT, fill=LEG_CREAM), scale=(0.86, 0.98))),
                blurred(10, taper("M0-80C-4 100-2 260 0 430", 66, light(LEG_CREAM, 0.75), 0.4)),
                [swirl(y + chance.uniform(-16, 16)) for y in range(-10, 380, 72)]]

    bubbles = ((398, 290, 20), (448, 400, 28), (380, 226, 18), (590, 430, 24), (432, 520, 14), (556, 330, 20),
               (516, 450, 14), (548, 570, 16))
    return [shadowed(left_leg(coat()), right_leg(coat()), drop=2, blur=1.5, opacity=0.2),
            [spa.bubble(*bubble, LILAC) for bubble in bubbles],
            [sparkle(x, y, 22) for x, y in ((396, 380), (462, 580), (564, 236), (560, 440))]]


backdrop("LegSpa_3_1.png", room(), bride())
cut("LegSpa_3_6.png", (485, 364), 250, 540, hair())
cut("LegSpa_3_5.png", (499, 408), 304, 670, cream())
