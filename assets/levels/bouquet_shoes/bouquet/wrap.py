"""The bouquet on the hub: its doily, the wrapping, the folds over the painted paper, and the greenery."""

from kit import ui
from kit.motifs import leaf, pearl
from kit.palette import BLUSH, CREAM, GOLD, INK, LEAF, ROSE, WHITE, dark, light, mix
from kit.svg import (around, at, blurred, circle, clipped, contact_shadow, ellipse, line, linear, masked, mirrored,
                     path, radial, rect, shadowed, soft)

from . import flowers
from .sheet import cut, down

AXIS = 543
WAIST = down(229)
CROWN = (AXIS, down(455))

# About the middle of the waist. The painted sheet reaches 225 to the right, 140 up and 197 down.
CONE = "M-70 0Q-150-44-217-104L-186-116L-176-139L-120-130L0-138L120-130L176-139L186-116L217-104Q150-44 70 0Z"
# The paper below the tie fans out in pleats, which end at these points.
HEM = ((-142, 104), (-106, 106), (-92, 134), (-56, 120), (-32, 146), (0, 126), (32, 146), (56, 120), (92, 134),
       (106, 106), (142, 104))
SKIRT = "M70-2Q98 56 142 104" + "".join(f"L{x} {y}" for x, y in HEM[::-1]) + "Q-98 56-70-2Z"
# The edges of the two sheets that cross in front.
OVERLAP, UNDERLAP = "M186-116Q70-84-40 0", "M-186-116Q-84-88-4-26"
PLAIN_PAPER = "#ffe3ea"


def wrapping(**style):
    return at(AXIS, WAIST, path(SKIRT, **style), path(CONE, **style))


def stems():
    def stem(x, tone):
        foot = 186 - x * x / 420
        outline = f"M{x * 0.4} 40L{x} {foot}"
        return [line(outline, dark(tone, 0.3), 14), line(outline, tone, 10.5),
                at(-2, 0, line(outline, light(tone, 0.45), 2.5)),
                ellipse(x, foot + 2, 5, 3.5, fill="#e4f3c0", stroke=dark(tone, 0.2), stroke_width=1)]

    return at(AXIS, WAIST, [stem(x, dark(LEAF, 0.14)) for x in (-52, 50, -24, 25)],
              [stem(x, LEAF) for x in (-68, 67, -38, 39, -11, 11)])


def plain_wrapping():
    lining = [at(0, 0, path("M0 0L-26 132Q-16 150 0 158Q16 150 26 132Z", **soft(CREAM, 1.6)), turn=side * angle)
              for angle in (45, 25) for side in (-1, 1)]
    return [stems(), shadowed(at(AXIS, WAIST, lining), wrapping(fill=PLAIN_PAPER), drop=5, blur=3),
            wrapping(fill=ui.heart_wallpaper(light(ROSE, 0.4), 48))]


def gilt(outline):
    return [line(outline, dark(GOLD, 0.25), 4.5), line(outline, light(GOLD, 0.4), 2.2)]


def lace(edge):
    """A sheet's trimmed edge, and the shadow that it casts on the sheet below."""
    def dots(colour, size):
        return line(edge, colour, size, stroke_dasharray="0.1 14")

    return [blurred(4, at(0, -9, line(edge, INK, 12, opacity=0.35))), dots(dark(BLUSH, 0.15), 18), dots(WHITE, 15.5),
            at(0, -3, dots(BLUSH, 4)), at(0, 4, line(edge, WHITE, 8)), at(0, 8, gilt(edge))]


def pleats():
    return [path(f"M{x0 * 0.49} 0L{x0} {y0}L{x1} {y1}L{x1 * 0.49} 0Z", fill=INK if index % 2 else WHITE, opacity=0.15)
            for index, ((x0, y0), (x1, y1)) in enumerate(zip(HEM, HEM[1:]))]


def folds():
    """Light and shade with no colour of their own, so that they suit whatever is painted below."""
    facets = [path("M-44 0H-130L-217-104L-186-116Z", fill=INK, opacity=0.16),
              path("M-30 0L-120-130L-70-136L-20 0Z", fill=WHITE, opacity=0.16)]
    gathered = blurred(8, ellipse(0, 0, 80, 16, fill=INK, opacity=0.3))
    return at(AXIS, WAIST, clipped(path(SKIRT), pleats(), gathered), gilt(SKIRT),
              clipped(path(CONE), mirrored(0, facets), gathered,
                      blurred(9, ellipse(0, -140, 200, 24, fill=INK, opacity=0.3)), lace(UNDERLAP), lace(OVERLAP)),
              gilt(CONE),
              shadowed(path("M-76-11Q0 1 76-11Q78 0 74 11Q0 23-74 11Q-78 0-76-11Z", **soft(ROSE, 2)),
                       [pearl(x, 6 - x * x / 950, 11) for x in range(-66, 67, 12)], drop=2, blur=1.5))


