"""What dresses the hall's walls and ceiling: curtains, centrepieces, flower pots, balloons and lights."""

import math
import random

from kit.clipart import clip
from kit.motifs import HEART, blossom, bow, heart, leaf, pearl, posy, rose, sparkle, star
from kit.palette import BLUSH, CORAL, CREAM, GOLD, LEAF, LILAC, MINT, PEACH, ROSE, SKY, WHITE, WOOD, dark, light
from kit.svg import (around, at, circle, clipped, contact_shadow, ellipse, glow, line, mirrored, path,
                     pattern, radial, rect, shadowed, soft)

from .room import MIDDLE, RUBY, WINDOW_X

LEMON = "#ffe06b"
PARTY = (ROSE, LEMON, MINT, SKY, LILAC, PEACH)


# --- Curtains ------------------------------------------------------------------------------------------

def drape(width, height, colour, tie, print_=None):
    """A left-hand curtain hanging from the origin, gathered at the share `tie` of its height (or not at all)."""
    waist, hem, y = (width * 0.3, width * 0.55, height * tie) if tie else (width * 0.68, width * 0.72, height / 2)

    def fold(share):
        return (f"{width * share} 0C{width * share} {y * 0.6} {(waist + width * 0.2) * share} {y * 0.9} "
                f"{waist * share} {y}Q{hem * share} {y + (height - y) * 0.4} {hem * share} {height}")

    outline = f"M{fold(1)}q{-hem / 4} 7 {-hem / 2} 0t{-hem / 2} 0V0Z"
    creases = [[line(f"M{fold(share)}", dark(colour, 0.2), width / 16, opacity=0.45),
                line(f"M{fold(share + 0.11)}", light(colour, 0.6), width / 16, opacity=0.55)]
               for share in (0.1, 0.34, 0.58, 0.8)]
    return [path(outline, fill=colour, stroke=dark(colour, 0.28), stroke_width=1.6),
            clipped(path(outline), creases, print_ and path(outline, fill=print_, opacity=0.8)),
            tie and [rect(-2, y - 4, waist + 5, 9, 4, **soft(GOLD, 1.2)),
                     path(f"M{waist} {y}l-5 28q5 4 10 0Z", **soft(GOLD, 1.2))]]


def swag(width, colour):
    half = width / 2
    return [path(f"M{-half - 3} 0H{half + 3}V8Q0 {width * 0.75} {-half - 3} 8Z", **soft(colour, 1.5)),
            line(f"M{-half} 9Q0 {width * 0.74} {half} 9", GOLD, 3),
            [line(f"M{-half + 6} 4Q0 {width * sag} {half - 6} 4", dark(colour, 0.15), 1.8) for sag in (0.25, 0.5)]]


def frill(width, colour):
    return [path(f"M{-width / 2} 0V22a{width / 2} 14 0 0 0 {width} 0V0Z", **soft(colour, 1.5)), pearl(0, 24, 8)]


def pennant(width, colour):
    return [path(f"M{-width / 2} 0V18L0 42L{width / 2} 18V0Z", **{**soft(colour), "stroke": GOLD}), star(0, 48, 15)]


def garland(width, colour):
    return [leaf(0, 8, width * 0.6, 110), leaf(0, 8, width * 0.6, -110),
            blossom(0, 10, width * 0.62, light(colour, 0.8))]


def bowed_swag(width, colour):
    return [swag(width, light(colour, 0.8)), bow(0, 8, 36, ROSE)]


# Colour, where it is tied, its print, and the piece that repeats along the top with its width.
CURTAINS = [
    (ROSE, 0.62, None, swag, 88),
    (SKY, 0, pattern(22, 22, circle(5, 5, 3, fill=WHITE), circle(16, 16, 3, fill=WHITE)), frill, 32),
    ("#8a6fd0", 0.45, pattern(34, 34, sparkle(8, 8, 13, LEMON), sparkle(25, 25, 8, LEMON)), pennant, 44),
    (MINT, 0.74, pattern(26, 26, rect(0, 0, 26, 7, fill=WHITE, opacity=0.6)), garland, 36),
    (GOLD, 0.54, pattern(30, 30, at(15, 15, path(HEART, fill=WHITE), scale=0.11)), bowed_swag, 74),
]


