"""The small ornaments that recur all over the game. Each is centred on (x, y) and `size` across."""

from .palette import GOLD, LEAF, ROSE, WHITE, dark, light
from .svg import around, at, circle, ellipse, line, path, polygon, radial, soft

# 100 across, centred on the origin.
HEART = "M0 44C-12 33-50 10-50-17C-50-46-12-54 0-25C12-54 50-46 50-17C50 10 12 33 0 44Z"


def heart(x, y, size, colour=ROSE, turn=0):
    return at(x, y, path(HEART, **soft(colour, 4)),
              ellipse(-26, -22, 12, 7, fill=WHITE, opacity=0.65, transform="rotate(-35 -26 -22)"),
              scale=size / 100, turn=turn)


def star(x, y, size, colour=GOLD, turn=0):
    points = [(px * (0.52 if index % 2 else 1), py * (0.52 if index % 2 else 1))
              for index, (px, py, _) in enumerate(around(10, 48))]
    return at(x, y, polygon(points, **soft(colour, 5)), scale=size / 100, turn=turn)


def sparkle(x, y, size, colour=WHITE, **style):
    return at(x, y, path("M0-50Q6-6 50 0Q6 6 0 50Q-6 6-50 0Q-6-6 0-50Z", fill=colour), scale=size / 100, **style)


def pearl(x, y, size, colour="#f6e9f0"):
    return circle(x, y, size / 2, fill=radial(WHITE, colour, dark(colour, 0.18), centre=(0.36, 0.3), radius=0.75),
                  stroke=dark(colour, 0.28), stroke_width=max(0.5, size / 18))


def leaf(x, y, size, turn=0, colour=LEAF):
    """A leaf whose stalk is at (x, y); it points up when not turned."""
    return at(x, y, path("M0 0C-36-22-30-72 0-100C30-72 36-22 0 0Z", **soft(colour, 4)),
              line("M0-6V-76", light(colour, 0.55), 3.5), scale=size / 100, turn=turn)


def blossom(x, y, size, colour=WHITE, centre=GOLD, petals=5, turn=0):
    width = min(21, 100 / petals)
    return at(x, y, [at(px, py, ellipse(0, 0, 24, width, **soft(colour, 3)), turn=angle)
                     for px, py, angle in around(petals, 25)],
              circle(0, 0, 13, **soft(centre, 3)), scale=size / 100, turn=turn)


def rose(x, y, size, colour=ROSE, turn=0):
    def whorl(count, distance, radius, tone, start):
        return [circle(px, py, radius, fill=radial(dark(tone, 0.1), tone, light(tone, 0.4), centre=(0, 0),
                                                   radius=distance + radius, absolute=True),
                       stroke=dark(colour, 0.25), stroke_width=2.5)
                for px, py, _ in around(count, distance, start)]

    return at(x, y, whorl(6, 27, 22, colour, -90), whorl(5, 17, 18, colour, -55),
              circle(0, 0, 18, fill=dark(colour, 0.05), stroke=dark(colour, 0.25), stroke_width=2.5),
              line("M1 1C-6 3-7-7 1-8C11-9 13 5 3 10C-5 13-13 8-14 1", dark(colour, 0.32), 2.8),
              scale=size / 100, turn=turn)


def posy(x, y, size, colour=ROSE, turn=0):
    """A rose between leaves and two blossoms: the corner piece of frames and panels."""
    return at(x, y, leaf(-8, 2, 44, -105), leaf(8, 2, 44, 105), leaf(-8, 0, 36, -55), leaf(8, 0, 36, 55),
              blossom(-25, 8, 25), blossom(25, 8, 25, turn=20), rose(0, 0, 44, colour),
              scale=size / 100, turn=turn)


def bow(x, y, size, colour=ROSE, turn=0):
    half = [path("M-3 4C-14 16-24 28-30 42L-19 39L-13 49C-8 34-2 20 2 6Z", **soft(dark(colour, 0.06))),
            path("M-4-2C-18-26-48-34-49-8C-50 18-20 16-4 4Z", **soft(colour)),
            path("M-6 0C-16-8-28-11-33-6C-28 1-16 3-6 2Z", fill=dark(colour, 0.2), opacity=0.7)]
    return at(x, y, half, at(0, 0, half, scale=(-1, 1)), ellipse(0, 1, 9, 11, **soft(colour)),
              scale=size / 100, turn=turn)
