"""Level 10, steps 1 and 2: the bride in a wicker chair with her feet in the basin, its water, and the rose petals."""

from kit import couple, spa
from kit.couple import CHEEK, SKIN_LIGHT, taper
from kit.motifs import blossom, bow, heart, leaf, rose, sparkle
from kit.palette import BLUSH, CREAM, GOLD, LILAC, MINT, ROSE, SKY, WHITE, WOOD, dark, light
from kit.svg import (around, at, blurred, circle, clipped, contact_shadow, ellipse, glow, line, linear, masked,
                     mirrored, path, picture, radial, rect, shadowed, soft)

from . import rooms
from .bride import FOLD, TOWEL, fluffy_edge, skin, toes
from .sheet import backdrop, cut

TUB = (446, 502)
PETAL = "#f4507f"
# Where each knee is, and how far the shin swings out from hanging straight down. The far leg comes first.
KNEES = ((204, 452, -45), (164, 476, -46))
WATERLINE = 166  # down the shin


def oval(across, up, drop=0):
    """The basin's outline, a little fuller than an ellipse."""
    x, y, wide, tall = TUB[0], TUB[1] + drop, across * 0.6, up * 0.6
    return (f"M{x - across} {y}c0 {-tall} {across - wide} {-up} {across} {-up}s{across} {up - tall} {across} {up}"
            f"s{wide - across} {up} {-across} {up}s{-across} {tall - up} {-across} {-up}Z")


OPENING = oval(250, 206)


def room():
    return [rooms.wall(light(LILAC, 0.15), 270, 76), rooms.floor(270),
            rooms.window(900, 180, 200, 152, light(MINT, 0.3)),
            rooms.shelf(500, 140, 300, spa.bottle(-108, 0, 100, MINT, pump=True), spa.bottle(-52, 0, 82, ROSE),
                        spa.folded_towels(42, 0, 100), spa.candle(122, 0, 70)),
            rooms.lantern(278, 56, 74), rooms.lantern(704, 50, 60, light(MINT, 0.3)),
            rooms.rug(340, 610, 470, 180, light(MINT, 0.1)), spa.potted_palm(1090, 370, 290),
            spa.towel_rolls(1092, 500, 112), spa.candle(-92, 756, 84, BLUSH), spa.candle(1104, 750, 100),
            spa.lotus(900, 746, 110), wicker_chair(),
            rooms.strewn(((170, 724), (40, 746), (800, 730), (1000, 690), (770, 380)), 28)]


def wicker_chair():
    weave = [at(0, 0, ellipse(84, 0, 62, 17, fill="none", stroke=rooms.PALE_WOOD, stroke_width=4), turn=angle)
             for *_, angle in around(22, 1)]
    base = "M-112 180H118C96 250 100 300 122 350Q0 392-116 350C-94 300-90 250-112 180Z"
    lattice = "".join(f"M{x} 180l90 210M{x + 90} 180l-90 210" for x in range(-200, 140, 24))
    return at(52, 324, contact_shadow(6, 358, 170, 44),
              at(-6, 0, shadowed(ellipse(0, 0, 160, 160, **soft(rooms.PALE_WOOD)), drop=6, blur=5),
                 circle(0, 0, 145, fill=CREAM), weave,
                 circle(0, 0, 152, fill="none", stroke=WOOD, stroke_width=13, stroke_dasharray="2 8", opacity=0.6),
                 scale=(0.92, 1.12)),
              path(base, **spa.round_sided(rooms.PALE_WOOD)),
              clipped(path(base), line(lattice, WOOD, 2.5, opacity=0.6)),
              line("M-116 350Q0 392 122 350", WOOD, 12), line("M-116 348Q0 390 122 348", rooms.PALE_WOOD, 7),
              shadowed(rect(-132, 130, 268, 84, 40, **soft(light(MINT, 0.1))), drop=6, blur=4),
              line("M-124 180Q0 212 128 180", WHITE, 2.5, stroke_dasharray="8 7"))


