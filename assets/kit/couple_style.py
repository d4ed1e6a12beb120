"""The couple's colours, and the brush strokes that their hair, lashes and limbs are drawn with."""

import math
import re

from .svg import polygon

SKIN = "#ffdfc8"
SKIN_LIGHT = "#fff0e2"
SKIN_SHADE = "#f5bb9e"
SKIN_LINE = "#d48f74"
CHEEK = "#ff8c98"
LIPS = "#ec6382"
LASHES = "#47231f"
HAIR = "#9c5330"
HAIR_LIGHT = "#d98f55"
HAIR_DARK = "#63301d"
GROOM_HAIR = "#573626"
GROOM_HAIR_LIGHT = "#94674a"
GROOM_HAIR_DARK = "#35201a"
IRIS = "#3fa870"
GROOM_IRIS = "#9a6236"
NAVY = "#35488a"
IVORY = "#fffafc"
PINK_DRESS = "#f88fb3"


def _along(curve, steps=14):
    numbers = [float(word) for word in re.findall(r"-?\d*\.?\d+", curve)]
    knots = list(zip(numbers[::2], numbers[1::2]))
    points = [knots[0]]
    for start in range(0, len(knots) - 1, 3):
        for step in range(1, steps + 1):
            t = step / steps
            weights = ((1 - t) ** 3, 3 * t * (1 - t) ** 2, 3 * t * t * (1 - t), t ** 3)
            points.append(tuple(sum(weight * knot[axis] for weight, knot in zip(weights, knots[start:start + 4]))
                                for axis in (0, 1)))
    return points


def taper(curve, width, colour, peak=0.5, **style):
    """A stroke along "M..C.." (absolute cubics only), pointed at both ends and widest at the share `peak`."""
    points = _along(curve)
    last = len(points) - 1
    left, right = [], []
    for index, (x, y) in enumerate(points):
        (x0, y0), (x1, y1) = points[max(index - 1, 0)], points[min(index + 1, last)]
        share = index / last
        swell = share / peak if share < peak else (1 - share) / (1 - peak)
        reach = width / 2 * math.sin(swell * math.pi / 2) / (math.hypot(x1 - x0, y1 - y0) or 1)
        left.append((x - (y1 - y0) * reach, y + (x1 - x0) * reach))
        right.append((x + (y1 - y0) * reach, y - (x1 - x0) * reach))
    return polygon(left + right[::-1], fill=colour, stroke_linejoin="round", **style)