def tissue(radius, colour, start):
    sheet = "M0 0L-36-88Q-28-100-16-96Q0-108 16-96Q28-100 36-88Z"
    return [at(*CROWN, path(sheet, fill=linear(light(colour, 0.55), colour, dark(colour, 0.15)),
                            stroke=dark(colour, 0.18), stroke_width=0.8, stroke_linejoin="round"),
               line("M-31-86Q-26-95-15-91Q0-102 15-91Q26-95 31-86", WHITE, 0.9, stroke_dasharray="0.1 2.6"),
               scale=radius / 100, turn=side * angle)
            for angle in range(start, -1, -36) for side in (-1, 1)]


def greenery():
    x, y = CROWN
    deep = "#38a06c"

    def ring(sprig, angles, reach, size):
        return [at(x, y, sprig(0, -reach, size), turn=angle) for angle in angles]

    def leaves(colour):
        return lambda px, py, size: leaf(px, py, size, 0, colour)

    behind = [shadowed(tissue(238, BLUSH, 108)), shadowed(tissue(216, CREAM, 90)),
              ellipse(x, y + 10, 170, 135, fill=radial(dark(deep, 0.35), deep)),
              ring(flowers.fern, (-96, -62, -24, 40, 66, 98), 95, 135),
              ring(flowers.eucalyptus, (-80, -42, -6, 52, 82), 105, 125),
              shadowed(ring(leaves(deep), range(-112, 113, 16), 100, 88)),
              shadowed(ring(leaves(LEAF), range(-120, 121, 24), 62, 88)),
              ring(flowers.babys_breath, (-74, -50, -16, 14, 48, 76), 112, 88),
              shadowed(ring(leaves(mix(LEAF, "#a8d878")), range(-162, 180, 36), 24, 80)),
              shadowed(ring(leaves(LEAF), range(0, 360, 60), 0, 58)),
              ring(flowers.babys_breath, range(30, 390, 72), 20, 66)]
    drooping = [leaf(x + side * dx, y + dy, size, side * turn, colour) for side in (-1, 1)
                for dx, dy, size, turn, colour in ((150, 56, 66, 128, deep), (112, 58, 62, 150, LEAF),
                                                   (72, 50, 70, 168, deep), (40, 54, 62, 160, LEAF),
                                                   (6, 56, 62, 170, mix(LEAF, "#a8d878")))]
    return [masked([rect(0, 0, 1100, WAIST - 90, fill=WHITE), wrapping(fill="#000")], behind), shadowed(drooping)]


def doily():
    lace = [[circle(x, y, 24, fill=WHITE, stroke=dark(BLUSH, 0.1), stroke_width=2) for x, y, _ in around(36, 232)],
            circle(0, 0, 234, fill=WHITE), [circle(x, y, 8, fill=BLUSH) for x, y, _ in around(36, 232)],
            circle(0, 0, 208, fill=light(BLUSH, 0.5), stroke=ROSE, stroke_width=3, stroke_dasharray="10 8")]
    return [shadowed(at(AXIS, down(54), lace, scale=(1, 0.17)), drop=2, blur=1.5),
            contact_shadow(AXIS + 6, down(46), 130, 20)]


def fallen_petals():
    return [at(x, down(y), contact_shadow(0, 6, 18, 6),
               at(0, 0, at(0, 50, path(flowers.NOTCHED, **soft(colour, 5))), scale=(0.2, 0.28), turn=turn))
            for x, y, turn, colour in ((742, 46, 70, ROSE), (778, 28, -60, BLUSH), (352, 36, -75, ROSE))]


def plain_bouquet():
    """The whole bouquet before any step, for the flower popup's preview."""
    return [plain_wrapping(), folds(), greenery()]


cut("Flower_Main_BQ_5.png", (544, 50), (524, 100), doily())
cut("Flower_Main_BQ_4.png", (542, 263), (444, 460), plain_wrapping())
cut("ClipPart.png", (548, 224), (446, 368), wrapping(fill=WHITE))
cut("Flower_Main_BQ_2.png", (688, 68), (732, 616), folds(), fallen_petals())
cut("Flower_Main_BQ_1.png", (531, 508), (530, 400), greenery())
