"""The six rings, round the origin. Each is a plain shape that takes any colour, under a finish of light and shade."""

from typing import Callable, NamedTuple

from kit.motifs import HEART, blossom, leaf, pearl, sparkle
from kit.palette import BLUSH, GOLD, INK, ROSE, WHITE, dark, light
from kit.svg import (around, at, blurred, circle, ellipse, group, line, linear, masked, path, radial, rect,
                     silhouette)

RADIUS, WIDTH = 130, 42  # every ring is solid across this band, where the flaws and the small stones lie
MINIATURE_RADIUS = 88
DEPTH = 11
GOLD_SHADE = "#8f4d0c"

LEAF_SHAPE = "M0 22C-17 10-15-12 0-27C15-12 17 10 0 22Z"
STRAND = "M-27 19C-12 31 4 12 12 2C18-6 24-14 29-17C12-33-4-12-12-2C-18 6-22 14-27 19Z"


def _hoop(colour, width=WIDTH, radius=RADIUS, **style):
    return circle(0, 0, radius, fill="none", stroke=colour, stroke_width=width, **style)


def _repeated(count, radius, *body, start=-90):
    """The body all round the ring, its top facing outwards."""
    return [at(x, y, *body, turn=angle + 90) for x, y, angle in around(count, radius, start)]


def _relief(shade, strength=0.4):
    """The style of a raised ornament."""
    return dict(fill=linear((0, WHITE, 0.75), (0.5, WHITE, 0.1), (1, shade, strength)), stroke=shade,
                stroke_opacity=0.65, stroke_width=1.8, stroke_linejoin="round")


class Band(NamedTuple):
    radius: float
    edge: Callable  # what stands out of the hoop, in one colour
    ornament: Callable  # the engraving, given the tone of its shadows


def _bands(radius):
    """The ornaments keep their size, so a smaller ring has fewer of them."""
    def all_round(count, *body, offset=0):
        return _repeated(round(count * (radius + offset) / (RADIUS + offset)), radius + offset, *body)

    def hoop(shade, width, offset=0):
        return _hoop(shade, width, radius + offset, opacity=0.55)

    def leaves(*body):
        return all_round(14, at(6, -15, *body, turn=52), at(-20, 13, *body, turn=112, scale=0.85))

    return [Band(radius, *drawings) for drawings in (
        (lambda colour: "",
         lambda shade: [all_round(count, circle(0, 0, 3.3, **{**_relief(shade), "stroke_width": 1}), offset=offset)
                        for count, offset in ((96, 16), (76, -16))]),
        (lambda colour: all_round(24, path(STRAND, fill=colour, stroke=colour, stroke_width=7)),
         lambda shade: all_round(24, path(STRAND, **_relief(shade)))),
        (lambda colour: leaves(path(LEAF_SHAPE, fill=colour)),
         lambda shade: [hoop(shade, 2.5),
                        leaves(path(LEAF_SHAPE, **_relief(shade)), line("M0 20V-16", shade, 1.5, opacity=0.55))]),
        (lambda colour: all_round(12, [circle(x, y, 14, fill=colour) for x, y, _ in around(6, 19)]),
         lambda shade: all_round(12, [at(x, y, ellipse(0, 0, 14, 10.5, **_relief(shade, 0.25)), turn=angle)
                                      for x, y, angle in around(6, 18)], pearl(0, 0, 15))),
        (lambda colour: all_round(16, path("M-30-12Q-8-19 0-37Q8-19 30-12Z", fill=colour)),
         lambda shade: [hoop(shade, 2, -12),
                        all_round(16, path("M0-22L10-6L0 9L-10-6Z", **_relief(shade)), pearl(0, -37, 12),
                                  circle(25, -1, 3.5, **_relief(shade)))]),
        (lambda colour: all_round(12, at(0, 1, path(HEART, fill=colour), scale=0.66)),
         lambda shade: all_round(12, at(0, 1, path(HEART, **{**_relief(shade), "stroke_width": 3}), scale=0.64),
                                 at(0, 0, path(HEART, fill=shade, opacity=0.3), scale=0.28))))]


BANDS = _bands(RADIUS)
MINIATURES = _bands(MINIATURE_RADIUS)  # for thumbnails, where a whole ring's ornaments would be specks


def _face(band, colour):
    return [_hoop(colour, radius=band.radius), band.edge(colour)]


def shape(band, colour=WHITE):
    return [at(0, drop, _face(band, colour)) for drop in (DEPTH, DEPTH / 2, 0)]


def _outline(drawing, shade):
    """A line just inside the edge of a white drawing."""
    shifts = [at(x, y, drawing) for x, y, _ in around(8, 2.2)]
    return masked([shifts, silhouette("#000", drawing)], rect(-190, -190, 380, 390, fill=shade, opacity=0.85))


def finish(band, shade=INK):
    outer = band.radius + WIDTH
    roundness = radial(*[((band.radius + offset) / outer, colour, opacity) for offset, colour, opacity in (
        (-26, shade, 0.45), (-12, shade, 0.08), (-2, WHITE, 0.1), (6, WHITE, 0.55), (13, WHITE, 0.05),
        (21, shade, 0.25), (40, shade, 0.12))])
    sheen = linear((0.1, WHITE, 0.35), (0.3, WHITE, 0), (0.42, shade, 0.16), (0.55, WHITE, 0.25), (0.68, shade, 0),
                   (0.9, shade, 0.22), end=(1, 1))
    return [masked([shape(band), _face(band, "#000")], rect(-190, -190, 380, 390, fill=shade, opacity=0.48)),
            masked(_face(band, WHITE), circle(0, 0, outer, fill=roundness), circle(0, 0, outer, fill=sheen)),
            _outline(shape(band), shade), band.ornament(shade),
            sparkle(-0.8 * band.radius, -0.68 * band.radius, 30), sparkle(0.86 * band.radius, 0.57 * band.radius, 20)]


def golden(band):
    return [shape(band, "#ffcb3d"), finish(band, GOLD_SHADE)]


def shadow(band):
    return group(blurred(6, at(3, 10, shape(band, "#3c0f2a"))), opacity=0.5)


# The vine and the blossom ring each send a sprig up beside the diamond.
SPRIGS = {
    3: [line("M-46-140C-70-150-88-168-92-196", dark(GOLD, 0.35), 6), line("M-46-140C-70-150-88-168-92-196", GOLD, 3.5),
        [leaf(x, y, size, turn) for x, y, size, turn in ((-62, -149, 30, -95), (-70, -155, 26, 5),
                                                         (-82, -169, 30, -75), (-91, -192, 28, -12))]],
    4: [leaf(-66, -152, 32, -100), leaf(-76, -166, 36, -32), blossom(-92, -190, 24, light(ROSE, 0.2)),
        blossom(-68, -160, 38, BLUSH, petals=6)],
}
