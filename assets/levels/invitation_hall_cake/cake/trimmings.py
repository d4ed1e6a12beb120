"""What is laid over the cake: decorations on the tiers' sides, flowers on their ledges, a candle on top."""

import random

from kit.clipart import clip
from kit.motifs import blossom, bow, heart, leaf, pearl, rose, star
from kit.palette import BERRY, BLUSH, CORAL, GOLD, LILAC, MINT, PEACH, ROSE, SKY, WHITE, dark, light
from kit.svg import at, circle, clipped, contact_shadow, ellipse, glow, line, linear, path, rect, shadowed, soft

from .tiers import BOTTOM, COCOA, MIDDLE, RAINBOW, TIERS, TOP, through

WICK_Y = 130


# --- Decorations: each dresses one tier ----------------------------------------------------------------

def pearl_swags(tier):
    swag = tier.waves(95, 0.1, 0.36)
    return [[pearl(*tier.point(angle, swag(angle)), 10.5) for angle in tier.angles(7.5)],
            [pearl(*tier.point(angle, 0.1), 19, GOLD) for angle in tier.angles(95, 0)]]


def ribbon(tier):
    return [path(tier.band(0.6, 0.84), fill=linear(BERRY, ROSE, light(ROSE), ROSE, BERRY, end=(1, 0))),
            [line(through(tier.edge(depth)), light(GOLD, 0.3), 2.5) for depth in (0.6, 0.84)],
            bow(*tier.point(0, 0.66), 48 + tier.radius / 5)]


def lace(tier):
    return [path(tier.band(0.03, tier.waves(36, 0.26, 0.15)), fill=WHITE, stroke=dark(BLUSH, 0.12), stroke_width=1.6),
            line(through(tier.edge(0.11)), ROSE, 3, stroke_dasharray="7 7"),
            [tier.stuck(angle, 0.27, blossom(0, 0, 17, BLUSH, WHITE)) for angle in tier.angles(36)],
            [pearl(*tier.point(angle, 0.5), 8) for angle in tier.angles(36)]]


def cream(colour=WHITE):
    return [path("M-15 5C-20-5-9-8-9-12C-6-18 1-17 2-25C10-19 9-14 11-11C19-6 19 2 15 5Q0 12-15 5Z",
                 **soft(colour, 1.4)), line("M-10-7Q0-1 11-10M-13 2Q2 6 15-3", dark(colour, 0.14), 1.3)]


def cream_and_cherries(tier):
    return [at(*tier.point(angle, -0.03), cream(), circle(1, -21, 6.5, **soft("#e23b56", 1.2)),
               circle(-1, -23, 1.8, fill=WHITE)) for angle in tier.angles(46)]


def heart_garland(tier):
    return [line(through(tier.edge(tier.waves(62, 0.12, 0.16))), GOLD, 3.5),
            [tier.stuck(angle, 0.28, line("M0 0V14", GOLD, 2), heart(0, 22, 30, "#ef4f7c"))
             for angle in tier.angles(62)],
            [pearl(*tier.point(angle, 0.12), 11) for angle in tier.angles(62, 0)]]


def bunting(tier):
    return [[tier.stuck(angle, 0.2, path("M-17 0H17L0 38Z", fill=RAINBOW[index % 6], stroke=WHITE, stroke_width=2.5,
                                         stroke_linejoin="round"), circle(0, 12, 3.5, fill=WHITE))
             for index, angle in enumerate(sorted(tier.angles(40)))], line(through(tier.edge(0.19)), WHITE, 4)]


def gold_drapes(tier):
    return [path(tier.band(tier.waves(105, 0.06, 0.14), tier.waves(105, 0.12, 0.46)), **soft(GOLD, 1.6)),
            [line(through(tier.edge(tier.waves(105, 0.09, sag))), tone, 2)
             for sag, tone in ((0.23, light(GOLD, 0.7)), (0.35, dark(GOLD, 0.15)))],
            [tier.stuck(angle, 0.1, path("M0 0L-7 42Q0 47 7 42Z", **soft(GOLD, 1.4)), pearl(0, 0, 18, ROSE))
             for angle in tier.angles(105, 0)]]


def macaron(colour):
    return [rect(-14, -3, 28, 7, 3, fill=WHITE), path("M-16-2C-17-15 17-15 16-2Z", **soft(colour, 1.3)),
            path("M-16 3C-17 14 17 14 16 3Z", **soft(colour, 1.3))]


