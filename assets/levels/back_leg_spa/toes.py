"""Level 10, step 5: the bride's feet on a cushion, seen from above, and her ten nails."""

from kit import spa
from kit.couple import CHEEK, SKIN, SKIN_LIGHT, SKIN_LINE, SKIN_SHADE, taper
from kit.motifs import blossom, heart, pearl
from kit.palette import BLUSH, GOLD, LILAC, MINT, WHITE, light
from kit.svg import at, blurred, circle, clipped, glow, line, linear, mirrored, path, shadowed, soft

from . import rooms
from .bride import blanket, cast_shadow, skin
from .sheet import HEIGHT, backdrop, cut
from .tools import POLISH

MIDDLE = 503
CUSHION = light(MINT, 0.25)

# From the big toe outwards: the game's places for the left and right nail, then the nail's half width, half
# length and slant. Each nail is large enough to cover its probes.
NAILS = (((414, 206), (592, 207), 33, 38, 0), ((351, 211), (654, 210), 18, 21, 4), ((309, 233), (696, 234), 17, 22, 9),
         ((274, 260), (731, 261), 15, 18, 13), ((240, 306), (766, 305), 14, 16, 16))

FOOT = ("M453 540C458 490 474 444 458 370C448 326 452 280 458 240C466 214 458 196 456 176C454 130 466 80 474 20H316"
        "C326 80 340 130 338 180C337 200 326 214 330 236C318 290 256 334 234 402C228 426 224 440 221 452L300 492")


def room():
    tassels = [at(x, y, path("M0 0L-13 44Q0 50 13 44Z", **soft(GOLD, 2)), circle(0, 4, 9, **soft(GOLD, 2)), turn=turn)
               for x, y, turn in ((170, 672, 40), (836, 672, -40))]
    cushion = "M196 170Q503 140 810 170C846 320 856 540 836 672Q503 730 170 672C150 540 160 320 196 170Z"
    return [rooms.decking(), rooms.rug(503, 420, 470, 330, light(LILAC, 0.3)), tassels,
            shadowed(spa.towelling(cushion, CUSHION, 3), drop=12, blur=9),
            line("M214 194Q503 166 792 194C824 330 832 530 814 652Q503 704 192 652C174 530 182 330 214 194Z", WHITE, 3,
                 stroke_dasharray="10 9"),
            rooms.fronds(-170, 400, 230, 70), rooms.fronds(1180, -30, 240, -130), spa.towel_rolls(110, 170, 150),
            spa.stones(-40, 600, 120), spa.candle(58, 700, 120, BLUSH), spa.candle(-50, 736, 90),
            [spa.bottle(x, y, 100, colour) for x, y, colour in ((860, 150, LILAC), (926, 186, MINT))],
            spa.lotus(1050, 700, 140), spa.candle(1090, 540, 104),
            rooms.strewn(((503, 650), (420, 668), (590, 664), (930, 690), (100, 420), (880, 610)))]


def toe(place, half_width, half_length, slant):
    half, tip = half_width + 7.5, half_length + 10
    sides = (f"M{-half + 3} -84C{-half + 4} -50 {-half - 1} -24 {-half} 0"
             f"C{-half} {tip * 1.33} {half} {tip * 1.33} {half} 0C{half + 1} -24 {half - 4} -50 {half - 3} -84")

    def fading(colour):
        return linear((0, colour, 0), (1, colour), start=(0, -84), end=(0, -56), absolute=True)

    return at(place[0], HEIGHT - place[1], path(sides, fill=fading(SKIN)),
              clipped(path(sides), blurred(3, line(sides, fading(SKIN_SHADE), 9)), glow(0, tip, half, 22, CHEEK, 0.3)),
              line(sides, fading(SKIN_LINE), 2.2),
              taper(f"M{-half / 2} {-tip - 6}C-4 {-tip - 10} 4 {-tip - 10} {half / 2} {-tip - 6}", 2.4, SKIN_SHADE),
              turn=slant)


def feet():
    anklet = [pearl(339 + 116 * step / 10, 176 + 20 * (1 - (step / 5 - 1) ** 2), 13) for step in range(11)]
    modelling = [glow(376, 370, 70, 110, SKIN_LIGHT, 1), glow(396, 150, 30, 110, SKIN_LIGHT, 0.9),
                 glow(396, 76, 110, 30, SKIN_LINE, 0.5), glow(462, 330, 30, 70, SKIN_SHADE, 0.8),
                 blurred(2, taper("M444 204C436 218 436 236 444 250", 5, SKIN_SHADE),
                         taper("M346 208C354 222 352 238 342 252", 5, SKIN_SHADE))]
    foot = [skin(FOOT, modelling, shade=26), [toe(left, *shape) for left, _, *shape in NAILS[::-1]]]
    folds = ("M320 50C316 30 310 10 304-20", "M686 50C690 30 696 10 702-20", "M503 60C505 40 503 10 503-20")
    return [cast_shadow(mirrored(MIDDLE, foot)), mirrored(MIDDLE, foot), anklet, heart(397, 214, 24),
            blanket("M270 40C330 76 440 74 503 64C566 74 676 76 736 40", "L724-30H282Z", folds)]


def nail(half_width, half_length, colour):
    x, y = half_width, half_length
    return [path(f"M{-x} 0C{-x} {-y * 1.33} {x} {-y * 1.33} {x} 0C{x} {y * 0.8} {x * 0.8} {y} 0 {y}"
                 f"S{-x} {y * 0.8} {-x} 0Z", **soft(colour, 2)),
            line(f"M{-x * 0.6} {y * 0.2}Q{-x * 0.66} {-y * 0.4} {-x * 0.25} {-y * 0.62}", WHITE, x * 0.16,
                 opacity=0.75)]


backdrop("LegSpa_2_1.png", room())
cut("LegSpa_2_5.png", (512, 484), 640, 680, feet())
for number, (left, right, half_width, half_length, slant) in enumerate(NAILS, 1):
    size = (2 * half_width + 10, 2 * half_length + 10)
    ornament = blossom(2, 6, 34) if number == 1 else heart(1, 4, 13, WHITE)
    for side, (x, y), turn in (("L", left, slant), ("R", right, -slant)):
        cut(f"LegSpa_Nail_{side}_{number}.png", (x, y), *size,
            at(x, HEIGHT - y, nail(half_width, half_length, "#fbdcd8"), turn=turn))
        cut(f"LegSpa_Nail_{side}_Color_{number}.png", (x, y), *size,
            at(x, HEIGHT - y, nail(half_width - 1, half_length - 1, POLISH), ornament, turn=turn))
