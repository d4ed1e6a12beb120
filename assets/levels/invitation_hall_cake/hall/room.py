"""The hall itself: walls, floors and stages, drawn as they show in the 1280 x 768 window."""

from kit import ui
from kit.motifs import HEART, blossom, heart, pearl, sparkle, star
from kit.palette import BLUSH, CREAM, GOLD, INK, LEAF, LILAC, MINT, PEACH, ROSE, SKY, WHITE, WOOD, dark, light
from kit.svg import (at, blurred, circle, clipped, ellipse, glow, line, linear, mirrored, path, pattern,
                     polygon, rect, shadowed, soft)

MIDDLE = 640
CEILING_Y, FLOOR_Y = 62, 416  # where the back wall meets them
HORIZON_Y = 150
WINDOW_X = 200  # and its mirror image
RUBY = "#d9486f"


# --- Walls ---------------------------------------------------------------------------------------------

# Openings 120 wide and 190 high, standing on the origin.
ROUND = "M-60 0V-130A60 60 0 0 1 60-130V0Z"
POINTED = "M-60 0V-110Q-60-165 0-195Q60-165 60-110V0Z"
ONION = "M-60 0V-105C-78-160-20-165 0-198C20-165 78-160 60-105V0Z"
TREFOIL = "M-60 0V-125A30 30 0 0 1-34-158A34 34 0 0 1 34-158A30 30 0 0 1 60-125V0Z"
SHOULDERED = "M-60 0V-160Q-34-160-34-186H34Q34-160 60-160V0Z"

DAY = (SKY, light(SKY, 0.85))
SUNSET = (LILAC, BLUSH, "#ffe3a0")
NIGHT = ("#45479a", "#9a86d8")

# Colour, wallpaper, the shape of the windows and the sky in them.
WALLS = [
    ("#fbd5d8", ui.heart_wallpaper(WHITE, 48), ROUND, DAY),
    ("#bfe8d8", pattern(34, 34, line("M0 0H34M0 0V34", WHITE, 4), turn=45), POINTED, DAY),
    ("#ffdf9e", pattern(40, 40, line("M0 20A20 20 0 0 0 40 20M-20 0A20 20 0 0 0 20 0A20 20 0 0 0 60 0", WHITE, 2.5)),
     ONION, SUNSET),
    ("#b9a5e6", pattern(56, 56, sparkle(14, 14, 20), sparkle(42, 42, 11)), TREFOIL, NIGHT),
    ("#bfe0f7", pattern(36, 36, rect(0, 0, 14, 36, fill=WHITE), circle(25, 18, 2.5, fill=WHITE)), SHOULDERED, SUNSET),
]


def window(shape, sky):
    lights = ([circle(-22, -140, 15, fill="#fff3c4"),
               [sparkle(x, y, 11) for x, y in ((25, -150), (35, -95), (-30, -80))]]
              if sky is NIGHT else
              [ellipse(x, y, 22, 9, fill=WHITE, opacity=0.85) for x, y in ((-24, -132), (-10, -140), (30, -96))])
    garden = [circle(x, y, radius, fill=light(LEAF, pale), opacity=0.55 if sky is NIGHT else 1)
              for x, y, radius, pale in ((40, -10, 48, 0.5), (-45, -8, 42, 0.35), (0, 20, 46, 0.2))]
    return [shadowed(path(shape, fill=CREAM, stroke=CREAM, stroke_width=16, stroke_linejoin="round"), opacity=0.22),
            clipped(path(shape), rect(-80, -200, 160, 200, fill=linear(*sky)), lights, garden,
                    line("M0-200V0M-70-60H70M-70-118H70", CREAM, 4)),
            path(shape, fill="none", stroke=GOLD, stroke_width=3), rect(-76, 2, 152, 10, 4, **soft(CREAM, 1.5))]


def column(x):
    marble = linear(dark(CREAM, 0.08), WHITE, CREAM, dark(CREAM, 0.12), end=(1, 0))
    return at(x, 0, shadowed(rect(-17, 80, 34, 320, fill=marble), blur=5, opacity=0.3),
              [line(f"M{flute} 108V380", dark(CREAM, 0.1), 1.6) for flute in (-9, 0, 9)],
              rect(-24, 76, 48, 20, 4, **soft(GOLD, 1.5)),
              [[circle(side, 93, 8, **soft(GOLD, 1.5)), circle(side, 93, 2.5, fill=dark(GOLD))] for side in (-22, 22)],
              rect(-21, 386, 42, 9, 4, **soft(GOLD, 1.5)), rect(-25, 394, 50, 24, 2, **soft(CREAM, 1.5)))


