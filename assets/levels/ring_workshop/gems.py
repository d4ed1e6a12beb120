"""Cut stones. Every cut is drawn at the size of the designer's diamond, 410 x 320 round the origin."""

import math
from typing import NamedTuple

from kit.motifs import sparkle
from kit.palette import WHITE, dark, light
from kit.svg import at, clipped, linear, path, polygon, radial

HALF_WIDTH, HALF_HEIGHT = 205, 160
SHADE = "#2b1650"


class Cut(NamedTuple):
    outline: list
    facets: list  # polygons; the last is the table


def _fitted(points):
    xs, ys = [x for x, _ in points], [y for _, y in points]
    return [(HALF_WIDTH * (2 * (x - min(xs)) / (max(xs) - min(xs)) - 1),
             HALF_HEIGHT * (2 * (y - min(ys)) / (max(ys) - min(ys)) - 1)) for x, y in points]


def _scaled(points, factor):
    return [(x * factor, y * factor) for x, y in points]


def _pairs(points):
    return zip(points, points[1:] + points[:1])


def _brilliant(curve, count, samples=240):
    """A curved stone: `count` kites and twice as many triangles round a flat table."""
    outline = _fitted([curve(2 * math.pi * index / samples) for index in range(samples)])
    step = samples // count
    facets = []
    for start in range(0, samples, step):
        arc = (outline * 2)[start:start + step + 1]
        girdle, (left, right) = _scaled(arc, 1.02), _scaled([arc[0], arc[-1]], 0.56)
        peak, = _scaled([arc[step // 2]], 0.78)
        facets += [[left, right, peak], [left, peak, girdle[0]], [right, peak, girdle[-1]], [peak, *girdle]]
    return Cut(outline, facets + [_scaled(outline[::step], 0.56)])


def _stepped(corners):
    """A straight-sided stone: terraces that follow its outline."""
    outline = _fitted(corners)
    facets = [_scaled([a, b], outer) + _scaled([b, a], inner)
              for outer, inner in ((1, 0.84), (0.84, 0.69), (0.69, 0.54)) for a, b in _pairs(outline)]
    return Cut(outline, facets + [_scaled(outline, 0.54)])


def _star(points):
    outline = _fitted([_polar(math.pi * index / points, 0.8 if index % 2 else 1) for index in range(2 * points)])
    table = _scaled(outline[1::2], 0.64)
    facets = []
    for index, (left, right) in enumerate(_pairs(table)):
        before, tip, after = (outline * 2)[2 * index + 1:2 * index + 4]
        facets += [[left, before, tip], [left, tip, right], [right, tip, after]]
    return Cut(outline, facets + [table])


def _classic():
    """The diamond of picture books, seen from the side."""
    top, girdle = [(x, -160) for x in (-135, -45, 45, 135)], [(x, -55) for x in (-205, -100, 0, 100, 205)]
    waist, foot = [(x, 60) for x in (-132, -64, 0, 64, 132)], [(x, 160) for x in (-36, -16, 0, 16, 36)]
    facets = [[top[i], girdle[i], girdle[i + 1]] for i in range(4)]
    facets += [[top[i], top[i + 1], girdle[i + 1]] for i in (0, 2)]
    for upper, lower in ((girdle, waist), (waist, foot)):
        for a, b in ((0, 1), (1, 2), (3, 2), (4, 3)):
            facets += [[upper[a], upper[b], lower[a]], [upper[b], lower[b], lower[a]]]
    outline = [top[0], top[3], girdle[4], waist[4], foot[4], foot[0], waist[0], girdle[0]]
    return Cut(outline, facets + [[top[1], top[2], girdle[2]]])


def _polar(angle, radius):
    return radius * math.sin(angle), -radius * math.cos(angle)


def _heart(angle):
    x = math.copysign(abs(math.sin(angle)) ** 1.7, math.sin(angle))
    return x, -(13 * math.cos(angle) - 4 * math.cos(2 * angle) - 1.6 * math.cos(3 * angle) - 0.6 * math.cos(4 * angle))


def _cushion(angle):
    return _polar(angle, (abs(math.sin(angle)) ** 3.6 + abs(math.cos(angle)) ** 3.6) ** (-1 / 3.6))


CLASSIC = _classic()
OVAL = _brilliant(lambda angle: _polar(angle, 1), 8)
HEART = _brilliant(_heart, 10)
EMERALD = _stepped([(-7, -8), (7, -8), (10, -5), (10, 5), (7, 8), (-7, 8), (-10, 5), (-10, -5)])
FLOWER = _brilliant(lambda angle: _polar(angle, 0.8 + 0.2 * abs(math.cos(3 * angle))), 12)
CUSHION = _brilliant(_cushion, 8)
STAR = _star(8)
HEXAGON = _stepped([(-6, -8), (6, -8), (10, 0), (6, 8), (-6, 8), (-10, 0)])
DROP = _brilliant(lambda angle: _polar(angle, 1 + 0.36 * math.exp(-2.6 * min(angle, 2 * math.pi - angle))), 10)
CLOVER = _brilliant(lambda angle: _polar(angle, 0.74 + 0.26 * abs(math.sin(2 * angle)) ** 0.8), 8)
CUTS = [CLASSIC, OVAL, HEART, EMERALD, FLOWER, CUSHION, STAR, HEXAGON, DROP, CLOVER]


def body(cut, colour=WHITE):
    return polygon(cut.outline, fill=colour)


def _lit_facet(index, facet, edge):
    """Facets that face the upper left catch the light, and neighbours alternate so that the stone glitters."""
    x, y = (sum(axis) / len(facet) for axis in zip(*facet))
    brightness = -(0.55 * x + 0.85 * y) / (math.hypot(x, y) + 60) * 0.27 + (0.2, -0.1, 0.05, -0.16, 0.12)[index % 5]
    return polygon(facet, fill=WHITE if brightness > 0 else SHADE, fill_opacity=abs(brightness) * 0.95, stroke=WHITE,
                   stroke_opacity=0.55, stroke_width=edge, stroke_linejoin="round")


def facets(cut, edge=2.2):
    """Light and shade only, so that any colour, pattern or paint shows through."""
    gleam = linear((0, WHITE, 0.5), (0.45, WHITE, 0.14), (1, WHITE, 0.04), end=(0.8, 1))
    return [clipped(body(cut), polygon(cut.outline, fill=WHITE, opacity=0.03),
                    [_lit_facet(index, facet, edge) for index, facet in enumerate(cut.facets[:-1])],
                    polygon(cut.facets[-1], fill=gleam, stroke=WHITE, stroke_opacity=0.75, stroke_width=edge * 1.3),
                    path("M-150 170L40-170H85L-105 170Z", fill=WHITE, opacity=0.09),
                    polygon(cut.outline, fill="none", stroke=WHITE, stroke_opacity=0.6, stroke_width=12)),
            sparkle(-100, -66, 58), sparkle(-68, -90, 26), sparkle(104, 44, 40, opacity=0.9)]


def gem(cut, x, y, size, colour, turn=0):
    """A small finished stone, as high as it is wide."""
    fire = radial(light(colour, 0.4), colour, dark(colour, 0.1), centre=(0.45, 0.55), radius=0.6)
    return at(x, y, polygon(cut.outline, fill=fire), facets(cut, 6),
              polygon(cut.outline, fill="none", stroke=dark(colour, 0.35), stroke_width=min(22, 620 / size),
                      stroke_linejoin="round"),
              scale=(size / 2 / HALF_WIDTH, size / 2 / HALF_HEIGHT * (0.85 if cut is CLASSIC else 0.96)), turn=turn)
