"""The toppings and stickers that are put on the cake by hand. Each is about 100 across, round the origin."""

from kit import couple
from kit.clipart import clip
from kit.emblems import dove, rainbow
from kit.motifs import HEART, blossom, bow, heart, leaf, pearl, posy, rose, sparkle, star
from kit.palette import BLUSH, GOLD, LILAC, MINT, PEACH, ROSE, SKY, WHITE, dark, light
from kit.svg import around, at, circle, clipped, ellipse, line, mirrored, path, rect, soft

from .tiers import COCOA, RAINBOW
from .trimmings import cream, macaron

RASPBERRY = "#ef4f7c"
VANILLA = "#fff3e0"


def sprinkles(*places):
    return [at(x, y, rect(-4, -1.6, 8, 3.2, 1.6, fill=RAINBOW[index % 6]), turn=index * 67)
            for index, (x, y) in enumerate(places)]


def on_cream(colour, *treat):
    """A treat nestling in a ring of piped cream."""
    def piped(*places):
        return [at(x, y, cream(colour), scale=1.05) for x, y in places]

    return [leaf(-14, 22, 46, -58), leaf(14, 22, 46, 58), piped((-33, 30), (33, 30)), treat,
            piped((-22, 39), (22, 39), (0, 42)), pearl(-12, 44, 8, GOLD), pearl(12, 44, 8, GOLD)]


def truffle():
    return [circle(0, -4, 36, **soft(COCOA)), line("M-26-20Q-4-38 14-32M-32-4Q0-26 28-20M-24 8Q6-10 33-6", WHITE, 4),
            path("M-40 8Q0 24 40 8L29 40Q0 48-29 40Z", **soft(GOLD)),
            [line(f"M{x} 18L{x * 0.8} 40", dark(GOLD, 0.2), 2) for x in range(-28, 29, 14)],
            heart(0, -38, 24, RASPBERRY), bow(0, 25, 36)]


def kiwi_slice(x, y):
    return at(x, y, circle(0, 0, 27, **soft("#8fd04a", 3)), circle(0, 0, 9, fill="#f6f8cf"),
              [at(px, py, ellipse(0, 0, 2.8, 1.4, fill=COCOA), turn=angle) for px, py, angle in around(11, 15)])


def macarons():
    pile = ((-24, 26, MINT, -6), (24, 26, LILAC, 6), (0, -8, ROSE, 0))
    return [[at(x, y, macaron(colour), scale=1.65, turn=turn) for x, y, colour, turn in pile], blossom(0, -30, 28)]


def whipped_cream():
    return [at(-30, 14, rect(-6, -56, 12, 56, 3, **soft(PEACH, 1.6)), turn=-16),
            at(0, 26, cream(VANILLA), scale=2.6), clip("cherries", 12, -26, 42),
            sprinkles((-24, 24), (-8, 36), (10, 24), (26, 30), (-12, 8), (22, 8), (2, 10))]


def lollipop():
    swirl = [at(0, 0, path("M0 0Q-22-14-6-36Q14-38 30-24Q0-26 0 0Z", fill=colour), turn=index * 60)
             for index, colour in enumerate(RAINBOW)]
    return at(0, -14, rect(-4, 20, 8, 44, 4, **soft(WHITE, 1.6)), circle(0, 0, 34, fill=WHITE),
              clipped(circle(0, 0, 34), swirl),
              circle(0, 0, 34, fill="none", stroke=dark(ROSE, 0.15), stroke_width=2.5),
              line("M-25-10Q-20-23-8-26", WHITE, 4, opacity=0.8), bow(0, 38, 44, SKY), turn=12)


TOPPINGS = [
    on_cream(VANILLA, clip("strawberry", 0, -8, 80), blossom(28, -22, 26)),
    on_cream(light(MINT, 0.6), clip("cherries", 0, -8, 80)),
    on_cream(light(LILAC, 0.6), clip("blueberries", 0, -6, 78)),
    on_cream(light(BLUSH, 0.3), kiwi_slice(-13, -14), kiwi_slice(14, 4)),
    truffle(), macarons(), whipped_cream(), lollipop(),
]


def rings():
    return [[[circle(x, 8, 27, fill="none", stroke=colour, stroke_width=width)
              for colour, width in ((dark(GOLD, 0.25), 12), (GOLD, 8), ("#fff0b8", 2))] for x in (-17, 17)],
            path("M17-18L1-36L8-46H26L33-36Z", **soft(SKY, 2)), sparkle(14, -37, 14), posy(0, 34, 74)]


def sweethearts():
    return [at(24, 0, couple.groom_head("happy"), scale=0.25, turn=-8),
            at(-24, 6, couple.bride_head("happy"), scale=0.25, turn=8), heart(0, 40, 24)]


def lace_heart():
    return [at(0, 2, line(HEART, dark(BLUSH, 0.15), 19, stroke_dasharray="0.1 15"),
               line(HEART, WHITE, 16, stroke_dasharray="0.1 15"), scale=0.86), heart(0, 2, 84, RASPBERRY),
            at(0, 1, line(HEART, light(GOLD, 0.5), 5, stroke_dasharray="0.1 10"), scale=0.66), posy(0, 2, 54, BLUSH)]


def tiara():
    half = [line("M0-24C14-16 8 10 22 12C34 10 22-8 28-12C38-4 34 16 44 14L47-2", colour, width)
            for colour, width in ((dark(GOLD, 0.25), 8), (GOLD, 5))] + [pearl(28, -17, 13), pearl(47, -7, 11)]
    return [path("M0-24C14-16 8 10 22 12L44 14V26H-44V14L-22 12C-8 10-14-16 0-24Z", fill=light(GOLD, 0.5)),
            mirrored(0, half), path("M-47 16Q0 8 47 16L44 33Q0 25-44 33Z", **soft(GOLD, 2)),
            [pearl(x, 21 + x * x / 480, 10, colour) for x, colour in ((-34, SKY), (-17, ROSE), (0, MINT), (17, ROSE),
                                                                      (34, SKY))],
            heart(0, -2, 22, RASPBERRY), star(0, -32, 26)]


STICKERS = [
    sweethearts(), lace_heart(), rings(), [heart(0, 4, 98, SKY), at(0, -2, dove(), scale=0.97)],
    [leaf(-20, 30, 34, -70), rose(-22, 28, 36), blossom(6, 36, 26), clip("butterfly", 8, -10, 80, 16)], tiara(),
    [bow(0, -8, 98, LILAC), [pearl(x, y - 7, 8) for x, y, _ in around(9, 13)], heart(0, -6, 19, RASPBERRY)],
    [at(0, 4, rainbow(), scale=1.2), star(32, -28, 28, GOLD, 14)],
]
