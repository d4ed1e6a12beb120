"""The level is drawn on one sheet, the screen layer with y running down, and its pictures are cut from that."""

from kit.svg import picture

HEIGHT = 768

# The three face masks: the colour of the cream.
CREAMS = {"blue": "#8fd3f4", "pink": "#f9a0c4", "orange": "#ffb454"}


def cut(name, position, width, height, *body):
    """Registers the part of the sheet under a picture that the game centres on `position` (y up)."""
    x, y = position
    picture(name, width, height, *body, view=(x - width / 2, HEIGHT - y - height / 2, width, height))


def centred(name, width, height, *body):
    """Registers a picture whose drawing has its origin at the picture's centre."""
    picture(name, width, height, *body, view=(-width / 2, -height / 2, width, height))
