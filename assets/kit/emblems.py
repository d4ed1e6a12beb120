"""A rainbow and a white dove for stickers, each about 80 across and centred on the origin."""

from .clipart import clip
from .palette import SKY, WHITE, dark, light
from .svg import circle, line, mirrored, rimmed

RAINBOW = ("#ff5757", "#ffb23c", "#ffe94a", "#4acf43", "#58b8f0", "#9879ff")


def rainbow():
    cloud = rimmed([circle(x, y, radius, fill=WHITE) for x, y, radius in ((19, 19, 8), (28, 14, 10), (35, 20, 7),
                                                                           (27, 22, 7))], colour=SKY, width=1.2)
    return [[line(f"M{-radius} 12a{radius} {radius + 2} 0 0 1 {2 * radius} 0", colour, 4.6)
             for radius, colour in zip(range(37, 0, -4), RAINBOW)], mirrored(0, cloud)]


def dove():
    def whitened(colour):
        is_pale_grey = colour[1:3] == colour[5:7] and int(colour[1:3], 16) > 150
        return light(colour, 0.65) if is_pale_grey else colour

    return rimmed(clip("dove", 0, 0, 76, recolour=whitened), colour=dark(SKY, 0.1), width=1.2)
