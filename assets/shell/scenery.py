"""The wedding garden that the shell's screens share. Drawn for a sheet of 1280 x 768."""

import math
import random

from kit.clipart import clip
from kit.motifs import blossom, bow, heart, leaf, rose, sparkle
from kit.palette import BLUSH, CREAM, GOLD, LEAF, LILAC, MINT, PEACH, ROSE, SKY, WHITE, dark, light, mix
from kit.svg import (at, circle, contact_shadow, ellipse, glow, group, line, linear, mirrored, path, polygon,
                     radial, rect, soft)

BLOOMS = (ROSE, BLUSH, "#ffd9b8", ROSE, "#ff9db8")
STONE = "#fff3f2"


def sheet(fill):
    """The whole sheet, with room to spare for the screens that stretch their backdrop."""
    return rect(-40, 0, 1360, 768, fill=fill)


def cloud(x, y, size, opacity=0.9):
    puffs = ((-62, 4, 24), (-32, -12, 32), (8, -24, 38), (46, -6, 29), (74, 8, 20))
    shape = [[circle(*puff) for puff in puffs], rect(-62, 0, 136, 28)]
    return at(x, y, group(shape, fill=linear(WHITE, WHITE, "#ffe3ee", start=(0, -60), end=(0, 30), absolute=True)),
              scale=size / 180, opacity=opacity)


def sky():
    rays = [at(640, 470, polygon([(0, 0), (-70, -900), (70, -900)]), turn=turn) for turn in range(-81, 82, 18)]
    return [sheet(linear((0, "#74c6f5"), (0.34, "#bfe6fb"), (0.55, "#ffe6ee"), (0.68, "#fff3d8"))),
            group(rays, fill=WHITE, opacity=0.14), glow(640, 440, 520, 300, "#fffbe8", 0.8),
            [cloud(*each) for each in ((210, 120, 230), (1120, 90, 260), (60, 310, 190, 0.7), (930, 300, 170, 0.7),
                                       (700, 40, 150, 0.6))]]


def tower(x, base, width, height, roof=ROSE):
    half, top = width / 2, base - height
    wall = dict(fill=linear(WHITE, STONE, "#f0d5e6", end=(1, 0)), stroke="#d9b3cd", stroke_width=1.5)
    peak = top - width * 1.35
    return [rect(x - half, top, width, height, **wall), rect(x - half - 3, top - 2, width + 6, 8, 3, **wall),
            line(f"M{x} {peak}v-18", dark(GOLD, 0.2), 1.5), path(f"M{x} {peak - 18}l15 4l-15 6Z", fill=GOLD),
            path(f"M{x - half - 6} {top}Q{x - half * 0.3} {top - width * 0.5} {x} {peak}"
                 f"Q{x + half * 0.3} {top - width * 0.5} {x + half + 6} {top}Z",
                 fill=linear(light(roof, 0.5), light(roof, 0.1), end=(1, 0)), stroke=dark(roof, 0.1), stroke_width=1.5),
            path(f"M{x - 5} {top + 36}v-13a5 5 0 0 1 10 0v13Z", fill="#a9c8f0", stroke="#d9b3cd")]


def castle(x, y, size):
    wall = dict(fill=linear(WHITE, "#f6dfea"), stroke="#d9b3cd", stroke_width=1.5)
    return at(x, y, tower(0, 0, 44, 165), mirrored(0, tower(46, 0, 32, 122, LILAC)), rect(-92, -66, 184, 66, **wall),
              [rect(left, -74, 11, 9, **wall) for left in range(-76, 70, 20)], mirrored(0, tower(96, 0, 38, 88)),
              path("M-32 0V-84L0-108L32-84V0Z", **wall), heart(0, -76, 20, ROSE),
              path("M-17 0V-34a17 17 0 0 1 34 0V0Z", **soft("#e9a86e", 1.5)), line("M0 0V-50", "#b9783f", 1.2),
              mirrored(0, path("M48-20v-18a6 6 0 0 1 12 0v18Z", fill="#a9c8f0")), scale=size / 240)


