"""The shoe shop: a lit alcove with a velvet stand, between shelves of shoes and boxes."""

from kit.clipart import clip
from kit.motifs import bow, heart, pearl, posy, sparkle
from kit.palette import BLUSH, CREAM, GOLD, INK, LILAC, MINT, PEACH, ROSE, SKY, WHITE, dark, light, mix
from kit.svg import (at, blurred, clipped, contact_shadow, ellipse, glow, line, linear, mirrored, path, pattern,
                     picture, radial, rect, shadowed, soft)

from . import shapes
from .parts import whole_shoe

MIDDLE = 553  # of the shoe
FLOOR = 600
TEAL = "#9edbd6"
ALCOVE = "M213 600V250C213 90 370 22 553 22C736 22 893 90 893 250V600Z"


def room():
    stripes = pattern(56, 56, rect(0, 0, 28, 56, fill=WHITE, opacity=0.3))
    tiles = [path(f"M{MIDDLE + column * 90 * near} {top}h{90 * near}L{MIDDLE + (column + 1) * 90 * far} {bottom}"
                  f"h{-90 * far}Z", fill=BLUSH, opacity=0.65)
             for row, (top, bottom, near, far) in enumerate(((600, 636, 1, 1.16), (636, 690, 1.16, 1.4),
                                                             (690, 768, 1.4, 1.75)))
             for column in range(-9, 9) if (row + column) % 2]
    return [rect(-160, 0, 1350, FLOOR, fill=linear(BLUSH, light(BLUSH, 0.4))), rect(-160, 0, 1350, FLOOR, fill=stripes),
            rect(-160, 484, 1350, 116, fill=light(BLUSH, 0.7)), rect(-160, 478, 1350, 10, **soft(CREAM, 1.5)),
            [rect(x, 504, 84, 54, 6, fill="none", stroke=BLUSH, stroke_width=3) for x in range(-130, 1190, 104)],
            rect(-160, FLOOR, 1350, 168, fill=linear("#f6dfdc", CREAM)), tiles,
            rect(-160, FLOOR - 26, 1350, 26, fill=WHITE, stroke=dark(BLUSH, 0.1), stroke_width=2),
            rect(-160, FLOOR, 1350, 30, fill=linear((0, INK, 0.16), (1, INK, 0)))]


def curtain():
    cloth = "M200 10H420C380 110 290 190 240 340C252 420 262 520 258 600H200Z"
    folds = "M370 30C330 120 270 200 230 336M310 40C280 140 246 220 222 336M232 350C240 440 244 520 240 600"
    return [shadowed(path(cloth, **soft(light(ROSE, 0.25))), drop=4, blur=8),
            line(folds, dark(ROSE, 0.1), 5, opacity=0.4), at(-9, 0, line(folds, WHITE, 5, opacity=0.35))]


def alcove():
    quilting = pattern(64, 64, line("M0 0H64M0 0V64", WHITE, 3, opacity=0.35), pearl(32, 32, 5), turn=45)
    return [clipped(path(ALCOVE), path(ALCOVE, fill=radial(light(TEAL, 0.55), TEAL, dark(TEAL, 0.14), radius=0.7)),
                    path(ALCOVE, fill=quilting, opacity=0.7), glow(MIDDLE, 340, 330, 280, WHITE, 0.45),
                    mirrored(MIDDLE, curtain()), blurred(10, line(ALCOVE, INK, 22, opacity=0.22))),
            line(ALCOVE[:-1], dark(GOLD, 0.2), 22), line(ALCOVE[:-1], CREAM, 17), line(ALCOVE[:-1], GOLD, 5),
            mirrored(MIDDLE, bow(234, 338, 62, GOLD, 10)), posy(MIDDLE, 28, 130),
            [sparkle(x, y, size, opacity=0.9) for x, y, size in
             ((640, 150, 30), (700, 232, 18), (780, 300, 26), (596, 110, 14), (292, 470, 20), (826, 384, 14))]]


