"""The one kit of buttons, panels and frames. Each drawing fills a box whose top-left corner is the origin."""

from .motifs import HEART, pearl, posy
from .palette import BLUSH, CREAM, GOLD, MINT, ROSE, WHITE, dark, light
from .svg import at, circle, ellipse, group, line, linear, path, pattern, radial, rect, shadowed, soft


def _stroked(outline, width=15):
    return lambda colour: line(outline, colour, width)


def _filled(outline):
    return lambda colour: path(outline, fill=colour, stroke=colour, stroke_width=8, stroke_linejoin="round",
                               fill_rule="evenodd")


# Button faces, about 70 across and centred on the origin. Each takes its colour.
HOME = _filled("M0-31L33-1H23V27H11V5H-11V27H-23V-1H-33Z")
TICK = _stroked("M-25 2L-8 20L26-19")
CROSS = _stroked("M-19-19L19 19M19-19L-19 19")
PLAY = _filled("M-16-26L28 0L-16 26Z")
ARROW = _filled("M-26-8H0V-25L28 0L0 25V8H-26Z")
PLUS = _stroked("M-23 0H23M0-23V23")
MINUS = _stroked("M-23 0H23")

RIGHT, DOWN, LEFT, UP = 0, 90, 180, 270


def round_button(size, colour=ROSE, face=None, turn=0, content=""):
    """A glossy button in a gold ring, showing a white `face` or a drawing `content` (100 across, centred)."""
    glyph = face and [at(0, 3, at(0, 0, face(dark(colour, 0.3)), scale=0.74, turn=turn), opacity=0.6),
                      at(0, 0, face(WHITE), scale=0.74, turn=turn)]
    return at(size / 2, size * 0.485,
              shadowed(circle(0, 0, 44.5, **soft(GOLD, 2)), drop=2.5, blur=1.4),
              circle(0, 0, 38, fill=radial(light(colour, 0.35), colour, dark(colour, 0.12), centre=(0.5, 0.25),
                                           radius=0.8), stroke=dark(colour, 0.25), stroke_width=1.5),
              ellipse(0, -20, 25, 14, fill=linear((0, WHITE, 0.6), (1, WHITE, 0))), glyph, content,
              scale=size / 100)


def arrow_button(size, direction, colour=MINT):
    return round_button(size, colour, ARROW, direction)


def tile(width, height, colour=BLUSH, radius=None):
    """The cushion behind one tool or thumbnail."""
    radius = radius or min(width, height) * 0.22
    return [shadowed(rect(3, 2, width - 6, height - 7, radius, fill=linear(WHITE, light(colour, 0.45)),
                          stroke=dark(colour, 0.16), stroke_width=2.5), drop=2, blur=1.1),
            rect(7, 6, width - 14, height - 15, radius - 4, fill="none", stroke=WHITE, stroke_width=2, opacity=0.9)]


def choice_frame(width, height, radius=None):
    """A see-through tile for a button that the game dims when it is chosen: dimming turns its rim to ink, and only
    shades what lies within."""
    radius = radius or min(width, height) * 0.22
    return rect(5, 4, width - 10, height - 10, radius, fill="#ffa0ff", fill_opacity=0.13, stroke="#ff9ce0",
                stroke_width=5)


def panel(width, height, colour=ROSE, radius=26, fill=CREAM):
    """A stitched tray that holds tiles."""
    return [shadowed(rect(5, 4, width - 10, height - 12, radius, **soft(light(colour, 0.2))), blur=2),
            rect(13, 12, width - 26, height - 28, radius - 7, fill=linear(fill, light(colour, 0.8)), stroke=GOLD,
                 stroke_width=2.5),
            rect(9, 8, width - 18, height - 20, radius - 3.5, fill="none", stroke=WHITE, stroke_width=1.6,
                 stroke_dasharray="6 6", stroke_linecap="round", opacity=0.85)]


def heart_wallpaper(colour, spacing=56):
    """A quiet paint of small hearts."""
    return pattern(spacing, spacing, [at(spacing * place, spacing * place, path(HEART, fill=colour),
                                         scale=spacing / 480) for place in (0.25, 0.75)])


def popup_frame(width, height, colour=ROSE, fill=CREAM):
    """A popup's sheet: a pearl border with a posy at each corner. The inside starts 44 from each edge."""
    left, top, right, bottom = 28, 26, width - 28, height - 30
    across, down = round((right - left) / 26), round((bottom - top) / 26)
    pearls = [pearl(left + (right - left) * i / across, y, 11) for i in range(1, across) for y in (top, bottom)]
    pearls += [pearl(x, top + (bottom - top) * i / down, 11) for i in range(1, down) for x in (left, right)]
    inside = (42, 40, width - 84, height - 84, 22)
    corners = ((left + 12, top + 12, -45), (right - 12, top + 12, 45), (right - 12, bottom - 12, 135),
               (left + 12, bottom - 12, -135))
    return [shadowed(rect(14, 12, width - 28, height - 28, 42, **soft(light(colour, 0.15), 3)), drop=4, blur=4),
            rect(*inside, fill=radial(WHITE, fill, light(colour, 0.78), radius=0.8), stroke=GOLD, stroke_width=4),
            group(rect(*inside, fill=heart_wallpaper(colour)), opacity=0.1), pearls,
            [posy(x, y, 88, colour, turn) for x, y, turn in corners]]
