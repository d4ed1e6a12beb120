"""The game's name, and the ribbons and plump letters that go with it."""

from kit.motifs import heart, leaf, sparkle
from kit.palette import BERRY, GOLD, ROSE, WHITE, dark, light
from kit.svg import at, line, linear, mirrored, path, polygon, shadowed, soft, text

from .scenery import garland


def plump(words, x, y, size, colour=ROSE):
    """Glossy letters in a white and gold rim, starting at x and standing on y.

    They are not centred, because the rasteriser misplaces centred text in a picture that is drawn wide.
    """
    def rim(paint, share, drop=0):
        return text(words, x, y + drop, size, anchor="start", fill=paint, stroke=paint, stroke_width=size * share,
                    stroke_linejoin="round")

    gloss = linear((0, light(colour, 0.6)), (0.45, colour), (1, dark(colour, 0.2)), start=(0, y - size * 0.75),
                   end=(0, y), absolute=True)
    return [rim(dark(GOLD, 0.35), 0.2, size * 0.025), rim(GOLD, 0.185), rim(WHITE, 0.135),
            rim(dark(colour, 0.42), 0.04),
            text(words, x, y, size, anchor="start", fill=gloss, stroke=gloss, stroke_width=size * 0.012)]


def wedding_rings(x, y, size):
    """Two linked rings, one with a diamond."""
    def band(outline):
        return [line(outline, dark(GOLD, 0.35), 10), line(outline, GOLD, 7), line(outline, light(GOLD, 0.7), 2.2)]

    def ring(centre):
        return band(f"M{centre - 27} 10a27 27 0 1 1 54 0a27 27 0 1 1-54 0")

    diamond = [polygon([(-9, -17), (9, -17), (16, -8), (0, 9), (-16, -8)], **soft("#bfe9ff", 1.5)),
               line("M-16-8H16M-6-8L0 8L6-8L0-17Z", WHITE, 1.2)]
    overlap = path("M-6-15.5A27 27 0 0 1 9-1", fill="none", stroke=GOLD, stroke_width=7)
    return at(x, y, ring(-16), ring(18), overlap, at(-22, -26, diamond, turn=-12), sparkle(-40, -42, 18),
              scale=size / 100)


def title():
    """860 x 260, centred on the origin."""
    flourish = [line("M30 86C90 70 130 104 200 88C226 82 226 62 210 64C200 66 202 78 210 77", colour, width)
                for colour, width in ((dark(GOLD, 0.3), 8), (light(GOLD, 0.25), 5))]
    return shadowed(mirrored(0, flourish, garland([(366, 8), (312, 72), (350, 46)], 48, 12), leaf(70, 84, 30, 120)),
                    wedding_rings(6, -68, 100), plump("Zorvanelle", -326, 52, 158, "#f55c93"), heart(0, 88, 48),
                    sparkle(-352, -84, 36), sparkle(286, -58, 28), sparkle(-110, -52, 20), drop=4, blur=3)


def ribbon(width, height, colour=BERRY):
    """A banner with folded tails, centred on the origin. The tails reach 0.75 heights further."""
    half, top, tail = width / 2, -height / 2, height * 0.75
    edge = dict(stroke=dark(colour, 0.4), stroke_width=2, stroke_linejoin="round")
    end = polygon([(half - tail / 2, top * 0.6), (half + tail, top * 0.6), (half + tail * 0.6, -top * 0.25),
                   (half + tail, -top * 1.15), (half - tail / 2, -top * 1.15)], fill=dark(colour, 0.14), **edge)
    return [mirrored(0, end), path(f"M{-half} {top}H{half}V{-top}H{-half}Z",
                                   fill=linear(light(colour, 0.14), colour, dark(colour, 0.1)), **edge),
            [line(f"M{-half + 3} {y}H{half - 3}", light(GOLD, 0.3), height / 32) for y in (top * 0.82, -top * 0.82)]]