def tub():
    """A china basin with a gilt rim and a garland painted round its side."""
    garland = [[leaf(x, y, 22, 100), leaf(x, y, 22, -100), blossom(x, y, 20)]
               for dx, dy, _ in around(26, 1) if dy > 0.4 for x, y in [(TUB[0] + dx * 272, TUB[1] + 24 + dy * 220)]]
    return [contact_shadow(456, 650, 300, 112), path(oval(256, 212, 46), **spa.round_sided(light(ROSE, 0.2), 3)),
            garland, path(oval(268, 222), fill=linear(WHITE, CREAM, WHITE), stroke=dark(GOLD, 0.08), stroke_width=4),
            path(OPENING, fill=linear("#efc3d3", "#fdeef3", WHITE)),
            clipped(path(OPENING),
                    blurred(4, path(oval(206, 156, 44), fill=radial(WHITE, WHITE, "#fdeef3"), stroke="#ecc4d4",
                                    stroke_width=7)),
                    blurred(3, taper("M520 330C600 346 660 400 676 470", 16, WHITE, opacity=0.8)),
                    at(520, 540, [[leaf(dx, dy, 34, angle + 130), rose(dx, dy, 30, BLUSH)]
                                  for dx, dy, angle in around(9, 84)], rose(0, 0, 60), scale=(1, 0.76), opacity=0.55)),
            line(OPENING, dark(GOLD, 0.05), 3)]


def water():
    glints = "M330 400q22-12 44 0t44 0M400 640q26-14 52 0t52 0M550 510q22-12 44 0t44 0M520 384q18-10 36 0t36 0"
    return clipped(path(OPENING), path(oval(248, 204, 8), fill=linear("#62c2ec", "#8fdff2", "#b2efee"), opacity=0.8,
                                       stroke=WHITE, stroke_width=4),
                   glow(500, 470, 150, 90, WHITE, 0.35), line(glints, WHITE, 4, opacity=0.65),
                   [spa.bubble(x, y, size) for x, y, size in ((350, 664, 20), (590, 640, 24), (668, 500, 18),
                                                              (376, 340, 16), (450, 520, 22))],
                   sparkle(570, 450, 26), sparkle(580, 596, 22))


def on_each_shin(*body):
    return [at(x, y, body, turn=turn, scale=0.94) for x, y, turn in KNEES]


def shin():
    """Hanging from the knee at the origin, with the foot stretched forwards."""
    outline = ("M50 243C40 218 18 196 17 172C20 120 31 50 31-4C30-44-32-44-32-6C-32 20-36 36-37 60"
               "C-38 100-20 140-17 172C-17 188-26 194-24 206C-21 220-4 232 8 262")
    return [skin(outline, glow(4, -6, 28, 28, CHEEK, 0.2), glow(4, 70, 16, 90, SKIN_LIGHT, 1), shade=11),
            at(32, 255, toes(), scale=0.62, turn=-36)]


def legs(wet=False):
    """Her shins. Under water they fade into its colour."""
    depth = linear((0, WHITE), (1, "#d0d0d0"), start=(0, WATERLINE - 2), end=(0, WATERLINE + 6), absolute=True)
    return on_each_shin(masked(rect(-80, -60, 200, 380, fill=depth), shin()) if wet else shin())


def robe():
    """Her top half with its short sleeves, in the couple's coordinates."""
    body = ("M-36 140L0 204L36 140C60 148 86 154 98 182C108 208 120 236 130 258L76 282L68 262C66 300 60 330 60 372H-60"
            "C-60 330-66 300-68 270L-64 290L-120 280C-116 244-110 208-98 182C-86 154-60 148-36 140Z")
    return [couple.neck(), spa.towelling(body, TOWEL),
            mirrored(0, taper("M62 206C64 230 66 250 68 280", 4, FOLD, 0.8)),
            fluffy_edge("M-36 144Q-26 190 10 226", 24), fluffy_edge("M36 144Q28 220-24 336", 24),
            fluffy_edge("M-116 282L-68 290", 20), fluffy_edge("M78 282L126 260", 20)]