def foliage(x, y, width, height, colour, seed, count=26, lobe=0.3):
    """A mound of leafy puffs, paler towards the light."""
    chance = random.Random(seed)
    puffs = []
    for _ in range(count):
        angle, reach = chance.uniform(0, math.tau), math.sqrt(chance.random())
        puffs.append((reach * math.sin(angle), reach * math.cos(angle), chance.uniform(0.8, 1.2)))
    return [ellipse(x, y, width * 0.9, height * 0.9, fill=dark(colour, 0.04)),
            [circle(x + across * width, y + down * height, size * lobe * (width + height) / 2,
                    fill=radial(light(colour, 0.3 - down * 0.14), mix(colour, dark(colour, 0.14), 0.5 + down / 2),
                                centre=(0.4, 0.2), radius=0.85)) for down, across, size in sorted(puffs, reverse=True)]]


def cherry_tree(x, y, size, seed):
    chance = random.Random(seed)
    trunk = "M-20 0C-8-50-12-110-44-190L-32-196C-16-166-6-150 0-136C8-160 20-184 40-206L50-198C20-140 8-70 22 0Z"
    flowers = [blossom(chance.uniform(-125, 125), chance.uniform(-310, -190), chance.uniform(11, 19), WHITE, BLUSH,
                       turn=chance.uniform(0, 70)) for _ in range(40)]
    return at(x, y, contact_shadow(0, 0, 90, 12), path(trunk, **soft("#b07f6a", 2)),
              foliage(0, -250, 125, 72, "#ffb7cf", seed, 110, 0.23), flowers, scale=size / 340)


def meadow():
    """Hills, a castle, and a lawn with a path that winds up to it."""
    chance = random.Random(4)
    daisies = [blossom(chance.uniform(-20, 1300), y, (y - 480) / 14, chance.choice((WHITE, WHITE, BLUSH)))
               for y in sorted(chance.uniform(560, 760) for _ in range(70))]
    return [path("M-40 470C80 380 200 400 320 450C460 390 600 410 720 460C860 390 1100 360 1320 440V600H-40Z",
                 fill=linear("#c9c4f2", "#f3e2f2")),
            path("M-40 500C140 440 340 470 520 505C760 500 900 432 1060 436C1180 438 1260 466 1320 486V640H-40Z",
                 fill=linear("#b4e6b4", "#d9f3c6")), castle(1060, 452, 230),
            [foliage(x, y, width, width * 0.42, "#92d6a0", x, 14, 0.42)
             for x, y, width in ((930, 462, 34), (1190, 458, 38), (250, 482, 40), (860, 484, 26))],
            path("M-40 540C200 500 420 520 640 530C860 540 1100 500 1320 530V768H-40Z",
                 fill=linear("#bfea9c", "#7fcb7c")), daisies,
            path("M1046 452C1030 490 1110 500 1040 540C940 590 560 580 330 768H930C900 660 1090 610 1120 548"
                 "C1146 496 1062 486 1076 452Z", fill=linear("#fff6e6", "#ffe4cf"), stroke="#ecd0ac", stroke_width=2)]


def garland(points, size, seed):
    """Roses, blossoms and leaves along the points."""
    chance = random.Random(seed)

    def near(x, y, spread):
        return x + chance.uniform(-spread, spread) * size, y + chance.uniform(-spread, spread) * size

    return [[leaf(*near(x, y, 0.2), size * chance.uniform(0.8, 1.15), chance.uniform(0, 360),
                  chance.choice((LEAF, "#7cc98a"))) for x, y in points for _ in range(4)],
            [blossom(*near(x, y, 0.55), size * 0.55, turn=chance.uniform(0, 70)) for x, y in points],
            [rose(*near(x, y, 0.22), size * chance.uniform(0.75, 1.1), BLOOMS[index % len(BLOOMS)],
                  chance.uniform(0, 70)) for index, (x, y) in enumerate(points)]]


def arc(x, y, radius_x, radius_y, start, end, count):
    """Points on an ellipse between two angles (degrees clockwise from the right)."""
    angles = [math.radians(start + (end - start) * index / (count - 1)) for index in range(count)]
    return [(x + radius_x * math.cos(angle), y + radius_y * math.sin(angle)) for angle in angles]


