"""The furnishings of the three spas. What stands has its foot on (x, y); the rest is centred there.

`size` is the larger side, roughly.
"""

import random

from .motifs import leaf
from .palette import BLUSH, CREAM, GOLD, LEAF, LILAC, MINT, ROSE, SILVER, SKY, WHITE, dark, light, mix
from .svg import (around, at, circle, contact_shadow, ellipse, glow, group, line, linear, path, pattern, radial, rect,
                  soft)

STONE = "#8f8aa6"
BAMBOO = "#9ccb72"


def round_sided(colour, outline=2):
    """The style of an upright cylinder, lit from the left."""
    return dict(fill=linear((0, colour), (0.28, light(colour, 0.55)), (0.7, colour), (1, dark(colour, 0.14)),
                            end=(1, 0)), stroke=dark(colour, 0.28), stroke_width=outline, stroke_linejoin="round")


# --- Water ---------------------------------------------------------------------------------------------

def bubble(x, y, size, colour=SKY):
    film = radial((0, WHITE, 0.12), (0.7, light(colour, 0.5), 0.35), (1, colour, 0.8))
    return at(x, y, circle(0, 0, 48, fill=film, stroke=dark(colour, 0.1), stroke_width=min(9, 130 / size)),
              line("M-33-10A35 35 0 0 1-10-33", WHITE, 9), line("M33 14A36 36 0 0 1 16 32", WHITE, 5, opacity=0.7),
              scale=size / 100)


def drop(x, y, size, colour=SKY):
    return at(x, y, path("M0-50C10-26 33-6 33 17A33 33 0 0 1-33 17C-33-6-10-26 0-50Z",
                         fill=radial(light(colour, 0.8), colour, centre=(0.55, 0.75), radius=0.6),
                         stroke=dark(colour, 0.25), stroke_width=4, stroke_linejoin="round"),
              line("M-18 18Q-19 4-9-9", WHITE, 8), scale=size / 100)


def foam(places, size, colour=WHITE, shade=SKY, seed=1):
    """One cloud of suds, with a puff `size` across on each of the places."""
    chance = random.Random(seed)
    puffs = []
    for x, y in sorted(places, key=lambda place: place[1]):
        puffs += [(x + dx, y + dy, size * chance.uniform(0.17, 0.27))
                  for dx, dy, _ in around(6, size * 0.28, chance.uniform(0, 60))]
        puffs.append((x, y, size * 0.3))
    fill = radial((0, light(colour, 0.7)), (0.65, colour), (1, mix(colour, shade, 0.3)), centre=(0.42, 0.34),
                  radius=0.66)
    return [[circle(x, y, radius + 1.8, fill=mix(colour, shade, 0.75)) for x, y, radius in puffs],
            [circle(x, y, radius, fill=fill) for x, y, radius in puffs]]


def shower_head(x, y, size, turn=0, colour=SKY):
    """A hand shower's rose, seen aslant. It sprays straight down when not turned; its neck is at the top."""
    holes = [ellipse(dx, 2 + dy * 0.42, 2.6, 1.9, fill=dark(colour, 0.35))
             for count, radius in ((12, 31), (7, 17), (1, 0)) for dx, dy, _ in around(count, radius)]
    return at(x, y, path("M-49 0C-49-26-22-34-13-48H13C22-34 49-26 49 0Z", **round_sided(SILVER)),
              line("M-36-19Q-28-28-17-34", WHITE, 4), ellipse(0, 1, 49, 23, **soft(GOLD, 2)),
              ellipse(0, 2, 41, 18, fill=radial(WHITE, light(colour, 0.3)), stroke=dark(colour, 0.2), stroke_width=1.5),
              holes, scale=size / 100, turn=turn)


# --- Towels --------------------------------------------------------------------------------------------

def terry(colour):
    """The loops of a towel: a paint to lay over a shape of that colour."""
    return pattern(13, 13, line("M2 4q2-3 4 0", dark(colour, 0.16), 1.1, opacity=0.45),
                   line("M8 11q2-3 4 0", WHITE, 1.3, opacity=0.6), turn=24)


