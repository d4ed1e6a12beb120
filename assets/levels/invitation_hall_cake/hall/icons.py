"""The category buttons: one bold thing each, about 70 across, on a colour that none of its page shares."""

from kit import ui
from kit.clipart import clip
from kit.motifs import HEART, blossom, bow, heart, leaf, pearl, rose, star
from kit.palette import CREAM, GOLD, LEAF, LILAC, MINT, PEACH, ROSE, SKY, WHITE, WOOD, dark, light
from kit.svg import (at, circle, ellipse, line, mirrored, path, picture, polygon, radial, rect, rimmed,
                     shadowed, soft)

from . import banquet, hangings
from .hangings import LEMON
from .room import RUBY

BLUE, GREEN, VIOLET, YELLOW, NIGHT = "#5fb8f0", "#5fcfa4", "#a885e8", "#ffd75e", "#6a62c8"


def paint_roller():
    return [path("M-30-31H14V12q-5 9-11 0q-5 18-11 0q-5 10-11 0q-5 22-11 0Z", fill=light(ROSE, 0.35)),
            heart(-18, 0, 13, WHITE), line("M20-21H29V-3L13 5V14", WHITE, 4.5), rect(7, 11, 12, 23, 5, **soft(GOLD, 2)),
            rect(-33, -32, 54, 21, 8, **soft(ROSE, 2)), line("M-25-26H12", WHITE, 3, opacity=0.7)]


def floor_tiles():
    def corner(column, row):
        return (column - 1.5) * (14 + 3.4 * row), (-24, -10, 7, 27)[row]

    return [rect(-36, 26, 72, 6, 2, fill=dark(RUBY, 0.2)),
            [polygon([corner(column + dx, row + dy) for dx, dy in ((0, 0), (1, 0), (1, 1), (0, 1))],
                     fill=WHITE if (column + row) % 2 else RUBY) for column in range(3) for row in range(3)]]


def stage():
    steps = [[rect(-half, y, 2 * half, 12, 3, **soft(CREAM, 1.6)), rect(-half / 2, y, half, 12, **soft(RUBY, 1.2))]
             for half, y in ((21, -2), (28, 9), (35, 20))]
    spotlight = path("M-35-34L-29-38L14-8L-8 4Z", fill=WHITE, opacity=0.45)
    return [mirrored(0, spotlight), steps, star(0, -17, 36, LEMON)]


def curtains():
    drape = [path("M-32-27H-1C-3-8-12 2-21 8C-16 16-15 24-15 32H-32Z", **soft(RUBY, 1.8)),
             line("M-12-24Q-14-6-25 6M-23-24Q-23-8-28 5M-25 14V29", light(ROSE, 0.3), 2),
             rect(-34, 5, 16, 6, 3, **soft(GOLD, 1.2)), circle(-33, -28, 4.5, **soft(GOLD, 1.2))]
    return [rect(-26, -26, 52, 56, fill=light(SKY, 0.6)), mirrored(0, drape),
            rect(-32, -31, 64, 6, 3, **soft(GOLD, 1.2))]


def flower_pot():
    return [leaf(0, 8, 36, -72), leaf(0, 8, 36, 72), blossom(-18, -12, 30, LEMON, PEACH), blossom(18, -12, 30),
            rose(0, -18, 33), path("M-17 10H17L12 34H-12Z", **soft("#f08a52", 1.8)),
            rect(-21, 4, 42, 10, 4, **soft("#f08a52", 1.8))]


def wreath():
    blooms = ((0, -14), (-15, -24), (-28, -13), (-24, 4), (-13, 17), (15, -24), (28, -13), (24, 4), (13, 17), (0, 27))
    return [at(0, 2, line(HEART, dark(LEAF, 0.1), 22), scale=0.58),
            [rose(x, y, 19, WHITE if index % 2 else ROSE) for index, (x, y) in enumerate(blooms)]]


def cake_table():
    return [rect(-4, 6, 8, 24, **soft(GOLD, 1.6)), path("M-20 34Q0 18 20 34Z", **soft(GOLD, 1.6)),
            path("M-33-2V10" + "q5.5 9 11 0" * 6 + "V-2Z", **soft(ROSE, 1.6)),
            ellipse(0, -2, 33, 8, **soft(WHITE, 1.6)),
            clip("shortcake", 0, -17, 36)]


