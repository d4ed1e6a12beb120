"""Cutting pictures out of drawings that are laid out round an origin."""

from kit import ui
from kit.palette import BLUSH
from kit.svg import at, picture


def centred(name, width, height, *body, on=(0, 0), zoom=1):
    """A picture whose centre shows the drawing's point `on`, with `zoom` pixels to the drawing's unit."""
    picture(name, width, height, *body,
            view=(on[0] - width / zoom / 2, on[1] - height / zoom / 2, width / zoom, height / zoom))


def thumbnail(name, size, *body, colour=BLUSH):
    """A square tile showing a drawing that is at most 100 across and centred on the origin."""
    picture(name, size, size, ui.tile(size, size, colour), at(size / 2, size / 2 - 1.5, *body, scale=size * 0.0078))