def curtain_pair(number, half, height, width):
    """A pair on a pole whose middle is the origin."""
    colour, tie, print_, piece, spacing = CURTAINS[number]
    count = round(2 * half / spacing)
    step = 2 * half / count
    return [mirrored(0, at(-half, 0, drape(width, height, colour, tie, print_))),
            rect(-half - 8, -5, 2 * half + 16, 8, 4, **soft(GOLD, 1.2)),
            [at(-half + step * (index + 0.5), 0, piece(step, colour)) for index in range(count)],
            mirrored(0, pearl(-half - 9, -1, 14, GOLD))]


def curtains(number):
    return shadowed(at(MIDDLE, 84, curtain_pair(number, 262, 336, 135)),
                    mirrored(MIDDLE, at(WINDOW_X, 112, curtain_pair(number, 96, 250, 62))), opacity=0.22)


# --- Centrepieces, each about the middle of the alcove -------------------------------------------------

def bloom_trail(points, colours, size):
    return [[leaf(x, y, size * 0.95, index * 83 + turn) for index, (x, y) in enumerate(points) for turn in (0, 150)],
            [(blossom if index % 3 == 2 else rose)(x, y, size, colours[index % 3])
             for index, (x, y) in enumerate(points)]]


def rose_arch():
    posts = [(-128, y) for y in range(140, 0, -27)]
    curve = [(x, y * 0.92) for x, y, angle in around(28, 128, 180) if angle <= 360]
    return [bloom_trail(posts + curve + [(-x, y) for x, y in posts[::-1]], (ROSE, BLUSH, WHITE), 33),
            mirrored(0, clip("bell", -17, -52, 46, 18)), bow(0, -76, 46)]


def heart_wreath():
    turns = [2 * math.pi * index / 72 for index in range(72)]
    outline = [(112 * math.sin(t) ** 3, -7 * (13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t)
                                              - math.cos(4 * t)) - 20) for t in turns]
    points = outline[:1]
    for point in outline:
        if math.dist(point, points[-1]) > 19:
            points.append(point)
    return [at(0, -6, path(HEART, fill=radial(BLUSH, ROSE)), scale=2.2), bloom_trail(points, (RUBY, ROSE, WHITE), 29),
            mirrored(0, clip("dove", -36, -14, 66, mirror=True))]