def stand():
    velvet, top = mix(LILAC, ROSE, 0.3), shapes.GROUND - 2
    skirt = f"M243 {top}V640A310 52 0 0 0 863 640V{top}Z"
    sheen = linear(dark(velvet, 0.12), light(velvet, 0.3), velvet, dark(velvet, 0.16), end=(1, 0))
    swags = [(MIDDLE + 310 * across, top + 8 + 46 * (1 - across ** 2) ** 0.5)
             for across in (-0.99, -0.84, -0.55, -0.2, 0.2, 0.55, 0.84, 0.99)]
    return [contact_shadow(MIDDLE, 672, 390, 62), path(skirt, fill=sheen, stroke=dark(velvet, 0.3), stroke_width=2.5),
            line("M245 638A308 52 0 0 0 861 638", GOLD, 8),
            [pearl(x, y, 9) for (x0, y0), (x1, y1) in zip(swags, swags[1:])
             for x, y in shapes.along(((x0, y0), (x0, y0 + 52), (x1, y1 + 52), (x1, y1)), round((x1 - x0) / 14) + 7)],
            ellipse(MIDDLE, top, 312, 46, fill=radial(light(velvet, 0.7), light(velvet, 0.35)), stroke=GOLD,
                    stroke_width=6),
            [heart(x, y + 2, 22, GOLD) for x, y in swags[1:-1]],
            contact_shadow(690, top + 3, 165, 15), contact_shadow(374, top + 3, 70, 11)]


def display_shoe(x, floor, body, *parts, design, facing=1):
    return [contact_shadow(x, floor, 66, 6),
            at(x, floor, at(-MIDDLE, -shapes.GROUND, whole_shoe(*parts, body=body, design=design)),
               scale=(0.21 * facing, 0.21))]


def gift_box(x, floor, width, height, colour):
    top = floor - height
    return [rect(x - width / 2, top, width, height, 3, **soft(colour, 2)),
            rect(x - width / 2 - 4, top, width + 8, 13, 3, **soft(light(colour, 0.3), 2)),
            rect(x - 6, top, 12, height, fill=WHITE, opacity=0.85)]


def shelf(x, y, body, *parts, design, facing=1):
    bracket = line(f"M{x - 56} {y + 12}v26q0-20 22-22", dark(GOLD, 0.12), 4)
    return [glow(x, y - 50, 100, 70), mirrored(x, bracket),
            shadowed(rect(x - 84, y, 168, 12, 5, **soft(CREAM, 2)), drop=6, blur=4),
            display_shoe(x, y, body, *parts, design=shapes.DESIGNS[design], facing=facing)]


def hat_stand(x):
    return [contact_shadow(x, 624, 52, 10), ellipse(x, 618, 34, 8, **soft(GOLD, 2)),
            rect(x - 4, 520, 8, 98, 4, **soft(GOLD, 2)), clip("womans-hat", x, 520, 120)]


# The wall below the shelves stays bare for the arrows of the first screen.
WALL_DISPLAY = [
    shelf(110, 222, SKY, shapes.SOLES[1], shapes.HEELS[3], design=1), shelf(110, 362, GOLD, shapes.SHAPES[2], design=2),
    shelf(996, 222, ROSE, shapes.SHAPES[4], design=4, facing=-1),
    shelf(996, 362, MINT, shapes.SOLES[3], shapes.HEELS[2], design=3, facing=-1), hat_stand(122),
    contact_shadow(990, 626, 90, 12), gift_box(990, 626, 124, 46, LILAC), gift_box(990, 580, 96, 36, PEACH),
    clip("purse", 990, 512, 72),
]
FLOOR_BOXES = [contact_shadow(40, 746, 110, 16), gift_box(40, 746, 140, 46, SKY), gift_box(48, 700, 104, 36, BLUSH),
               bow(48, 658, 56, GOLD), contact_shadow(1040, 742, 100, 14), gift_box(1040, 742, 136, 60, MINT),
               posy(1040, 676, 100)]

# The game stretches the backdrop by 1.3 about the window's centre; this view keeps the shoe's coordinates.
picture("ShoesDesign_Bg_1.png", 1024, 768, room(), WALL_DISPLAY,
        rect(-160, 0, 1350, 768, fill=CREAM, opacity=0.22), alcove(), stand(), FLOOR_BOXES,
        view=(512 - 665.6, 0, 1331.2, 768))
