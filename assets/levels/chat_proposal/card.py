"""The card itself: its outline, its lettering and the ten patterns."""

from kit.clipart import clip
from kit.motifs import HEART, blossom, bow, heart, pearl, posy, sparkle, star
from kit.palette import BERRY, BLUSH, GOLD, LILAC, ROSE, WHITE, dark, light
from kit.svg import at, blurred, circle, clipped, line, linear, path, pattern, picture, rect, shadowed, text

# The saved card is centred 155 below the top of its file, so it may be no higher than this.
WIDTH, HEIGHT = 470, 308
SCALLOP = 15


def scallop_joints():
    left, top, right, bottom = SCALLOP, SCALLOP, WIDTH - SCALLOP, HEIGHT - SCALLOP
    across, down = 11, 7
    return ([(left + (right - left) * i / across, top) for i in range(across)] +
            [(right, top + (bottom - top) * i / down) for i in range(down)] +
            [(right - (right - left) * i / across, bottom) for i in range(across)] +
            [(left, bottom - (bottom - top) * i / down) for i in range(down)])


JOINTS = scallop_joints()
OUTLINE = "M{:.1f} {:.1f}".format(*JOINTS[-1]) + "".join(f"A21.5 21.5 0 0 1 {x:.1f} {y:.1f}" for x, y in JOINTS) + "Z"

picture("P3_Card_Brush.png", WIDTH, HEIGHT, path(OUTLINE, fill=WHITE))
picture("P3_Card.png", WIDTH + 48, HEIGHT + 48,
        at(24, 24, shadowed(path(OUTLINE, fill=WHITE, stroke=dark(GOLD, 0.2), stroke_width=19, stroke_linejoin="round"),
                            drop=4, blur=4),
           path(OUTLINE, fill=WHITE, stroke=GOLD, stroke_width=15, stroke_linejoin="round"),
           path(OUTLINE, fill=WHITE, stroke=WHITE, stroke_width=8, stroke_linejoin="round")))


def lettering(words, x, y, size, fill, edge=WHITE):
    return [shadowed(text(words, x, y, size, fill=edge, stroke=edge, stroke_width=size * 0.17, stroke_linejoin="round"),
                     drop=2, blur=1.5), text(words, x, y, size, fill=fill)]


def print_on_card(finished):
    """The words keep to the top, leaving the rest to the child. The finished card gains pearls and sparkles."""
    border = rect(27, 27, WIDTH - 54, HEIGHT - 54, 14, fill="none", stroke=WHITE, stroke_width=3,
                  stroke_dasharray="8 8", stroke_linecap="round")
    trimmings = [[pearl(x, y, 11) for x, y in JOINTS],
                 [sparkle(x, y, size) for x, y, size in ((58, 46, 26), (412, 100, 24), (396, 44, 16), (74, 104, 16))]]
    sheen = clipped(path(OUTLINE), blurred(7, path(OUTLINE, fill="none", stroke=WHITE, stroke_width=26, opacity=0.7)))
    return [sheen, border, lettering("Will you marry me?", WIDTH / 2, 86, 45, linear(ROSE, BERRY)),
            posy(52, HEIGHT - 52, 76, turn=-135), posy(WIDTH - 52, HEIGHT - 52, 76, turn=135), finished and trimmings]


picture("P3_CardText.png", WIDTH, HEIGHT, print_on_card(False))
picture("P3_CardText1.png", WIDTH, HEIGHT, print_on_card(True))
picture("P6_Card.png", WIDTH, HEIGHT, path(OUTLINE, fill=BLUSH), print_on_card(True))


def scattered(spacing, first, second):
    """Two motifs, each centred on the origin, in alternate rows."""
    return pattern(spacing, spacing, at(spacing / 4, spacing / 4, first), at(spacing * 0.75, spacing * 0.75, second))


SHEER = dict(fill=WHITE, opacity=0.55)
PATTERNS = [
    scattered(68, at(0, 0, path(HEART, fill=WHITE), scale=0.28, turn=-12), heart(0, 0, 22, BLUSH, 12)),
    scattered(44, circle(0, 0, 8, fill=WHITE, opacity=0.85), circle(0, 0, 5, fill=light(GOLD, 0.3))),
    pattern(40, 40, rect(0, 0, 15, 40, **SHEER), rect(25, 0, 4, 40, fill=light(GOLD, 0.3)), turn=40),
    scattered(72, star(0, 0, 29, turn=12), sparkle(0, 0, 26)),
    scattered(78, blossom(0, 0, 35, petals=8), blossom(0, 0, 26, BLUSH)),
    pattern(44, 44, rect(0, 0, 22, 44, fill=WHITE, opacity=0.38), rect(0, 0, 44, 22, fill=WHITE, opacity=0.38)),
    pattern(44, 44, line("M0 0A22 22 0 0 0 44 0M-22 22A22 22 0 0 0 22 22A22 22 0 0 0 66 22", WHITE, 3.5, opacity=0.8)),
    pattern(52, 52, line("M0 0L52 52M52 0L0 52", light(GOLD, 0.4), 2.5), pearl(26, 26, 12)),
    scattered(88, clip("butterfly", 0, 0, 38, turn=-15), [sparkle(0, 0, 22), sparkle(13, -13, 10)]),
    scattered(82, bow(0, -2, 36, light(LILAC, 0.4)), at(0, 0, path(HEART, fill=WHITE), scale=0.16)),
]

for number, paint in enumerate(PATTERNS, 1):
    picture(f"P3_patternUse{number}.png", WIDTH, HEIGHT, path(OUTLINE, fill=paint))
    picture(f"P3_pattern{number}.png", 100, 100, shadowed(rect(5, 4, 90, 90, 20, fill=ROSE), drop=2, blur=1.3),
            clipped(rect(5, 4, 90, 90, 20), at(8, 7, rect(-20, -20, 170, 170, fill=paint), scale=0.68)),
            rect(5, 4, 90, 90, 20, fill="none", stroke=GOLD, stroke_width=4))
