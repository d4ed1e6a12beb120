"""The paper that the colours tint, the ten patterns, and the swatches of both."""

from kit.motifs import HEART, blossom, bow, leaf, pearl, rose, sparkle, star
from kit.palette import BERRY, BLUSH, CORAL, CREAM, GOLD, LILAC, MINT, PEACH, ROSE, SKY, WHITE, dark, light
from kit.svg import at, circle, ellipse, line, linear, path, pattern, picture, rect, shadowed, soft

from .parts import paint_shading

# The same as ShoesDesigner2's colourTable.
COLOURS = ("#ff234a", "#ff0267", "#1c03ff", "#eaff2c", "#5ba0ff", "#ffe32a", "#c9ff2c", "#0cff9d", "#ff6c11", "#09ff3a")


def _cloth(size, ground, *motifs, turn=0):
    return pattern(size, size, rect(0, 0, size, size, fill=ground), motifs, turn=turn)


def _staggered(size, ground, first, second):
    return _cloth(size, ground, at(size / 4, size / 4, first), at(size * 0.75, size * 0.75, second))


def _heart(colour, scale):
    return at(0, 0, path(HEART, fill=colour), scale=scale)


PATTERNS = (
    _staggered(40, ROSE, circle(0, 0, 7, fill=WHITE), circle(0, 0, 7, fill=WHITE)),
    _staggered(52, CREAM, _heart(CORAL, 0.24), _heart(BERRY, 0.19)),
    _cloth(72, WHITE, [rect(12 * index, 0, 12.5, 72, fill=colour)
                       for index, colour in enumerate((CORAL, PEACH, "#ffe680", MINT, SKY, LILAC))], turn=30),
    _staggered(60, SKY, blossom(0, 0, 29), blossom(0, 0, 22, turn=30)),
    _staggered(52, "#6a55c0", star(0, 0, 25), sparkle(0, 0, 18)),
    _cloth(32, WHITE, rect(0, 0, 16, 32, fill=dark(MINT, 0.1), opacity=0.6),
           rect(0, 0, 32, 16, fill=dark(MINT, 0.1), opacity=0.6), turn=20),
    _cloth(32, MINT, [circle(x, y, 16, fill=linear(dark(SKY, 0.25), SKY, light(MINT, 0.5)), stroke=WHITE,
                             stroke_width=2)
                      for x, y in ((16, 32), (0, 16), (32, 16), (16, 0))]),
    _staggered(68, light(BLUSH, 0.5), [leaf(0, 3, 18, -70), leaf(0, 3, 18, 70), rose(0, 0, 26)],
               rose(0, 0, 20, CORAL)),
    _cloth(30, GOLD, rect(1, 1, 28, 28, 5, fill=linear(light(GOLD, 0.6), GOLD, end=(1, 1)), stroke=dark(GOLD, 0.25),
                          stroke_width=2), [pearl(x, y, 10) for x in (0, 30) for y in (0, 30)], turn=45),
    _staggered(64, light(LILAC, 0.2), bow(0, 0, 30, WHITE), bow(0, 0, 28, ROSE)),
)

# These lie with their lower-left corner at the origin and reach past the whole shoe.
WIDTH, HEIGHT = 860, 750


def _sheet(name, paint):
    picture(name, WIDTH, HEIGHT, rect(0, 0, 1024, 768, fill=paint), paint_shading(),
            view=(0, 768 - HEIGHT, WIDTH, HEIGHT))


def paint_blob(colour):
    blob = ("M40 8C52 4 54 16 62 18C76 22 70 34 72 42C78 56 64 58 60 64C54 78 42 68 34 70C20 76 20 62 14 56"
            "C2 48 12 38 12 30C10 14 28 16 40 8Z")
    return shadowed(path(blob, **{**soft(colour), "fill": linear(light(colour, 0.2), colour, colour)}),
                    ellipse(31, 27, 10, 5, fill=WHITE, opacity=0.7, transform="rotate(-35 31 27)"), drop=2, blur=1.2)


def swatch(paint):
    return [shadowed(at(5, 4, rect(0, 0, 104, 104, 24, fill=paint), scale=70 / 104), drop=2, blur=1.2),
            rect(5, 4, 70, 70, 16, fill="none", stroke=dark(BLUSH, 0.3), stroke_width=2),
            line("M13 26Q13 12 27 12", WHITE, 3, opacity=0.7)]


_sheet("BlankPaper.png", WHITE)
for number, (paint_colour, cloth) in enumerate(zip(COLOURS, PATTERNS), 1):
    _sheet(f"ShoesView2_Pattern_{number}.png", cloth)
    picture(f"Shoes_View2_Panel_Color_{number}.png", 80, 80, paint_blob(paint_colour))
    picture(f"Shoes_View2_Pattern_{number}.png", 80, 80, swatch(cloth))