def rose_arch(x, half=318, spring=420, rise=190):
    stone = dict(fill=linear("#f1dbe6", WHITE, STONE, "#e6c8da", end=(1, 0)), stroke="#d0a8c2", stroke_width=2)
    column = [rect(half - 20, spring, 40, 360, **stone), [line(f"M{half + dx} {spring}v360", "#e6c8da", 2)
                                                          for dx in (-9, 0, 9)],
              rect(half - 30, spring - 4, 60, 18, 6, **stone)]
    drape = [path(f"M20 {spring - rise}C90 {spring - 60} 200 {spring + 60} {half - 22} {spring + 110}"
                  f"C{half - 50} {spring + 180} {half - 60} {spring + 260} {half - 66} 768H{half}V{spring}"
                  f"C{half} {spring - 110} 170 {spring - rise} 20 {spring - rise}Z",
                  fill=linear((0, "#ffd0e0", 0.95), (1, "#fba9c6", 0.9)), stroke="#f096b6", stroke_width=2),
             [line(f"M{start} {spring - rise + 20}Q{start + 50} {spring + 10} {half - 18} {spring + 106}", WHITE, 4,
                   opacity=0.5) for start in (70, 130, 190)]]
    return [at(x, 0, mirrored(0, drape, column, bow(half - 6, spring + 110, 76, GOLD))),
            garland(arc(x, spring, half, rise, 176, 364, 25), 50, 3)]


def rose_bush(x, y, width, seed, green="#62b873"):
    chance = random.Random(seed)
    spots = [(x + across * width + chance.uniform(-8, 8), y + down * width + chance.uniform(-8, 8))
             for across, down in ((-0.8, -0.05), (-0.45, -0.36), (0.05, -0.44), (0.55, -0.3), (-0.2, -0.05),
                                  (0.3, 0.02), (0.85, 0.04))]
    return [foliage(x, y, width, width * 0.5, green, seed, 34), garland(spots, width * 0.29, seed)]


def balloons(x, y, size):
    """A bunch of heart balloons, tied at (x, y)."""
    bunch = ((-46, -214, LILAC, -14), (44, -224, GOLD, 12), (-6, -270, SKY, -3), (0, -186, ROSE, 3))
    return at(x, y, [line(f"M0 0Q{across * 0.2} {down * 0.5} {across} {down + 30}", WHITE, 1.6)
                     for across, down, _, _ in bunch],
              [heart(across, down, 76, colour, turn) for across, down, colour, turn in bunch], scale=size / 300)


def swag(start, end, sag, count):
    """The string between two points, and `count` places (x, y, slope) along it."""
    (x0, y0), (x1, y1) = start, end
    shares = [(index + 0.5) / count for index in range(count)]
    places = [(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t + 4 * sag * t * (1 - t),
               math.degrees(math.atan2(y1 - y0 + 4 * sag * (1 - 2 * t), x1 - x0))) for t in shares]
    return f"M{x0} {y0}Q{(x0 + x1) / 2} {(y0 + y1) / 2 + 2 * sag} {x1} {y1}", places


def bunting(start, end, sag, count):
    string, places = swag(start, end, sag, count)
    colours = (ROSE, CREAM, MINT, GOLD, LILAC, PEACH)
    return [[at(x, y, path("M-17 0H17L0 38Z", **soft(colours[index % 6], 1.5)), circle(0, 12, 4, fill=WHITE),
                turn=slope)
             for index, (x, y, slope) in enumerate(places)], line(string, WHITE, 3)]


def fairy_lights(start, end, sag, count):
    string, places = swag(start, end, sag, count)
    return [line(string, "#9a6fb0", 1.5), [[glow(x, y + 5, 16, 16, "#ffd98a", 0.6), circle(x, y + 5, 4, fill="#fff3c4")]
                                           for x, y, _ in places]]


def twinkles(seed, count, box, colour=WHITE, largest=22):
    chance = random.Random(seed)
    left, top, right, bottom = box
    return [sparkle(chance.uniform(left, right), chance.uniform(top, bottom), chance.uniform(largest / 3, largest),
                    colour, opacity=chance.uniform(0.5, 1)) for _ in range(count)]


def garden():
    return [sky(), meadow(), cherry_tree(90, 590, 330, 1), cherry_tree(1290, 610, 320, 2)]


def front_bushes():
    return [rose_bush(40, 730, 150, 5), rose_bush(230, 770, 120, 6), rose_bush(1240, 730, 150, 7),
            rose_bush(1050, 786, 120, 8)]


def wedding_garden(arch_x):
    """The garden with its rose arch."""
    return [garden(), balloons(arch_x - 410, 740, 250), rose_arch(arch_x), front_bushes(),
            clip("dove", 1110, 190, 74, turn=-8, recolour=lambda colour: light(colour, 0.45)),
            clip("butterfly", 1120, 620, 44, turn=20),
            twinkles(2, 22, (20, 20, 1260, 420))]
