"""Level 10, steps 1 and 2: the bride on the rim of the tub, its water, and the rose petals."""

from kit import couple, spa
from kit.couple import SKIN, SKIN_LINE, taper
from kit.motifs import heart, pearl, rose, sparkle
from kit.palette import BLUSH, CREAM, GOLD, LILAC, MINT, ROSE, SKY, WHITE, WOOD, dark, light
from kit.svg import (around, at, circle, clipped, contact_shadow, ellipse, glow, group, line, linear, mirrored, path,
                     pattern, picture, radial, rect, shadowed, soft)

from . import rooms
from .bride import FOLD, TOWEL, fluffy_edge, skin
from .sheet import backdrop, cut

TUB = (440, 500)
SEAT = (574, 318)
WATERLINE = 438
PETAL = "#f4507f"


def oval(across, up, drop=0):
    """The tub's outline, a little fuller than an ellipse."""
    x, y, wide, tall = TUB[0], TUB[1] + drop, across * 0.62, up * 0.62
    return (f"M{x - across} {y}c0 {-tall} {across - wide} {-up} {across} {-up}s{across} {up - tall} {across} {up}"
            f"s{wide - across} {up} {-across} {up}s{-across} {tall - up} {-across} {-up}Z")


OPENING = oval(256, 206)


def room():
    return [rooms.wall(light(LILAC, 0.15), 300, 84), rooms.floor(300),
            rooms.window(930, 204, 210, 176, light(MINT, 0.3)),
            rooms.shelf(200, 150, 290, spa.bottle(-104, 0, 92, MINT, pump=True), spa.bottle(-52, 0, 76, ROSE),
                        spa.folded_towels(40, 0, 96), spa.candle(118, 0, 66)),
            rooms.lantern(420, 56, 74), rooms.lantern(718, 60, 60, light(MINT, 0.3)),
            rooms.rug(450, 580, 400, 200, light(MINT, 0.1)), wicker_chair(), spa.potted_palm(-40, 440, 300),
            spa.bamboo(1120, 330, 380, 2), spa.bamboo(1146, 336, 380, -1), spa.stones(1090, 380, 96),
            spa.towel_rolls(-30, 600, 160), spa.candle(-62, 722, 104, BLUSH), spa.candle(10, 746, 80),
            spa.candle(1096, 690, 104), spa.lotus(1040, 730, 96),
            rooms.strewn(((110, 356), (76, 700), (812, 716), (880, 690), (1090, 500), (96, 470)), 28)]


def tub():
    tiles = pattern(34, 34, rect(1.5, 1.5, 31, 31, 6, fill=WHITE, opacity=0.5))
    return [contact_shadow(446, 640, 320, 122), path(oval(276, 216, 40), **spa.round_sided(light(ROSE, 0.3), 3)),
            line(oval(274, 216, 24), GOLD, 5),
            path(oval(286, 232), fill=linear(WHITE, CREAM, "#fde8ee"), stroke=dark(BLUSH, 0.2), stroke_width=3),
            path(OPENING, fill=linear("#d9bfd0", "#f6e6ee")),
            clipped(path(OPENING), path(oval(226, 176, 56), fill=radial(WHITE, "#f3e4ec")),
                    path(oval(226, 176, 56), fill=tiles, stroke="#d9bfd0", stroke_width=2),
                    at(400, 560, [at(0, 0, ellipse(52, 0, 40, 17, fill=BLUSH), turn=angle) for *_,
                                  angle in around(10, 1)],
                       circle(0, 0, 17, **soft(GOLD, 2)), scale=(1, 0.78), opacity=0.7)),
            line(OPENING, dark(GOLD, 0.05), 4),
            [pearl(TUB[0] + dx * (271 + 24 * abs(dx * dy)), TUB[1] + dy * (219 + 20 * abs(dx * dy)), 10)
             for dx, dy, _ in around(48, 1)]]


def water():
    glints = "M240 520q26-14 52 0t52 0M330 392q22-12 44 0t44 0M380 632q26-14 52 0t52 0M560 540q22-12 44 0t44 0" \
             "M400 500q18-10 36 0t36 0"
    return clipped(path(OPENING), path(oval(254, 204, 14), fill=linear("#4fb6e8", "#86dcf0", "#a9ecec"), opacity=0.86,
                                       stroke=WHITE, stroke_width=4),
                   glow(360, 470, 150, 90, WHITE, 0.35), line(glints, WHITE, 4, opacity=0.65),
                   [spa.bubble(x, y, size) for x, y, size in ((222, 480, 22), (240, 566, 16), (350, 664, 20),
                                                              (590, 640, 24), (668, 500, 18), (376, 340, 16))],
                   sparkle(300, 520, 26), sparkle(580, 596, 22))


def legs():
    leg = ("M4 30C2 60 6 90 10 122C11 140 3 156 4 174Q5 186 15 184Q31 190 47 178C53 164 39 144 38 122"
           "C44 96 56 66 52 30Z")
    toes = ((11, 181, 7.5), (23, 184, 5), (32, 183, 4.6), (40, 180, 4.2), (46, 174, 3.8))
    return at(*SEAT, mirrored(0, skin(leg, glow(28, 50, 34, 20, SKIN_LINE, 0.6), shade=9),
                              [[circle(x, y, size, fill=SKIN, stroke=SKIN_LINE, stroke_width=1.5),
                                circle(x, y + 1, size * 0.5, fill=light(BLUSH))] for x, y, size in toes[::-1]]))


