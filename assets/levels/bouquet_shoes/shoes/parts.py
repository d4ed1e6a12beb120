"""Each part of the shoe three ways: in colour, blank for painting, and as the outline that marks it."""

from kit.palette import BLUSH, INK, WHITE, dark, light, mix
from kit.svg import (at, blurred, circle, clipped, group, line, linear, masked, path, picture, radial, rect, rimmed,
                     silhouette)

from . import shapes

BLACK = "#000000"
EDGE = 3.5
PENCIL = "#3d0018"
HALO = "#ffa516"
# Paint lands only where a picture is more than half opaque. Lines and highlights stay just below that,
# so a painted shoe keeps them.
UNPAINTABLE = "#7a7a7a"


def _piece(piece, fill, edge, gloss):
    x, y, scale, turn = piece.place
    return at(x, y, path(piece.outline, fill=fill, fill_rule="evenodd", stroke=edge, stroke_width=EDGE / scale,
                         stroke_linejoin="round"),
              piece.seams and line(piece.seams, edge, 3 / scale),
              piece.stitches and line(piece.stitches, edge, 2.6, stroke_dasharray="7 8"),
              piece.gloss and line(piece.gloss, gloss, 6 / scale), scale=scale, turn=turn)


def coloured(part, recolour=lambda colour: colour):
    def draw(piece):
        colour = recolour(piece.colour)
        fill = linear(light(colour, 0.42), colour, mix(colour, dark(colour, 0.3), 0.22), end=(0.35, 1))
        return _piece(piece, fill, dark(colour, 0.36), light(colour, 0.8))

    return [draw(piece) for piece in part]


def flat(part, colour):
    return [_piece(piece, colour, colour, colour) for piece in part]


def body_shading(strength=1.0):
    """The roundness of the body, as shadow to lay over whatever colour it has."""
    upper = path(shapes.UPPER)
    return group(clipped(upper, blurred(13, line(shapes.UNDERSIDE + "Q830 490 826 450", INK, 44, opacity=0.3),
                                        line("M304 290Q270 220 326 134", INK, 22, opacity=0.22))),
                 masked([path(shapes.LINING, fill=WHITE), path(shapes.UPPER, fill=BLACK)],
                        blurred(7, line(shapes.TOPLINE, INK, 26, opacity=0.3))), opacity=strength)


def paint_shading():
    """The body's shading and the shadow that it casts on the parts below, for the paper and the patterns."""
    return [masked([rect(0, 0, 1024, 768, fill=WHITE), path(shapes.UPPER, fill=BLACK)],
                   blurred(8, line(shapes.UNDERSIDE, INK, 30, opacity=0.3))), body_shading()]


def blank(part, overlay=""):
    """The part as the player paints it: a white drawing whose fill alone takes paint."""
    drawing = [_piece(piece, linear(WHITE, mix(WHITE, piece.colour, 0.14)), PENCIL, WHITE) for piece in part]
    return masked([_piece(piece, WHITE, UNPAINTABLE, UNPAINTABLE) for piece in part], drawing, overlay)


def blank_under_body(part):
    """Cut to meet the body in a pencil line. The saved picture stacks the parts in another order than the screen
    does, and must look the same."""
    def seam(colour):
        return line(shapes.UPPER, colour, EDGE + 3)

    return masked([rect(0, 0, 1024, 768, fill=WHITE), seam(UNPAINTABLE), flat(shapes.BODY, BLACK)],
                  blank(part, seam(PENCIL)))


def outline(part, behind=()):
    """A halo round what shows of a part that lies `behind` another."""
    shape = masked([rect(0, 0, 1024, 768, fill=WHITE), flat(behind, BLACK)], flat(part, WHITE))
    halo = rimmed(rimmed(silhouette(HALO, shape), colour=HALO, width=5.5), width=2.5)
    return masked([rect(0, 0, 1024, 768, fill=WHITE), silhouette(BLACK, shape)], halo)


def whole_shoe(*parts, body=shapes.SATIN, design=()):
    upper = coloured(shapes.BODY, lambda colour: body if colour == shapes.SATIN else colour)
    return [[coloured(part) for part in parts], upper, body_shading(0.7), coloured(design)]


def _cut(name, frame, drawing):
    """`frame` is where the game centres the picture (y up), and its size."""
    x, y, width, height = frame
    picture(name, width, height, drawing, view=(x - width / 2, 768 - y - height / 2, width, height))


BODY_FRAME = (553, 457, 564, 424)
_cut("Shoes_Main.png", BODY_FRAME, whole_shoe())
_cut("Shoes_View2_MainShoes.png", BODY_FRAME, blank(shapes.BODY, body_shading(0.6)))
_cut("LShoes_View2_MainShoes.png", BODY_FRAME, outline(shapes.BODY))

# The variants of a part, and their frame.
PARTS = (
    (shapes.SOLES, (553, 352, 604, 324)),
    (shapes.HEELS, (384, 369, 180, 358)),
    (shapes.SHAPES, (554, 353, 556, 326)),
    (shapes.DESIGNS, (523, 517, 540, 450)),
)
for number, (variants, part_frame) in enumerate(PARTS, 1):
    on_top = variants is shapes.DESIGNS
    for variant, pieces in enumerate(variants, 1):
        _cut(f"Shoes_Part_{number}_{variant}.png", part_frame, coloured(pieces))
        _cut(f"Shoes_View2_{number}_{variant}.png", part_frame, (blank if on_top else blank_under_body)(pieces))
        _cut(f"LShoes_View2_{number}_{variant}.png", part_frame, outline(pieces, () if on_top else shapes.BODY))

# The game writes each region's black number on a pearl of its own, over the paint, so that it stays legible and
# the pearl is never part of the painted shoe. The pearl is what a finger taps.
NUMBER = 58
picture("Shoes_View2_Number.png", NUMBER, NUMBER,
        circle(NUMBER / 2, NUMBER / 2, NUMBER / 2 - 1.5, fill=radial(WHITE, WHITE, BLUSH, centre=(0.42, 0.38), radius=0.62),
               stroke=PENCIL, stroke_width=2.5))
