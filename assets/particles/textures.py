"""The small pictures that particles show. Each is a strip of square cells, of which a particle takes one."""

from kit.motifs import blossom, heart, sparkle, star
from kit.palette import BLUSH, CORAL, CREAM, GOLD, LILAC, MINT, PEACH, ROSE, SKY, WHITE, dark, light
from kit.svg import around, at, blurred, circle, ellipse, glow, line, linear, path, picture, radial, rect, soft


def strip(name, side, *cells):
    """Registers the cells, each drawn 100 across about the origin, and returns the keys that name them."""
    file = f"Particle_{name}.png"
    # The margin keeps a cell from bleeding into its neighbour when it is filtered.
    picture(file, side * len(cells), side,
            [at((index + 0.5) * side, side / 2, cell, scale=(side - 4) / 100) for index, cell in enumerate(cells)])
    return dict(picture=file, frames=len(cells))


def paper(colour):
    return rect(-34, -18, 68, 36, 7, **soft(colour, 4))


def streamer(colour):
    curl = "M-40 22C-36-34-6-34-8 0C-10 30 16 30 16 0C16-22 30-28 40-22"
    return [line(curl, dark(colour, 0.25), 17), line(curl, light(colour, 0.2), 11)]


def petal(colour):
    return [path("M0 46C-46 14-38-40-10-44L0-33L10-44C38-40 46 14 0 46Z", fill=linear(light(colour, 0.6), colour),
                 stroke=dark(colour, 0.15), stroke_width=3, stroke_linejoin="round"),
            line("M0 34Q-4 10 0-8", dark(colour, 0.1), 3)]


def twinkle(colour):
    return [glow(0, 0, 42, 42, colour, 0.8), sparkle(0, 0, 100, colour), sparkle(0, 0, 74)]


def bubble(sheen):
    return [circle(0, 0, 46, fill=radial((0.5, WHITE, 0.15), (0.85, sheen, 0.5), (1, WHITE, 0.9)),
                   stroke=dark(sheen, 0.08), stroke_width=3.5),
            ellipse(-17, -22, 14, 8, fill=WHITE, transform="rotate(-38 -17 -22)"),
            line("M33 10Q28 28 10 33", WHITE, 4.5, opacity=0.85)]


def drop(width):
    return at(0, 0, path("M0-48C7-20 24 4 24 24A24 24 0 0 1-24 24C-24 4-7-20 0-48Z",
                         fill=linear((0, WHITE, 0.4), light(SKY), SKY), stroke=dark(SKY, 0.15), stroke_width=3),
              ellipse(-8, 22, 6, 12, fill=WHITE, opacity=0.9), scale=(width, 1))


def cloud(turn):
    return blurred(8, [circle(x, y, 19, fill=WHITE) for x, y, _ in around(3, 12, turn)])


CONFETTI = strip("Confetti", 48, heart(0, 0, 92), heart(0, 0, 80, CORAL), star(0, 0, 98), star(0, 0, 84, SKY),
                 blossom(0, 0, 90), *map(paper, (MINT, LILAC, GOLD, ROSE)), *map(streamer, (SKY, PEACH, MINT)))
STARS = strip("Stars", 48, star(0, 0, 96), star(0, 0, 76, light(GOLD)), star(0, 0, 72, SKY), heart(0, 0, 72),
              twinkle(GOLD), twinkle(ROSE))
TWINKLES = strip("Twinkles", 40, twinkle(GOLD), twinkle(CREAM), twinkle(light(SKY)))
HEARTS = strip("Hearts", 48, *(heart(0, 0, 92, colour) for colour in (ROSE, CORAL, BLUSH)))
PETALS = strip("Petals", 40, petal(ROSE), petal(BLUSH), petal(light(ROSE)), petal(light(PEACH)),
               blossom(0, 0, 92), heart(0, 0, 72, light(ROSE, 0.2)))
BUBBLES = strip("Bubbles", 48, *map(bubble, (SKY, light(LILAC), light(SKY), BLUSH)))
DROPS = strip("Drops", 32, drop(0.85), drop(0.6), drop(0.4))
CLOUDS = strip("Clouds", 64, *map(cloud, (0, 40, 80)))
MIST = strip("Mist", 40, cloud(0), cloud(60), twinkle(light(SKY)), twinkle(CREAM))
SPARKS = strip("Sparks", 32, twinkle("#ff9a2e"), twinkle(GOLD), [glow(0, 0, 36, 36, "#ff9a2e", 1),
                                                                 circle(0, 0, 12, fill=CREAM)])
FLAME = strip("Flame", 32, circle(0, 0, 50, fill=radial((0, WHITE, 1), (0.35, SKY, 0.9), (1, "#4f7df5", 0))))
