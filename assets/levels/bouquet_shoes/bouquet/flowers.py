"""The eighteen flowers to choose from, and the greenery around them. A flower is about 112 across."""

import math

from kit.motifs import blossom, leaf, pearl, rose
from kit.palette import BERRY, BLUSH, CORAL, CREAM, GOLD, INK, LEAF, LILAC, PEACH, ROSE, SKY, WHITE, dark, light, mix
from kit.svg import around, at, circle, ellipse, line, linear, path, radial, shadowed, soft

from .sheet import centred

RED, VIOLET, LEMON, BLUE, SAGE = "#f43f5e", "#9a6fe0", "#ffdf5e", "#6aa8f5", "#8cc7a2"

# Petals point up from the origin, and are 100 long and 100 wide.
ROUND = "M0 0C-30-14-50-44-50-66C-50-111 50-111 50-66C50-44 30-14 0 0Z"
POINTED = "M0 0C-60-28-66-68 0-100C66-68 60-28 0 0Z"
NOTCHED = "M0 0C-34-20-56-56-46-82Q-34-104-14-99L0-89L14-99Q34-104 46-82C56-56 34-20 0 0Z"
FRILLED = "M0 0C-30-16-54-50-50-76Q-48-92-30-90Q-22-104-8-97Q2-103 12-97Q26-102 32-89Q50-90 50-74C52-50 30-16 0 0Z"
CUPPED = "M0 0C-34-8-54-44-50-72C-40-92-16-92 0-100C16-92 40-92 50-72C54-44 34-8 0 0Z"


def whorl(shape, count, length, width, base, tip, start=0, vein=None, depth=0.9):
    """A ring of petals that shade from `tip` to `base` over `depth` of their length, and shadow the ring below."""
    petal = [path(shape, fill=linear((0, tip), (depth, base)), stroke=dark(mix(base, tip, 0.3), 0.2),
                  stroke_width=115 / math.sqrt(length * width), stroke_linejoin="round"),
             vein and line("M0-18V-72M-6-22L-20-64M6-22L20-64", vein, 90 / width, opacity=0.45)]
    return shadowed([at(0, 0, petal, scale=(width / 100, length / 100), turn=start + 360 * index / count)
                     for index in range(count)], drop=1, blur=1.2, colour=dark(base, 0.5), opacity=0.35)


def seed_head(radius, colour):
    seeds = [circle(math.cos(n * 2.4) * radius * 0.135 * n ** 0.5, math.sin(n * 2.4) * radius * 0.135 * n ** 0.5,
                    radius * 0.07, fill=light(colour, 0.5), opacity=0.8) for n in range(42)]
    return [circle(0, 0, radius, fill=radial(light(colour, 0.25), colour, dark(colour, 0.2), centre=(0.4, 0.35),
                                             radius=0.7), stroke=dark(colour, 0.3), stroke_width=1.2), seeds]


def stamens(count, length, colour, size=2):
    return [[line(f"M0 0L{x:.1f} {y:.1f}", light(colour, 0.6), 1.1), circle(x, y, size, **soft(colour, 0.6))]
            for x, y, _ in around(count, length, -70)]


# --- Side flowers ---

def daisy():
    return [whorl(ROUND, 12, 55, 19, "#e3cfe6", WHITE, 15), whorl(ROUND, 12, 51, 18, "#f3e4f0", WHITE),
            seed_head(16, GOLD)]


def cosmos():
    return [whorl(FRILLED, 8, 54, 40, "#e8478b", "#ffd0e4", vein=WHITE), circle(0, 0, 17, fill=BERRY, opacity=0.35),
            seed_head(11, GOLD)]


def anemone():
    return [whorl(ROUND, 5, 55, 56, VIOLET, light(LILAC, 0.3), 36),
            whorl(ROUND, 5, 46, 46, VIOLET, light(LILAC, 0.65), vein=VIOLET),
            circle(0, 0, 17, fill=WHITE, opacity=0.7), stamens(16, 19, INK), seed_head(10, "#5b3f96")]


