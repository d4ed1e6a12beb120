"""The sticker edit panel and its tools. The panel stands upright on the invitation and lies flat for the shoe."""

from kit import ui
from kit.palette import BLUSH, CORAL, GOLD, LILAC, MINT, PEACH, ROSE, SKY, WHITE, dark, light
from kit.svg import at, circle, line, path, picture, radial, rect, shadowed, soft


def _solid(outline, colour):
    return path(outline, fill=colour, stroke=colour, stroke_width=6, stroke_linejoin="round", fill_rule="evenodd")


def turn_clockwise(colour):
    return [line("M22 16A27 27 0 1 1 17-21", colour, 11), _solid("M31-33V-7H5Z", colour)]


def turn_anticlockwise(colour):
    return at(0, 0, turn_clockwise(colour), scale=(-1, 1))


def mirror(colour):
    return [_solid("M-13-20V20L-37 0ZM13-20V20L37 0Z", colour), line("M0-32V32", colour, 5, stroke_dasharray="8 10")]


def bin_(colour):
    return [_solid("M-19-8H19L15 30H-15Z", colour), line("M-25-20H25M-7-28H7", colour, 8)]


def padlock(shackle):
    return lambda colour: [_solid("M-21-1H21V28H-21ZM-6 13A6 7 0 1 0 6 13A6 7 0 1 0-6 13Z", colour),
                           line(shackle, colour, 8)]


# The first three stand only 55 apart.
TOOLS = (
    (54, SKY, turn_anticlockwise), (54, SKY, turn_clockwise), (54, LILAC, mirror), (59, MINT, ui.PLUS),
    (59, MINT, ui.MINUS), (59, CORAL, bin_), (59, dark(GOLD, 0.2), padlock("M-13 0V-15A13 13 0 0 1 13-15V0")),
    (59, dark(PEACH, 0.08), padlock("M8 0V-19A13 13 0 0 1 34-19V-13")),
)
for number, (size, tool_colour, face) in enumerate(TOOLS, 1):
    picture(f"ZoomInOut_{number}.png", size, size,
            at(size / 2, size / 2, at(-50, -50, ui.round_button(100, tool_colour, face)), scale=size / 96))

# No wider than its tools, so that it leaves the shoe's sole in view.
picture("ZoomInOut_Panel.png", 136, 550,
        shadowed(rect(38, 16, 60, 506, 30, **soft(light(ROSE, 0.45))), blur=2),
        circle(69, 234, 31, fill=radial(WHITE, WHITE, BLUSH), stroke=GOLD, stroke_width=3))
