"""Cutting pictures out of drawings that are laid out round an origin."""

from kit import ui
from kit.palette import BLUSH, CREAM, GOLD, ROSE, light
from kit.svg import at, linear, picture, rect, shadowed, soft


def centred(name, width, height, *body, on=(0, 0), zoom=1):
    """A picture whose centre shows the drawing's point `on`, with `zoom` pixels to the drawing's unit."""
    picture(name, width, height, *body,
            view=(on[0] - width / zoom / 2, on[1] - height / zoom / 2, width / zoom, height / zoom))


def tile(width, height, colour):
    """A tile round the origin. The side trays are narrow, so it is smaller than the picture that takes the touch."""
    return at(-width / 2, -height / 2, ui.tile(width, height, colour))


def thumbnail(name, size, *body, colour=BLUSH):
    """A square tile showing a drawing that is at most 100 across and centred on the origin."""
    centred(name, size, size, tile(size - 4, size - 4, colour), at(0, -1.5, *body, scale=(size - 4) * 0.0078))


def tray(name, width, height, middle, colour=ROSE):
    """A slim tray whose middle lies `middle` to the right of the picture's, so that all of it is inside the window."""
    left, top = middle - width / 2, 4 - height / 2
    centred(name, width + 2 * abs(middle) + 6, height,
            shadowed(rect(left + 1, top, width - 2, height - 12, 26, **soft(light(colour, 0.1), 2)), blur=1.5),
            rect(left + 5, top + 8, width - 10, height - 28, 21, fill=linear(CREAM, light(colour, 0.8)), stroke=GOLD,
                 stroke_width=2))