def daffodil():
    return [whorl(POINTED, 3, 56, 48, GOLD, light(LEMON, 0.5), 60, GOLD),
            whorl(POINTED, 3, 56, 48, GOLD, light(LEMON, 0.7), 0, GOLD),
            whorl(FRILLED, 7, 24, 24, "#f07a2a", "#ffb040"),
            circle(0, 0, 13, fill=radial("#d9631c", "#f89a36")), stamens(5, 6, LEMON, 2.4)]


def poppy():
    return [whorl(FRILLED, 4, 53, 66, RED, CORAL, 45), whorl(FRILLED, 4, 46, 58, RED, "#ff9d88", vein=PEACH),
            stamens(14, 16, GOLD), seed_head(9, "#7a3550")]


def cornflower():
    return [whorl(NOTCHED, 10, 55, 28, "#4b7fe0", light(SKY, 0.4), vein=WHITE),
            whorl(NOTCHED, 10, 36, 19, "#4b6fd8", light(SKY, 0.65), 18), stamens(10, 13, WHITE), seed_head(8, VIOLET)]


# --- Centre flowers ---

def garden_rose(colour=RED):
    base, tip = mix(colour, BERRY, 0.3), light(colour, 0.5)
    rings = ((6, 57, 52, 0), (5, 45, 52, 36), (4, 33, 46, 10), (3, 22, 38, 65))
    return [[whorl(ROUND, count, length, width, base, tip, start, depth=0.36) for count, length, width, start in rings],
            circle(0, 0, 12, **soft(colour, 1.2)),
            line("M0 0C-4 2-5-4 0-5C7-5 8 4 1 7C-5 8-9 4-9-1", dark(colour, 0.3), 1.6)]


def peony():
    rings = ((8, 56, 46, 0), (8, 47, 38, 22), (7, 37, 32, 5), (6, 27, 25, 30), (5, 17, 17, 0))
    return [[whorl(FRILLED, count, length, width, ROSE, light(BLUSH, 0.7), start, depth=0.5)
             for count, length, width, start in rings], stamens(7, 5, GOLD)]


def dahlia():
    return [[whorl(POINTED, 14 - ring, 57 - ring * 9.5, 24 - ring * 3, "#ff7850", "#ffe6b0", ring * 13, depth=0.6)
             for ring in range(5)], seed_head(6, GOLD)]


def sunflower():
    return [whorl(POINTED, 14, 57, 22, "#ee8f1c", GOLD, 13), whorl(POINTED, 14, 53, 21, "#f6a820", light(LEMON, 0.2)),
            seed_head(24, "#93582f")]


def lily():
    freckles = [circle(x, y, 1.2, fill=BERRY) for radius in (24, 31) for x, y, _ in around(12, radius, radius * 2)]
    return [whorl(POINTED, 3, 58, 48, ROSE, WHITE, 60, ROSE), whorl(POINTED, 3, 58, 50, ROSE, WHITE, 0, ROSE), freckles,
            circle(0, 0, 9, fill=radial("#b6dc7a", LEMON)), stamens(6, 18, "#f08a2a", 3.4)]


def camellia():
    rings = ((8, 56, 42, 0), (8, 45, 34, 22), (6, 33, 31, 0), (5, 21, 22, 30))
    return [[whorl(CUPPED, count, length, width, VIOLET, light(LILAC, 0.8), start, depth=0.55)
             for count, length, width, start in rings], pearl(0, 0, 15)]


# --- Sprays of small flowers ---

def spray(floret, count, radius):
    """One floret in a ring of others, on a collar of leaves."""
    return [[leaf(0, 0, 57, angle) for _, _, angle in around(count, 1, 180 / count)],
            [at(x, y, floret, turn=angle) for x, y, angle in around(count, radius)], floret]