def fairy_lights():
    strings = [(x, 20 + 55 * math.cos(x / 48) ** 2 + abs(x) * 0.2) for x in range(-140, 141, 28)]
    return [[line(f"M{x} -165V{end}", dark(GOLD, 0.15), 1.8),
             [[glow(x, y, 13, 13, "#fff3b0", 0.9), ball(x, y, 5.5, PARTY[(x + y) // 2 % 6])]
              for y in range(-140 + x % 56 // 2, int(end) - 22, 28)],
             star(x, end, 40) if x % 56 else heart(x, end, 32)] for x, end in strings]


def paper_fans():
    def fan(x, y, radius, colour):
        return at(x, y, [at(0, 0, path(f"M0 0L{radius} {-radius * 0.2}L{radius * 1.1} 0L{radius} {radius * 0.2}Z",
                                       fill=light(colour, index % 2 * 0.45), stroke=dark(colour, 0.12)), turn=angle)
                         for index, (_, _, angle) in enumerate(around(16, 1))], pearl(0, 0, radius * 0.45, GOLD))

    return [fan(*row) for row in ((-92, -48, 42, MINT), (94, -44, 44, SKY), (-104, 44, 36, LILAC), (104, 48, 34, PEACH),
                                  (-48, 70, 28, LEMON), (52, 76, 28, MINT), (0, -92, 32, LEMON), (0, -4, 64, ROSE))]


def wedding_rings():
    rings = [[circle(x, -10, 62, fill="none", stroke=colour, stroke_width=width)
              for colour, width in ((dark(GOLD, 0.25), 16), (GOLD, 12), ("#fff0b8", 3))] for x in (-40, 40)]
    return [rings, path("M40-74L16-100L26-114H54L64-100Z", **soft(SKY, 2)), sparkle(34, -102, 20),
            bloom_trail([(x, 68 - x * x / 330) for x in range(-120, 121, 24)], (LILAC, PEACH, WHITE), 34)]


# The centrepiece, and the small ornament that goes with it on each column.
CENTREPIECES = [(rose_arch, posy(0, 0, 74)), (heart_wreath, heart(0, 0, 40, RUBY)), (fairy_lights, star(0, 0, 48)),
                (paper_fans, bow(0, 0, 56, MINT)), (wedding_rings, posy(0, 0, 74, LILAC))]


def wall_decoration(number):
    centrepiece, ornament = CENTREPIECES[number]
    return shadowed(at(MIDDLE, 282, centrepiece()), mirrored(MIDDLE, at(48, 215, ornament), at(352, 215, ornament)),
                    opacity=0.25)


# --- Flower pots, each standing on the origin ----------------------------------------------------------

def dome(y, flower):
    places = ((-22, -26), (0, -34), (22, -26), (-36, -4), (36, -4), (-13, -6), (13, -6))
    return [[leaf(0, y - 6, 62, turn) for turn in range(-110, 111, 31)],
            [flower(x, y + up, index) for index, (x, up) in enumerate(places)]]


def stems(y, flower):
    heads = ((-20, -66), (20, -68), (0, -84), (-36, -42), (36, -44), (0, -46))
    return [[line(f"M{x / 5} {y}Q{x / 3} {y + up / 2} {x} {y + up}", LEAF, 3) for x, up in heads],
            [leaf(0, y + 4, 46, turn) for turn in (-62, -25, 25, 62)],
            [flower(x, y + up, index) for index, (x, up) in enumerate(heads)]]


def rose_urn():
    return [rect(-20, -52, 40, 48, **soft(CREAM, 1.5)), rect(-26, -9, 52, 9, 2, **soft(CREAM, 1.5)),
            rect(-26, -57, 52, 8, 2, **soft(CREAM, 1.5)), heart(0, -29, 18, GOLD),
            path("M-28-98C-28-76-12-72-5-69L-14-57H14L5-69C12-72 28-76 28-98Z", **soft(GOLD, 1.5)),
            dome(-102, lambda x, y, index: rose(x, y, 31, (ROSE, WHITE, RUBY)[index % 3]))]


def tulip_vase():
    def tulip(x, y, index):
        return at(x, y, path("M-11-13L-5-6L0-15L5-6L11-13C16 16-16 16-11-13Z",
                             **soft((CORAL, LEMON, ROSE)[index % 3], 1.3)),
                  turn=x / 2, scale=1.15)

    return [stems(-74, tulip), path("M-16-78H16C4-58 34-50 28-24Q24-6 14 0H-14Q-24-6-28-24C-34-50-4-58-16-78Z",
                                    **soft(SKY, 1.5)), blossom(0, -29, 28)]


def topiary():
    return [line("M0-40V-100", dark(WOOD, 0.1), 6), path("M-26-42H26L19 0H-19Z", **soft(WHITE, 1.5)),
            rect(-29, -47, 58, 10, 3, **soft(BLUSH, 1.5)), bow(0, -68, 34),
            at(0, -122, [circle(x, y, 15, **soft(LEAF, 1.2)) for x, y, _ in around(10, 29)],
               circle(0, 0, 31, fill=radial(light(LEAF, 0.3), LEAF)), blossom(0, 0, 19, BLUSH),
               [blossom(x, y, 18, BLUSH if angle % 120 else WHITE) for x, y, angle in around(6, 27, 0)])]


def sunflower_basket():
    return [stems(-56, lambda x, y, _: blossom(x, y, 40, LEMON, "#8a5238", petals=12)),
            path("M-31-58H31L23 0H-23Z", **soft(light(WOOD, 0.2), 1.5)),
            [line(f"M{-23 - y / 9} {-y}H{23 + y / 9}", dark(WOOD, 0.12), 3, stroke_dasharray="6 6")
             for y in (9, 20, 31, 42)],
            bow(0, -52, 34, MINT)]


def violet_stand():
    trails = [blossom(x + row % 2 * 3, -92 + row * 12, 18 - row * 2, LILAC, WHITE)
              for x, rows in ((-36, 5), (-19, 3), (19, 3), (34, 5)) for row in range(rows)]
    return [mirrored(0, line("M0-90V-28C0-8-22-16-22-2", dark(GOLD, 0.1), 4), line("M0-50C-20-56-16-74-7-68", GOLD, 3)),
            dome(-104, lambda x, y, index: blossom(x, y, 32, (LILAC, WHITE, SKY)[index % 3])), trails]


POTS = [rose_urn, tulip_vase, topiary, sunflower_basket, violet_stand]


def pot(number):
    return [contact_shadow(0, 0, 42, 9), POTS[number]()]


def flower_pots(number):
    return mirrored(MIDDLE, at(462, 444, pot(number), scale=0.74), at(372, 530, pot(number), scale=1.05))


# --- Balloons: drawn about the middle of the hall ------------------------------------------------------

def ball(x, y, radius, colour, stretch=1.0):
    return [ellipse(x, y, radius, radius * stretch, stroke=dark(colour, 0.2), stroke_width=1.2,
                    fill=radial(light(colour, 0.6), colour, dark(colour, 0.1), centre=(0.35, 0.3), radius=0.8)),
            ellipse(x - radius * 0.38, y - radius * 0.45, radius * 0.16, radius * 0.24, fill=WHITE, opacity=0.75)]


def balloon(x, y, colour):
    return [path(f"M{x} {y + 25}l-4 8h8Z", fill=dark(colour, 0.1)), ball(x, y, 23, colour, 1.2)]


def afloat(shape):
    """A row of balloons against the ceiling, their ribbons hanging down."""
    places = [(x, 36 + index % 2 * 26) for index, x in enumerate(range(-270, 271, 45))]
    return [[line(f"M{x} {y + 18}q-8 16 0 28t0 {22 + abs(x) / 8}", WHITE, 1.8), shape(x, y, index)]
            for index, (x, y) in enumerate(places)]


def cloud_garland():
    dice = random.Random(5)
    return [ball(x + dice.uniform(-6, 6), 38 + x * x / 2300 + dice.uniform(-20, 20), dice.uniform(*sizes),
                 dice.choice((ROSE, BLUSH, WHITE, GOLD)))
            for step, sizes in ((30, (22, 29)), (27, (14, 20)), (42, (7, 11))) for x in range(-285, 290, step)]


def bunch(colours):
    places = ((-22, -42), (22, -44), (-42, 0), (42, -2), (0, -6))
    return [[line(f"M{x} {y + 28}L0 92", WHITE, 1.6) for x, y in places],
            [balloon(x, y, colour) for (x, y), colour in zip(places, colours)], bow(0, 92, 30)]


def rainbow_arch():
    return [ball(x + side * 4, 34 + x * x / 900 + side * 13, 17, PARTY[index // 2 % 6])
            for index, x in enumerate(range(-299, 300, 26)) for side in (-1, 1)]


BALLOONS = [
    cloud_garland,
    lambda: afloat(lambda x, y, index: heart(x, y, 56, (RUBY, BLUSH, ROSE)[index % 3], index % 3 * 10 - 10)),
    lambda: [at(-255, 84, bunch(PARTY)), at(255, 84, bunch(PARTY[::-1])),
             [balloon(x, 34 + abs(x) / 9, PARTY[index]) for index, x in enumerate(range(-125, 126, 50))]],
    lambda: afloat(lambda x, y, index: star(x, y, 64, GOLD, x / 12) if index % 2 else balloon(x, y, SKY)),
    rainbow_arch,
]


def balloons(number):
    return shadowed(at(MIDDLE, 0, BALLOONS[number]()), opacity=0.2)


# --- Lights, each hanging from the origin --------------------------------------------------------------

def crystal(x, y, size=1.0):
    return at(x, y, path("M0 0L5 10L0 17L-5 10Z", **soft(light(SKY, 0.6), 1)), scale=size)


def chandelier():
    arms = [[line(f"M0 112C{x * 0.3} 140 {x} 140 {x} {y}", dark(GOLD, 0.12), 4), crystal(x * 0.8, 131),
             rect(x - 3.5, y - 20, 7, 20, 2, **soft(WHITE, 1)), ellipse(x, y, 9, 3.5, **soft(GOLD, 1)),
             glow(x, y - 27, 15, 17, "#fff3b0", 1), ellipse(x, y - 27, 4, 8, fill="#ffb83c")]
            for x, y in ((62, 106), (32, 114))]
    return [mirrored(0, arms), path("M0 56C16 70-2 84 10 104Q16 122 0 136Q-16 122-10 104C2 84-16 70 0 56Z",
                                    **soft(GOLD, 1.3)), crystal(0, 136, 1.4)]


def crystal_tiers():
    return [line("M0 44L-54 76M0 44L54 76", GOLD, 2),
            [[[crystal(x, y + 2, 1.4) for x in range(-half + 6, half, 12)],
              rect(-half, y - 4, 2 * half, 8, 4, **soft(GOLD, 1.2))] for half, y in ((18, 128), (42, 103), (60, 78))]]


def hanging(shape):
    return [[line(f"M{x} 0V{y}", dark(GOLD, 0.1), 2), glow(x, y, 42, 42, "#fff3b0", 0.8), shape(x, y, index)]
            for index, (x, y) in enumerate(((-44, 84), (44, 96), (0, 134)))]


def lantern(x, y, index):
    colour = (ROSE, MINT, PEACH)[index]
    return at(x, y, rect(-9, -27, 18, 54, 2, **soft(GOLD, 1)),
              ellipse(0, 0, 27, 23, fill=radial("#fffbe0", colour, radius=0.6), stroke=dark(colour), stroke_width=1.3),
              [ellipse(0, 0, half, 23, fill="none", stroke=dark(colour, 0.1), opacity=0.6) for half in (8, 19)],
              line("M0 28V40", RUBY, 4))


def flower_hoop():
    return [line("M0 40L-56 92M0 40L56 92M0 40V92", GOLD, 2),
            [[line(f"M{x} 96V{y}", GOLD, 1.5), glow(x, y, 19, 19, "#fff3b0", 1), ball(x, y, 8, LEMON)]
             for x, y in ((-48, 128), (-24, 144), (0, 132), (24, 146), (48, 126))],
            bloom_trail([(x, 102 - x * x / 340) for x in range(-54, 55, 18)], (BLUSH, LILAC, WHITE), 23)]


LIGHTS = [chandelier, lambda: hanging(lantern), crystal_tiers,
          lambda: hanging(lambda x, y, index: [star(x, y, 56, LEMON), sparkle(x, y, 26)]), flower_hoop]


def lamp(number):
    return at(0, 0, glow(0, 106, 90, 74, "#fffbe0", 0.95), line("M0 0V60", dark(GOLD, 0.12), 3.5),
              ellipse(0, 2, 20, 9, **soft(GOLD, 1.3)), shadowed(LIGHTS[number](), drop=1, blur=1, opacity=0.7),
              scale=1.25)
