"""The three tiers that every cake shares, so that any trimming fits any cake, and the nine ways to ice them.

x is measured from the cake's axis and y from the top of the window.
"""

import math
from typing import NamedTuple

from kit.motifs import pearl, sparkle
from kit.palette import CORAL, GOLD, INK, LILAC, MINT, PEACH, ROSE, SKY, WHITE, dark, light
from kit.svg import at, circle, clipped, ellipse, glow, line, linear, path, radial, soft

IVORY = "#fff1d8"
COCOA = "#8a5238"
RAINBOW = (CORAL, PEACH, "#ffe37a", MINT, SKY, LILAC)


def through(points):
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points)


class Tier(NamedTuple):
    """A drum. A place on its side is an angle (-90 left to 90 right) and a depth (0 rim to 1 foot)."""

    top: float
    radius: float
    height: float

    @property
    def squash(self):
        return self.radius * 0.22

    def point(self, angle, depth):
        turn = math.radians(angle)
        return self.radius * math.sin(turn), self.top + self.squash * math.cos(turn) + depth * self.height

    def edge(self, depth):
        """Points round the side at `depth`, a number or a function of the angle."""
        angles = (half / 2 for half in range(-180, 181))
        return [self.point(angle, depth(angle) if callable(depth) else depth) for angle in angles]

    def band(self, upper, lower):
        return through(self.edge(upper) + self.edge(lower)[::-1]) + "Z"

    def count(self, spacing):
        return round(math.pi * self.radius / spacing)

    def angles(self, spacing, shift=0.5):
        """Angles about `spacing` apart, the farthest first so that nearer things overlap them."""
        count = self.count(spacing)
        spread = (-90 + 180 * (index + shift) / count for index in range(count + 1))
        return sorted((angle for angle in spread if angle <= 90), key=abs, reverse=True)

    def waves(self, spacing, depth, sag):
        """A depth that hangs in scallops between the `angles(spacing, 0)`."""
        return lambda angle: depth + sag * abs(math.sin(math.radians((angle + 90) * self.count(spacing))))

    def stuck(self, angle, depth, *drawing):
        """A flat drawing on the side, foreshortened as the side turns away."""
        return at(*self.point(angle, depth), drawing, scale=(max(0.3, math.cos(math.radians(angle))), 1))


BOTTOM, MIDDLE, TOP = TIERS = Tier(410, 205, 115), Tier(305, 150, 105), Tier(215, 95, 90)


def drips(tier, colour):
    lengths = (0.42, 0.24, 0.55, 0.3, 0.46, 0.2, 0.36)
    step = 180 / tier.count(34)

    def depth(angle):
        index, along = divmod((angle + 90) / step, 1)
        off = abs(along - 0.5) * 4  # 0 at a drip's tip, 1 at its side, 2 midway to the next
        if off < 1:
            return lengths[int(index) % 7] + 0.09 * math.sqrt(1 - off ** 2)
        return 0.2 - 0.09 * math.sqrt(1 - (2 - off) ** 2)

    return [at(0, 3, path(tier.band(0, depth), fill=INK, opacity=0.14)), path(tier.band(0, depth), **soft(colour, 1.5))]


def dots(tier):
    return [tier.stuck(angle, depth, circle(0, 0, 7.5, fill=WHITE, opacity=0.92))
            for depth, shift in ((0.2, 0.5), (0.47, 0), (0.74, 0.5)) for angle in tier.angles(44, shift)]


def quilting(tier):
    step = 180 / tier.count(50)
    seams = [through(tier.point(max(-90, min(90, angle + lean * step * k / 8)), k / 8) for k in range(9))
             for angle in tier.angles(50, 0) for lean in (-1, 1)]
    return [[line(seam, dark(LILAC, 0.08), 2.4), at(1.5, 1, line(seam, WHITE, 1.2, opacity=0.6))] for seam in seams] + [
        pearl(*tier.point(angle, 0.5), 9, GOLD) for angle in tier.angles(50)]


def layers(tier, colours):
    return [path(tier.band(index / len(colours), 1), fill=colour) for index, colour in enumerate(colours)]


def ruffles(tier):
    return [path(tier.band(0, tier.waves(36, depth, 0.1)), fill=light(SKY, pale), stroke=dark(SKY, 0.08),
                 stroke_width=1.4) for depth, pale in ((0.68, 0.25), (0.46, 0.45), (0.24, 0.65), (0.04, 0.88))]


def stripes(tier):
    half = 45 / tier.count(40)
    return [path(through(tier.point(angle + side * half, depth) for side, depth in ((-1, 0), (1, 0), (1, 1), (-1, 1))),
                 fill=WHITE, opacity=0.8) for angle in tier.angles(40)]


def midnight(tier):
    return [path(tier.band(0, tier.waves(70, 0.1, 0.16)), **soft(IVORY, 1.5)),
            [tier.stuck(angle, depth, sparkle(0, 0, size, light(GOLD, 0.3)))
             for depth, shift, size in ((0.48, 0, 22), (0.72, 0.5, 15)) for angle in tier.angles(46, shift)]]


# The side's colour, the top's colour and the side's pattern.
ICINGS = [
    (IVORY, light(IVORY), lambda tier: [line(through(tier.edge(k / 5)), WHITE, 3, opacity=0.4) for k in range(1, 5)]),
    (light(ROSE, 0.25), "#fffaf6", lambda tier: drips(tier, "#fffaf6")),
    ("#d9a273", COCOA, lambda tier: drips(tier, COCOA)),
    (light(MINT, 0.15), light(MINT, 0.5), dots),
    (light(LILAC, 0.25), light(LILAC, 0.55), quilting),
    (light(LILAC), "#fffaf6", lambda tier: layers(tier, [light(colour, 0.2) for colour in RAINBOW])),
    (SKY, light(SKY, 0.88), ruffles),
    ("#ffdc6b", "#fff0b0", stripes),
    ("#d9486f", IVORY, midnight),
]


def iced(tier, side, top, pattern):
    body = tier.band(0, 1)
    roundness = linear((0, INK, 0.2), (0.12, WHITE, 0), (0.28, WHITE, 0.3), (0.5, WHITE, 0), (0.72, INK, 0),
                       (1, INK, 0.26), end=(1, 0))
    return [glow(4, tier.top + tier.height + 5, tier.radius + 26, tier.squash + 12, INK, 0.6),
            path(body, fill=side), clipped(path(body), pattern(tier)),
            path(body, fill=roundness, stroke=dark(side, 0.25), stroke_width=2, stroke_linejoin="round"),
            ellipse(0, tier.top, tier.radius, tier.squash, fill=radial(light(top, 0.3), top, centre=(0.35, 0.6)),
                    stroke=dark(top, 0.18), stroke_width=2),
            line(through(tier.edge(-0.03)[50:170]), WHITE, 3, opacity=0.55),
            [ellipse(*tier.point(angle, 0.98), 8, 6.5, **soft(top, 1.3)) for angle in tier.angles(14)]]


def cake(number):
    return [iced(tier, *ICINGS[number]) for tier in TIERS]