def towelling(outline, colour, outline_width=2.5):
    return [path(outline, **soft(colour, outline_width)), path(outline, fill=terry(colour))]


def rolled_towel(x, y, size, colour=BLUSH):
    """A roll seen from its end."""
    return at(x, y, contact_shadow(8, -2, 62, 12),
              path("M-22-78L8-90C60-100 74-30 40-14L14-3Z", **soft(dark(colour, 0.05))),
              ellipse(-4, -42, 44, 41, **soft(colour)),
              line("M-4-42C4-48 10-36 1-31C-12-25-22-40-14-52C-4-66 20-60 23-42C26-22 4-11-13-16C-26-20-35-32-34-46",
                   dark(colour, 0.22), 3), scale=size / 100)


def towel_rolls(x, y, size, colours=(BLUSH, WHITE, MINT)):
    left, right, top = colours
    return at(x, y, rolled_towel(-24, 0, 52, left), rolled_towel(22, 1, 52, right), rolled_towel(-1, -36, 50, top),
              scale=size / 100)


def folded_towels(x, y, size, colours=(MINT, WHITE, BLUSH)):
    return at(x, y, contact_shadow(0, 0, 62, 9),
              [at(0, -19 * index, rect(-50 + 2 * index, -20, 100 - 4 * index, 20, 10, **soft(colour, 1.4)),
                  line(f"M{48 - 2 * index}-10H-32", dark(colour, 0.2), 1.4))
               for index, colour in enumerate(colours)], scale=size / 100)


# --- Ornaments -----------------------------------------------------------------------------------------

def candle(x, y, size, colour=CREAM, width=52):
    half = width / 2
    return at(x, y, contact_shadow(3, 0, half + 16, 10), glow(0, -84, 52, 56, "#ffe9a8", 0.75),
              path(f"M{-half}-62V-4A{half} 8 0 0 0 {half}-4V-62Z", **round_sided(colour, 1.6)),
              path(f"M{-half}-30A{half} 8 0 0 0 {half}-30v9A{half} 8 0 0 1 {-half}-21Z", fill=GOLD, opacity=0.85),
              ellipse(0, -62, half, 8, fill=radial("#fff2b8", light(colour, 0.5)), stroke=dark(colour, 0.22),
                      stroke_width=1.4), line("M0-62V-71", "#8a5a44", 2),
              path("M0-101C5-91 10-85 10-78A10 10 0 0 1-10-78C-10-85-3-91 0-101Z", fill=linear("#ffb347", "#ffd966")),
              ellipse(0, -77, 4.5, 7, fill="#fffbe0"), scale=size / 100)


def stones(x, y, size, colour=STONE):
    pile = ((0, -15, 48, 17, 0), (3, -41, 37, 14, 0.15), (-2, -62, 27, 11, 0.05), (1, -78, 17, 8, 0.3))
    return at(x, y, contact_shadow(3, -1, 62, 11),
              [[ellipse(px, py, across, up, **soft(light(colour, tone), 1.6)),
                glow(px - across * 0.3, py - up * 0.4, across * 0.45, up * 0.35, WHITE, 0.6)]
               for px, py, across, up, tone in pile], scale=size / 100)


def bottle(x, y, size, colour=LILAC, pump=False):
    top = ([rect(-3, -96, 6, 14, **soft(SILVER, 1)), line("M7-97H-14L-18-93", dark(GOLD, 0.12), 6)] if pump
           else circle(0, -91, 9, **soft(GOLD, 1.4)))
    return at(x, y, contact_shadow(2, 0, 36, 7), top, rect(-9, -85, 18, 14, 3, **round_sided(GOLD, 1.4)),
              path("M-9-72C-12-64-25-66-25-50V-9Q-25 0-16 0H16Q25 0 25-9V-50C25-66 12-64 9-72Z",
                   **round_sided(colour, 1.6)),
              ellipse(0, -30, 16, 18, fill=CREAM, stroke=GOLD, stroke_width=1.4), leaf(-5, -20, 23, 25),
              scale=size / 100)


