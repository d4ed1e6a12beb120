"""Both spas are drawn on one sheet: the game's own x, from -128 to 1152, and y running down from the top."""

from kit.svg import picture

LEFT, WIDTH, HEIGHT = -128, 1280, 768


def backdrop(name, *body):
    picture(name, WIDTH, HEIGHT, *body, view=(LEFT, 0, WIDTH, HEIGHT))


def cut(name, centre, width, height, *body):
    """Cuts a picture out of the sheet. `centre` is where the game places it (y up)."""
    x, y = centre
    picture(name, width, height, *body, view=(x - width / 2, HEIGHT - y - height / 2, width, height))


def on_sheet(points):
    """Points of the game (y up) as points of the sheet."""
    return [(x, HEIGHT - y) for x, y in points]