def arm(shoulder, elbow, wrist):
    return [couple.bare_arm(shoulder, elbow, wrist),
            at(*wrist, at(-8, 0, couple.hand("open")), turn=couple.heading(elbow, wrist))]


def bride():
    """All of her but the shins. She leans a little towards the water."""
    lap = ("M16 396C0 420-16 460 2 490C22 516 90 512 138 520C156 486 192 456 230 446C222 420 196 412 170 408"
           "C146 404 122 402 106 394Z")
    creases = [glow(140, 440, 70, 30, WHITE, 0.45), taper("M70 440C110 436 150 444 180 458", 5, FOLD, opacity=0.7),
               taper("M6 476C40 498 90 494 132 500", 6, FOLD, opacity=0.6)]

    def upper(*parts):
        return at(62, 400, at(0, -364, parts), scale=0.72, turn=5)

    def head(*parts):
        return at(0, 110, at(0, -100, parts), scale=1.08, turn=3)

    near, far = ((-88, 220), (-90, 330), (10, 416)), ((90, 220), (122, 306), (166, 372))
    belt = [path("M-62 342Q0 356 62 342L64 368Q0 384-64 368Z", **soft(WHITE, 2)), bow(22, 362, 66, ROSE)]
    return [upper(head(couple.hair_back())), spa.towelling(lap, TOWEL), creases,
            fluffy_edge("M136 518C154 484 190 454 228 444", 18),
            upper(arm(*far), arm(*near), robe(), belt, clipped(rect(-140, 303, 260, 200), arm(*near)),
                  head(couple.face(), couple.features("happy", gaze=(4, 3)), couple.hair_front()))]


def ripples():
    rings = [line("M-22-3C-40 16 40 16 22-3", WHITE, 3.5), line("M-36-6C-62 30 62 30 36-6", WHITE, 2.5, opacity=0.6)]
    return on_each_shin(at(-2, WATERLINE, rings, turn=28))


def plate():
    """On its own sheet, 344 x 344."""
    return at(174, 170, shadowed([circle(x, y, 24, **soft(GOLD, 2)) for x, y, _ in around(24, 130)], drop=7, blur=4),
              [circle(x, y, 20, fill=WHITE) for x, y, _ in around(24, 129)], circle(0, 0, 136, fill=WHITE),
              [heart(x, y, 11, MINT, angle + 90) for x, y, angle in around(24, 136)],
              circle(0, 0, 122, fill=radial(WHITE, light(MINT, 0.75), light(MINT, 0.45), centre=(0.5, 0.56),
                                            radius=0.6),
                     stroke=GOLD, stroke_width=2.5))


backdrop("LegSpa_1_1.png", room())
cut("LegSpa_1_2.png", (435, 288), 664, 570, tub())
cut("LegSpa_1_10.png", (434, 288), 530, 456, water())
cut("LegSpa_1_5.png", (467, 424), 720, 690, legs())
cut("LegSpa_1_3.png", (467, 424), 720, 690, legs(wet=True))
cut("LegSpa_1_4.png", (467, 424), 1060, 688, bride())
cut("LegSpa_1_9.png", (466, 460), 560, 620, ripples())
cut("LegSpa_1_7.png", (455, 247), 440, 340, ellipse(455, 521, 220, 170, fill=SKY))
picture("LegSpa_1_6.png", 344, 344, plate())
picture("RosePlate.png", 76, 68, shadowed(spa.petal(38, 33, 66, PETAL, -12), drop=2, blur=1.2))
picture("RoseTub.png", 84, 64, ellipse(42, 36, 31, 18, fill="none", stroke=WHITE, stroke_width=2.5, opacity=0.7),
        at(42, 31, spa.petal(0, 0, 50, PETAL, 35), scale=(1, 0.85)))
