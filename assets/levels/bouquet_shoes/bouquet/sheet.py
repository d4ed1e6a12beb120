"""The bouquet's screens are drawn in the game's own units, and each layer is cut from where it will stand."""

from kit.svg import picture

HEIGHT = 768


def down(y):
    """The drawing's y of a height in the game, whose y runs up."""
    return HEIGHT - y


def cut(name, centre, size, *body):
    """Registers the part of a whole-screen drawing that a picture placed at `centre` covers."""
    (x, y), (width, height) = centre, size
    picture(name, width, height, *body, view=(x - width / 2, down(y) - height / 2, width, height))


def centred(name, width, height, *body):
    """Registers a drawing made about the origin."""
    picture(name, width, height, *body, view=(-width / 2, -height / 2, width, height))


def placed_box(centre, size):
    """The top-left corner, in the drawing, of a picture placed at `centre`."""
    return centre[0] - size[0] / 2, down(centre[1]) - size[1] / 2