def wicker_chair():
    """Its round back stands behind the bride's shoulders."""
    return at(SEAT[0], SEAT[1] - 84, shadowed(ellipse(0, 0, 128, 124, **soft(rooms.PALE_WOOD)), drop=6, blur=5),
              ellipse(0, 0, 112, 108, fill=CREAM),
              [at(0, 0, ellipse(62, 0, 48, 13, fill="none", stroke=rooms.PALE_WOOD, stroke_width=3.5), turn=angle)
               for *_, angle in around(20, 1)],
              ellipse(0, 0, 120, 116, fill="none", stroke=WOOD, stroke_width=13, stroke_dasharray="2 8", opacity=0.6))


def between(top, bottom, *body):
    return clipped(rect(0, top, 1024, bottom - top), body)


def bride():
    top = "M-20-116C-44-112-56-104-56-84C-54-64-44-56-42-30H42C44-56 54-64 56-84C56-104 44-112 20-116Z"
    lap = "M-42-40C-70-30-82-6-76 14C-74 30-70 42-68 54Q0 66 68 54C70 42 74 30 76 14C82-6 70-30 42-40Z"
    knee = [glow(32, 6, 34, 20, WHITE, 0.55), taper("M62 10C62 26 58 42 56 54", 3, FOLD),
            taper("M20 22C20 34 20 46 19 58", 3, FOLD)]
    hand = at(74, -36, couple.hand("open"), turn=132, scale=(0.85, -0.85))
    arm = [at(0, 0, couple.bare_arm((80, -150), (112, -76), (72, -34)), hand, scale=0.62),
           spa.towelling("M34-113C64-114 76-86 82-58L52-48C46-66 34-84 34-113Z", TOWEL, 2),
           fluffy_edge("M54-50L80-58", 13)]
    cushion = [rect(-112, -26, 224, 62, 28, **soft(light(LILAC, 0.2))), line("M-104 10Q0 30 104 10", WHITE, 2.5)]

    def head(*parts):
        return at(0, -192, parts, scale=0.64, turn=-5)

    return [at(*SEAT, contact_shadow(0, 34, 126, 24), cushion), between(0, WATERLINE, legs()),
            at(*SEAT, head(couple.hair_back()), spa.towelling(top, TOWEL, 2),
               path("M-15-140V-114L0-92L15-114V-140Z", fill=SKIN, stroke=SKIN_LINE, stroke_width=1.6),
               fluffy_edge("M-22-114Q-14-96 2-86", 15), fluffy_edge("M22-114Q12-80-22-48", 15),
               spa.towelling(lap, TOWEL, 2), mirrored(0, knee), fluffy_edge("M-65 54Q0 66 65 54", 16),
               rect(-45, -48, 90, 14, 6, **soft(WHITE, 1.6)), rose(0, -41, 24), mirrored(0, arm),
               head(couple.face(), couple.features("happy", gaze=(-3, 3)), couple.hair_front()))]


def ripples():
    return at(SEAT[0], WATERLINE, mirrored(0, line("M8-2Q23 8 39-2", WHITE, 4)),
              line("M-48-10C-84 22 84 22 48-10", WHITE, 3.5, opacity=0.85),
              line("M-66-12C-116 40 116 40 66-12", WHITE, 2.5, opacity=0.55))


def plate():
    """On its own sheet, 344 x 344."""
    return at(174, 170, shadowed([circle(x, y, 24, **soft(GOLD, 2)) for x, y, _ in around(24, 130)], drop=7, blur=4),
              [circle(x, y, 20, fill=WHITE) for x, y, _ in around(24, 129)], circle(0, 0, 136, fill=WHITE),
              [heart(x, y, 11, MINT, angle + 90) for x, y, angle in around(24, 136)],
              circle(0, 0, 122, fill=radial(WHITE, light(MINT, 0.75), light(MINT, 0.45), centre=(0.5, 0.56),
                                            radius=0.6),
                     stroke=GOLD, stroke_width=2.5))


FEET = between(WATERLINE - 1, 768, legs())
backdrop("LegSpa_1_1.png", room())
cut("LegSpa_1_2.png", (435, 288), 664, 570, tub())
cut("LegSpa_1_10.png", (434, 288), 530, 456, water())
cut("LegSpa_1_5.png", (467, 424), 330, 340, FEET)
cut("LegSpa_1_3.png", (467, 424), 330, 340, group(FEET, opacity=0.9))
cut("LegSpa_1_4.png", (467, 424), 470, 688, bride())
cut("LegSpa_1_9.png", (466, 460), 390, 340, ripples())
cut("LegSpa_1_7.png", (455, 247), 440, 340, ellipse(455, 521, 220, 170, fill=SKY))
picture("LegSpa_1_6.png", 344, 344, plate())
picture("RosePlate.png", 76, 68, shadowed(spa.petal(38, 33, 66, PETAL, -12), drop=2, blur=1.2))
picture("RoseTub.png", 84, 64, ellipse(42, 37, 39, 23, fill="none", stroke=WHITE, stroke_width=2.5, opacity=0.7),
        at(42, 31, spa.petal(0, 0, 58, PETAL, 35), scale=(1, 0.85)))