def petal(x, y, size, colour=ROSE, turn=0):
    return at(x, y, path("M0 46C-22 40-52 14-46-16C-42-38-18-48 6-42C20-48 44-38 47-16C50 14 20 34 0 46Z",
                         fill=radial(light(colour, 0.55), colour, dark(colour, 0.1), centre=(0.5, 0.95), radius=0.95),
                         stroke=dark(colour, 0.3), stroke_width=3, stroke_linejoin="round"),
              line("M0 34Q-3 10 0-12M-5 30Q-17 14-21-4M5 30Q17 14 21-4", light(colour, 0.45), 2.2, opacity=0.7),
              line("M-35-18Q-32-32-17-33", WHITE, 5, opacity=0.55), scale=size / 100, turn=turn)


def frangipani(x, y, size, colour=WHITE, turn=0):
    blade = path("M0 0C-20-12-24-44-2-50C20-50 24-22 0 0Z", stroke=dark(colour, 0.22), stroke_width=2,
                 fill=radial((0.1, GOLD), (0.5, light(colour, 0.5)), (1, colour), centre=(0, 0), radius=50,
                             absolute=True))
    return at(x, y, [at(0, 0, blade, turn=72 * index) for index in range(5)], scale=size / 100, turn=turn)


def lotus(x, y, size, colour=ROSE):
    def blade(turn, length, tone):
        return at(0, -6, path("M0 0C-26-14-20-44 0-60C20-44 26-14 0 0Z", stroke=dark(colour, 0.2), stroke_width=1.6,
                              fill=linear(light(colour, tone), light(colour, 0.9))), turn=turn, scale=length)

    return at(x, y, ellipse(0, -4, 50, 10, **soft(LEAF, 1.5)),
              [blade(side * turn, length, tone) for turn, length, tone in ((72, 0.85, 0), (46, 0.92, 0.1), (22, 1, 0.2))
               for side in (-1, 1)], blade(0, 0.95, 0.3), scale=size / 100)


# --- Plants --------------------------------------------------------------------------------------------

def frond(x, y, size, turn=0, colour=LEAF):
    """A palm leaf whose stalk is at (x, y); it points up when not turned."""
    blades = [at(index * index * 0.12, -22 - index * 7.4,
                 path("M0 0Q-6-16 0-34Q6-16 0 0Z", fill=linear(light(colour, 0.3), colour), stroke=dark(colour, 0.2),
                      stroke_width=0.5), turn=side * (66 - index * 6) + index * 2, scale=1 - 0.04 * abs(index - 3))
              for index in range(9) for side in (-1, 1)]
    return at(x, y, line("M0 0Q-2-50 9-88", dark(colour, 0.15), 1.3), blades, scale=size / 100, turn=turn)


def potted_palm(x, y, size, colour=CREAM):
    fan = ((-44, 56, 0.12), (38, 58, 0.12), (-20, 70, 0.05), (16, 68, 0), (-4, 56, 0.2))
    return at(x, y, contact_shadow(2, 0, 24, 4),
              [frond(0, -24, length, turn, light(LEAF, tone)) for turn, length, tone in fan],
              path("M-15-27C-21-14-16-4-10 0H10C16-4 21-14 15-27Z", **round_sided(colour, 0.6)),
              line("M-17-16Q0-11 17-16", GOLD, 1.6), rect(-17, -30, 34, 5, 2.5, **soft(colour, 0.6)), scale=size / 100)


def bamboo(x, y, size, turn=0, colour=BAMBOO, **style):
    """One cane, `size` tall, with a spray of leaves at every other joint."""
    def spray(side):
        return [at(side * 6, 0, path("M0 0Q-11-30 0-70Q11-30 0 0Z", **soft(dark(colour, 0.08), 1.2)), turn=side * angle)
                for angle in (38, 72, 104)]

    joints = [at(0, -76 * index, rect(-9, -76, 18, 76, 4, **round_sided(colour, 1.4)),
                 rect(-11, -79, 22, 6, 3, **soft(colour, 1.2)), spray(2 - index % 4) if index % 2 else "")
              for index in range(round(size / 76))]
    return group(at(x, y, joints, turn=turn), **style)