def ceiling(colour):
    beams = [line(f"M{x} {CEILING_Y}L{MIDDLE + (x - MIDDLE) * 1.45} 0", light(colour, 0.7), 7)
             for x in range(0, 1281, 128)]
    return [rect(0, 0, 1280, CEILING_Y, fill=linear(dark(colour, 0.14), colour)), beams,
            line("M0 26H1280", light(colour, 0.7), 6),
            shadowed(rect(-5, CEILING_Y - 4, 1290, 20, **soft(CREAM, 1.5)), drop=5, blur=4, opacity=0.22),
            line(f"M0 {CEILING_Y + 6}H1280", GOLD, 6, stroke_dasharray="1 12")]


def wall(number):
    colour, paper, shape, sky = WALLS[number]
    panelling = [rect(0, 346, 1280, 72, fill=linear(light(colour, 0.75), light(colour, 0.45))),
                 [rect(x + 8, 362, 64, 36, 4, fill="none", stroke=dark(colour, 0.1), stroke_width=2)
                  for x in range(0, 1280, 80)],
                 rect(-5, 342, 1290, 8, **soft(GOLD, 1)), rect(-5, 407, 1290, 11, **soft(CREAM, 1))]
    alcove = at(MIDDLE, 418, path(shape, fill=linear(dark(colour, 0.14), colour), stroke=CREAM, stroke_width=6),
                path(shape, fill="none", stroke=GOLD, stroke_width=1.5), scale=(2.9, 1.62))
    return [rect(0, 0, 1280, 418, fill=linear(dark(colour, 0.05), light(colour, 0.25))),
            rect(0, 0, 1280, 346, fill=paper, opacity=0.45), panelling, alcove, glow(MIDDLE, 290, 170, 150, WHITE, 0.6),
            ceiling(colour), mirrored(MIDDLE, at(WINDOW_X, 322, window(shape, sky)), column(48), column(352))]


# --- Floors --------------------------------------------------------------------------------------------

def ground(across, near):
    """The window point of a place on the floor, in tiles: across from the middle, and nearer than the wall."""
    size = 1 / (1 - near * 0.062)
    return MIDDLE + across * 70 * size, HORIZON_Y + (FLOOR_Y - HORIZON_Y) * size


def patch(corners, **style):
    return polygon([ground(*corner) for corner in corners], **style)


def slab(across, near, width=1, depth=1, **style):
    return patch(((across, near), (across + width, near), (across + width, near + depth), (across, near + depth)),
                 **style)


def diamond(across, near, radius, **style):
    return patch(((across - radius, near), (across, near - radius), (across + radius, near), (across, near + radius)),
                 **style)


def inlay(across, near, drawing):
    x, y = ground(across, near)
    size = ground(1, near)[0] - MIDDLE
    return at(x, y, drawing, scale=(size / 100, size * size / 29000))


TILES = [(across, near) for near in range(10) for across in range(-10, 10)]


def chequers():
    return [slab(a, n, fill="#f6c9cf" if (a + n) % 2 else "#fff6ee", stroke="#ecc3bd") for a, n in TILES]


def boards():
    return [slab(a / 2, n - a % 3, 0.5, 3, fill=light(WOOD, 0.2 + (a * 7 + n * 5) % 4 * 0.07), stroke=dark(WOOD, 0.05))
            for a in range(-20, 20) for n in range(0, 12, 3) if n - a % 3 < 10]


def marble():
    return [[slab(a, n, fill="#eef6fd", stroke="#b5d3ec", stroke_width=1.5) for a, n in TILES],
            [diamond(a, n, 0.26, fill="#6fb0e2", stroke=GOLD, stroke_width=1.5) for a, n in TILES]]


def carpet():
    return [slab(-10, 0, 20, 10, fill="#c9b0ec"),
            [inlay(a + n % 2 / 2, n + 0.5, blossom(0, 0, 56, "#e6d8fa", light(GOLD))) for a, n in TILES],
            slab(-1.6, 0, 3.2, 10, fill=linear(dark(RUBY, 0.1), RUBY)),
            [slab(edge, 0, 0.08, 10, fill=GOLD) for edge in (-1.48, 1.4)]]