def sweets(tier):
    dice = random.Random(tier.radius)
    return [[tier.stuck(angle, dice.uniform(0.12, 0.72),
                        at(0, 0, rect(-6, -2.4, 12, 4.8, 2.4, fill=dice.choice(RAINBOW), stroke=WHITE),
                           turn=dice.uniform(0, 180))) for angle in tier.angles(8)],
            [at(*tier.point(angle, 0.93), macaron(RAINBOW[index * 5 // 2 % 6]))
             for index, angle in enumerate(tier.angles(38))]]


DECORATIONS = [pearl_swags, ribbon, lace, cream_and_cherries, heart_garland, bunting, gold_drapes, sweets]


def decoration(number):
    return shadowed([DECORATIONS[number](tier) for tier in TIERS], drop=2, blur=1.2)


# --- Flowers -------------------------------------------------------------------------------------------

def sprays(places, flower):
    """`flower(x, y, size, index)` at each (tier, angle, depth, size), over a bed of leaves."""
    spots = [(*tier.point(angle, depth), size) for tier, angle, depth, size in places]
    return [[leaf(x, y, size * 0.85, turn + index * 47) for index, (x, y, size) in enumerate(spots)
             for turn in (70, 230)], [flower(x, y, size, index) for index, (x, y, size) in enumerate(spots)]]


def roses(*colours):
    return lambda x, y, size, index: rose(x, y, size, colours[index % len(colours)], index * 40)


def blossoms(*colours, petals=5):
    return lambda x, y, size, index: blossom(x, y, size, colours[index % len(colours)], petals=petals, turn=index * 25)


def clip_art(name):
    return lambda x, y, size, index: clip(name, x, y, size * 1.15, turn=index * 50)


def sunflower(x, y, size, _):
    return [blossom(x, y, size * 1.1, dark(GOLD, 0.06), petals=12, turn=15), blossom(x, y, size, "#ffd84d", petals=12),
            circle(x, y, size * 0.2, **soft(COCOA, 1.5))]


CASCADE = [(TOP, -65, 0.05, 42), (TOP, -42, 0.4, 50), (TOP, -20, 0.85, 56), (MIDDLE, 4, 0.15, 46),
           (MIDDLE, 16, 0.52, 54), (MIDDLE, 34, 0.92, 62), (BOTTOM, 40, 0.25, 48), (BOTTOM, 50, 0.6, 54),
           (BOTTOM, 34, 0.95, 46), (BOTTOM, 68, 1, 62)]
WREATHS = [(tier, angle, 0.97, 38) for tier in TIERS for angle in tier.angles(52)]
CORNERS = [(tier, side * angle, depth, size) for tier, side in zip(TIERS, (-1, 1, -1))
           for angle, depth, size in ((80, 0.6, 40), (28, 1, 42), (56, 0.92, 66))]
BOTH_SIDES = [(tier, side * angle, depth, size) for tier in TIERS for side in (-1, 1)
              for angle, depth, size in ((42, 1, 36), (78, 0.92, 54))]
CENTRES = [(tier, offset * 57 / tier.radius, 0.92, size) for tier in TIERS
           for offset, size in ((-72, 30), (72, 30), (-42, 42), (42, 42), (0, 60))]
VINE = [(tier, side * angle, 0.52 + angle / 170, 30 + index % 2 * 9) for tier, side in zip(TIERS, (1, -1, 1))
        for index, angle in enumerate(sorted(tier.angles(42)))]

FLOWERS = [
    (CASCADE, roses(ROSE, light(ROSE, 0.6), "#e8476c")),
    (WREATHS, blossoms(WHITE, petals=9)),
    (CORNERS, sunflower),
    (VINE, blossoms(LILAC, SKY)),
    (CENTRES, roses("#e23b56", "#e23b56", "#fff3e0", "#fff3e0", "#e23b56")),
    (BOTH_SIDES, clip_art("hibiscus")),
    ([(tier, -angle, depth, size) for tier, angle, depth, size in CASCADE], clip_art("cherry-blossom")),
    (WREATHS, roses(PEACH, LILAC, "#ffe37a")),
]


def flowers(number):
    return shadowed(sprays(*FLOWERS[number]), drop=2.5, blur=1.8)


# --- Candles: each stands on the origin, with the tip of its wick 90 above -----------------------------

def wax(width, colour, *marks):
    stick = (-width / 2, -78, width, 78, 5)
    return [rect(*stick, fill=colour), clipped(rect(*stick), marks),
            rect(*stick, fill=linear((0, WHITE, 0), (0.3, WHITE, 0.45), (0.6, WHITE, 0), end=(1, 0)),
                 stroke=dark(colour, 0.3), stroke_width=1.8)]


def on_stick(*shape):
    return [wax(11, light(GOLD, 0.5)), shape]


CANDLES = [
    [wax(32, ROSE, [line(f"M-18 {-y}L18 {-y - 18}", WHITE, 6) for y in range(-4, 80, 17)]), bow(0, -26, 56, GOLD)],
    on_stick(heart(0, -46, 72, "#ef4f7c")),
    on_stick(star(0, -44, 80)),
    wax(54, SKY, [circle(x + row % 2 * 10, -8 - row * 15, 4, fill=WHITE) for row in range(5) for x in (-20, 0, 20)]),
    on_stick(leaf(0, -4, 30, 62), leaf(0, -4, 30, -62), blossom(0, -48, 66, LILAC, petals=6)),
    wax(46, CORAL, [rect(-23, -78 + 13 * row, 46, 14, fill=colour) for row, colour in enumerate(RAINBOW)]),
    [ellipse(0, -8 - row * 13, 32 - row * 4.2, 10, **soft(light(dark(MINT, 0.1), row % 2 * 0.6), 1.6))
     for row in range(6)],
    on_stick(clip("butterfly", 0, -46, 76)),
]


def candle(number):
    return [contact_shadow(2, 3, 36, 9), line("M0-70V-90", COCOA, 3), ellipse(0, 0, 35, 8, **soft(GOLD, 1.5)),
            CANDLES[number]]


def flame(lean=0, height=40, halo=True):
    """A flame whose foot is the origin."""
    tongue = f"M0 3C-17 1-14-18 {lean} {-height}C14-18 17 1 0 3Z"
    return [halo and glow(0, -15, 32, 36, "#ffe9a0", 0.8),
            path(tongue, fill=linear("#ff8a3c", "#ffc83c"), stroke="#f58a3c", stroke_width=1),
            at(0, 0, path(tongue, fill="#fffbe0"), scale=0.55)]