def forget_me_nots():
    return spray([whorl(ROUND, 5, 21, 20, BLUE, light(SKY, 0.5)), circle(0, 0, 6, fill=WHITE),
                  circle(0, 0, 3.6, **soft(GOLD, 0.8))], 6, 34)


def cherry_blossoms():
    return spray([whorl(NOTCHED, 5, 24, 22, ROSE, light(BLUSH, 0.7)), stamens(6, 7, BERRY, 1.3)], 5, 32)


def hydrangea():
    def floret(tone):
        return [whorl(CUPPED, 4, 15, 18, tone, light(tone, 0.65)), circle(0, 0, 2.2, fill=CREAM)]

    return [circle(0, 0, 44, fill=dark(LILAC, 0.15)),
            [at(x, y, floret(tone), turn=angle * 1.7) for count, radius, tone in ((11, 41, VIOLET), (6, 21, LILAC),
                                                                                   (1, 0, "#d79be8"))
             for x, y, angle in around(count, radius)]]


def rosebuds():
    buds = [at(x, y, garden_rose("#ff9f6e"), scale=0.52, turn=angle) for x, y, angle in around(3, 26)]
    return [[leaf(0, 0, 57, angle) for angle in (45, 75, 165, 195, 285, 315)], buds, pearl(0, 0, 12)]


def buttercups():
    return spray([whorl(ROUND, 6, 19, 16, "#f6b020", light(LEMON, 0.4)), seed_head(5.5, "#f08a2a")], 7, 36)


def jasmine():
    return [spray([whorl(POINTED, 5, 25, 20, "#ecdcee", WHITE), circle(0, 0, 4, **soft(LEMON, 0.8))], 5, 32),
            [pearl(x, y, 12, CORAL) for x, y, _ in around(5, 45, -54)]]


CATEGORIES = {
    1: (cosmos, daisy, anemone, daffodil, poppy, cornflower),
    2: (garden_rose, peony, sunflower, camellia, dahlia, lily),
    3: (forget_me_nots, cherry_blossoms, buttercups, hydrangea, rosebuds, jasmine),
}
for category, blooms in CATEGORIES.items():
    for number, bloom in enumerate(blooms, 1):
        centred(f"FlowerPopup_Used_{category}_{number}.png", 120, 120, shadowed(bloom(), drop=1.5, blur=1.2))


# --- Greenery: each grows up from (x, y) when not turned ---

def fern(x, y, size, turn=0, colour=LEAF):
    fronds = [leaf(0, -step * 10, 27 - step * 1.9, side * 55, colour) for step in range(1, 10) for side in (-1, 1)]
    return at(x, y, line("M0 0V-92", dark(colour), 1.6), fronds, leaf(0, -90, 12, 0, colour), scale=size / 100,
              turn=turn)


def eucalyptus(x, y, size, turn=0):
    coins = [ellipse((-1) ** step * (9 - step * 0.7), -14 - step * 11.5, 11 - step * 0.7, 9 - step * 0.5,
                     **soft(SAGE, 1)) for step in range(8)]
    return at(x, y, line("M0 0V-94", dark(SAGE), 1.6), coins, scale=size / 100, turn=turn)


def babys_breath(x, y, size, turn=0):
    tips = ((-26, -66), (-15, -86), (2, -97), (17, -84), (28, -66), (-7, -68), (10, -62))
    return at(x, y, [line(f"M0 0Q0-36 {tx} {ty}", SAGE, 1.4) for tx, ty in tips],
              [blossom(tx, ty, 16, WHITE, LEMON) for tx, ty in tips], scale=size / 100, turn=turn)


def bunch(x, y, size, colour):
    """A dome of roses, for the shop's pots and buckets."""
    heads = ((-32, 4), (32, 4), (-18, -22), (18, -22), (0, 4))
    return at(x, y, [leaf(0, 8, 62, angle) for angle in range(-100, 101, 25)],
              [rose(hx, hy, 38, light(colour, 0.1 * (index % 3)), index * 50) for index, (hx, hy) in enumerate(heads)],
              scale=size / 100)
