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
WRAPPING = ("M-104 0C-124-40-184-66-216-108Q-196-138-160-130Q-120-144-82-134Q-40-142 0-136Q40-142 82-134"
            "Q120-144 160-130Q196-138 216-108C184-66 124-40 104 0C140 30 178 72 176 122C174 176 100 186 0 186"
            "C-100 186-174 176-176 122C-178 72-140 30-104 0Z")
CREASES = ("M-88-8Q-116-66-160-128", "M-48-6Q-58-70-82-132", "M-84 14Q-130 60-132 124", "M-40 18Q-62 64-62 112")
FOLDS = ("M-88-4Q-116-66-160-130L-124-140Q-96-70-80-4Z", "M-48-4Q-58-70-82-134L-48-140Q-42-70-42-4Z",
         "M-84 10Q-136 62-132 150Q-108 70-76 10Z", "M-40 12Q-68 66-62 140Q-44 70-34 12Z")
PLAIN_PAPER = "#fff3ea"


def wrapping(**style):
    return at(AXIS, WAIST, path(WRAPPING, **style))


def plain_wrapping():
    return [wrapping(fill=PLAIN_PAPER), wrapping(fill=ui.heart_wallpaper(BLUSH, 58))]


def folds():
    """Light and shade with no colour of their own, so that they suit whatever is painted below."""
    roundness = linear((0, INK, 0.3), (0.22, INK, 0.04), (0.6, INK, 0), (0.8, INK, 0.08), (1, INK, 0.34), end=(1, 0))
    shade = [rect(-216, -145, 432, 335, fill=roundness),
             blurred(2.5, mirrored(0, [path(fold, fill=INK, opacity=0.13) for fold in FOLDS])),
             mirrored(0, [line(crease, INK, 1.8, opacity=0.22) for crease in CREASES]),
             blurred(9, ellipse(0, 2, 130, 16, fill=INK, opacity=0.22), ellipse(0, 198, 190, 26, fill=INK, opacity=0.3),
                     ellipse(0, -140, 220, 22, fill=INK, opacity=0.3)),
             blurred(4, line("M-140 76Q-156 104-150 134M-150-84L-120-52", WHITE, 9, opacity=0.55))]
    return at(AXIS, WAIST, clipped(path(WRAPPING), shade),
              path(WRAPPING, fill="none", stroke=dark(GOLD, 0.25), stroke_width=6.5, stroke_linejoin="round"),
              path(WRAPPING, fill="none", stroke=light(GOLD, 0.3), stroke_width=3.5, stroke_linejoin="round"),
              shadowed([pearl(x, 9 - x * x / 1150, 14) for side in (-1, 1) for x in range(side * 104, 0, -side * 13)],
                       pearl(0, 9, 14), drop=2, blur=1.5))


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
            contact_shadow(AXIS + 6, down(50), 215, 30)]


def fallen_petals():
    return [at(x, down(y), contact_shadow(0, 6, 18, 6),
               at(0, 0, at(0, 50, path(flowers.NOTCHED, **soft(colour, 5))), scale=(0.2, 0.28), turn=turn))
            for x, y, turn, colour in ((742, 46, 70, ROSE), (778, 28, -60, BLUSH), (352, 36, -75, ROSE))]


def plain_bouquet():
    """The whole bouquet before any step, for the flower popup's preview."""
    return [plain_wrapping(), folds(), greenery()]


cut("Flower_Main_BQ_5.png", (544, 50), (524, 100), doily())
cut("Flower_Main_BQ_4.png", (542, 263), (440, 446), plain_wrapping())
cut("ClipPart.png", (548, 224), (446, 368), wrapping(fill=WHITE))
cut("Flower_Main_BQ_2.png", (688, 68), (732, 616), folds(), fallen_petals())
cut("Flower_Main_BQ_1.png", (531, 508), (530, 400), greenery())