def mosaic():
    return [slab(-10, 0, 20, 10, fill="#fffaea"),
            [diamond(a, n + 0.5, 0.5, fill=light(MINT, 0.35), stroke=light(GOLD, 0.2), stroke_width=2)
             for a, n in TILES], [inlay(a, n + 0.5, path(HEART, fill=WHITE, transform="scale(.34)")) for a, n in TILES]]


FLOORS = [chequers, boards, marble, carpet, mosaic]


def floor(number):
    return [rect(0, FLOOR_Y - 4, 1280, 360, fill=CREAM), FLOORS[number](),
            rect(0, FLOOR_Y - 4, 1280, 360,
                 fill=linear((0, INK, 0.26), (0.2, INK, 0.04), (0.7, INK, 0), (1, INK, 0.1))),
            mirrored(MIDDLE, blurred(9, polygon(((140, 440), (260, 440), (210, 640), (10, 640)), fill=WHITE,
                                                opacity=0.25))), glow(MIDDLE, 610, 380, 120, WHITE, 0.3)]


# --- Stages: drawn about the middle of the hall --------------------------------------------------------

def bowed(half, front, bulge, x):
    """The y of a stage's front edge, which bulges towards the middle."""
    return front + bulge * (1 - (x / half) ** 2)


def platform(half, front, bulge, height, top, side, trim=None, spacing=40):
    edge = f"M{-half} {front}Q0 {front + 2 * bulge} {half} {front}"
    riser = f"{edge}v{height}Q0 {front + height + 2 * bulge} {-half} {front + height}Z"
    count = round(2 * half / spacing)
    places = [-half + 2 * half * (index + 0.5) / count for index in range(count)]
    return [blurred(4, at(0, 6, path(riser, fill=INK, opacity=0.35))), path(riser, **soft(side, 1.5)),
            path(f"{edge}L{half * 0.87} {FLOOR_Y}H{-half * 0.87}Z", fill=linear(dark(top, 0.12), top, light(top, 0.3)),
                 stroke=dark(top, 0.2), stroke_width=1.5),
            trim and [at(x, bowed(half, front, bulge, x), trim) for x in places], line(edge, GOLD, 3.5)]


def stairs(top, colour, count=3):
    return [[rect(-78 - 9 * step, top + 13 * step, 156 + 18 * step, 14, 2, **soft(CREAM, 1.2)),
             rect(-52 - 6 * step, top + 13 * step, 104 + 12 * step, 14,
                  fill=linear(light(colour, 0.3), dark(colour, 0.1)))]
            for step in range(count)]


def carpeted_stage():
    panel = rect(-19, 8, 38, 19, 3, fill="none", stroke=GOLD, stroke_width=2)
    return [platform(290, 462, 0, 34, RUBY, CREAM, panel, 50), stairs(462, RUBY)]


def round_stage():
    return [platform(305, 462, 34, 17, "#fff1f0", ROSE, pearl(0, 9, 8), 18),
            platform(262, 442, 28, 17, "#fff1f0", ROSE, pearl(0, 9, 8), 18)]


def skirted_stage():
    swag = [path("M-29 0Q0 46 29 0Z", **soft(WHITE, 1.2)), line("M-19 3Q0 24 19 3", dark(WHITE, 0.12), 1.3),
            heart(0, 24, 13)]
    return platform(290, 456, 14, 38, light(LILAC, 0.6), LILAC, swag, 58)


def show_stage():
    lamp = [glow(0, 18, 17, 17, "#fff3b0", 0.9), star(0, 18, 19)]
    return [platform(290, 464, -6, 36, "#bfe0f7", "#5a6cc4", lamp, 36), stairs(458, SKY)]


def garden_stage():
    bush = [circle(0, 24, 17, **soft(LEAF, 1.2)), blossom(-6, 19, 17), blossom(8, 28, 14, BLUSH)]
    return [platform(290, 454, 22, 32, light(WOOD, 0.45), WOOD, bush, 29), stairs(476, PEACH)]


STAGES = [carpeted_stage, round_stage, skirted_stage, show_stage, garden_stage]


def stage(number):
    return at(MIDDLE, 0, STAGES[number]())