def dining_table():
    leg = rect(-27, 8, 8, 24, 3, **soft(dark(WOOD, 0.1), 1.6))
    setting = [ellipse(-13, -13, 10, 5.5, fill=WHITE, stroke=dark(SKY, 0.2), stroke_width=1.8)]
    return [mirrored(0, leg), path("M-35-4V11" + "q7 9 14 0" * 5 + "V-4Z", **soft(RUBY, 1.6)),
            path("M-25-23H25L35-3H-35Z", **soft(light(ROSE, 0.2), 1.6)), mirrored(0, setting),
            [pearl(x, 7, 6) for x in range(-28, 29, 14)]]


def chair():
    return [mirrored(0, rect(-21, 12, 7, 22, 3, **soft(GOLD, 1.6)), rect(-16, -8, 6, 16, **soft(GOLD, 1.4))),
            rect(-21, -35, 42, 35, 15, **soft(GOLD, 1.8)), rect(-15, -29, 30, 24, 10, **soft(RUBY, 1.2)),
            heart(0, -17, 13, WHITE), rect(-25, 11, 50, 7, 3, **soft(GOLD, 1.6)),
            rect(-24, 2, 48, 12, 6, **soft(RUBY, 1.6))]


def balloons():
    places = ((-18, -6, LEMON), (18, -6, MINT), (0, -15, RUBY))
    return [[line(f"M{x} {y + 14}Q{x * 0.6} 22 0 28", WHITE, 2) for x, y, _ in places],
            [hangings.ball(x, y, 16, colour, 1.2) for x, y, colour in places], bow(0, 25, 20)]


def cake():
    def tier(half, y):
        return [rect(-half, y, 2 * half, 17, 3, **soft(ROSE, 1.6)),
                path(f"M{-half} {y}v5" + "q5 8 10 0" * (half // 5) + "v-5Z", **soft(WHITE, 1.2))]

    return [ellipse(0, 29, 35, 5, **soft(GOLD, 1.4)), tier(30, 12), tier(20, -4), tier(10, -20),
            heart(0, -27, 17, RUBY)]


def candles():
    return [ellipse(0, 29, 33, 6, **soft(GOLD, 1.4)),
            [at(x, 29, banquet.lit(0, 0, 13, height, colour), scale=1.28)
             for x, height, colour in ((-19, 20, SKY), (19, 24, CREAM), (0, 31, ROSE))]]


def chandelier():
    arms = "M0-34V14M-25 0C-25 22 0 20 0 8C0 20 25 22 25 0"
    return [banquet.rod(arms, GOLD, 4.5), path("M-11-35H11Q0-20-11-35Z", **soft(GOLD, 1.4)), star(0, -6, 22),
            mirrored(0, banquet.lit(25, 0, 8, 13, WHITE), ellipse(25, 1, 9, 3.5, **soft(GOLD, 1.2)),
                     hangings.crystal(19, 16, 1.05)), hangings.crystal(0, 14, 1.25)]


def outlined(name, size=66):
    return rimmed(clip(name, 0, 0, size), width=1.6)


# Five to a page, in the game's order.
ICONS = (
    (BLUE, paint_roller()), (YELLOW, floor_tiles()), (NIGHT, stage()), (GREEN, curtains()), (VIOLET, flower_pot()),
    (YELLOW, wreath()), (NIGHT, cake_table()), (GREEN, dining_table()), (VIOLET, chair()), (BLUE, balloons()),
    (GREEN, cake()), (VIOLET, candles()), (ROSE, outlined("clinking-glasses")), (BLUE, outlined("hamburger", 62)),
    (NIGHT, chandelier()),
)
for number, (colour, icon) in enumerate(ICONS, 1):
    cushion = (5, 4, 80, 79, 18)
    picture(f"wh_panel_button_{number}.png", 90, 90,
            rect(*cushion, fill=radial(light(colour, 0.45), colour, radius=0.7), stroke=WHITE, stroke_width=2),
            shadowed(at(45, 43.5, icon), drop=1.5, blur=1))
picture("wh_panel_button_box.png", 90, 90, ui.tile(90, 90, LILAC))
