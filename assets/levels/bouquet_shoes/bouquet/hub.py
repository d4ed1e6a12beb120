"""The hub's two side panels: the five steps, and the accessories that perch on the bouquet."""

from kit import ui
from kit.clipart import clip
from kit.emblems import dove, rainbow
from kit.motifs import heart, leaf, pearl, sparkle, star
from kit.palette import BLUSH, GOLD, LILAC, MINT, ROSE, SKY, WHITE, dark
from kit.svg import at, circle, ellipse, line, mirrored, path, picture, shadowed, soft

from . import bows, flowers, germs, painter
from .sheet import centred


def sprig(x, y):
    """Quiet enough for a dimmed arrow to stand on it."""
    return [mirrored(x, leaf(x + 14, y, 34, 72), leaf(x + 14, y + 2, 26, 116)), heart(x, y, 24, BLUSH)]


def pick(x, y):
    """The golden stick that carries an ornament at (x, y) down into the greenery."""
    outline = f"M{x} {y}Q{x * 0.6 - 4} 24-8 40"
    return [line(outline, dark(GOLD, 0.3), 4), line(outline, GOLD, 2.2)]


def heart_balloons():
    balloons = ((-29, -8, 44, SKY, -18), (29, -6, 44, GOLD, 18), (0, -16, 52, flowers.RED, 0))
    return [[pick(x, y) for x, y, *_ in balloons], [heart(*balloon) for balloon in balloons]]


def stars():
    heads = ((-32, 2, 36, ROSE, -15), (33, 4, 36, SKY, 15), (0, -13, 58, GOLD, 0))
    return [[pick(x, y) for x, y, *_ in heads], [star(*head) for head in heads]]


def bells():
    bell = [ellipse(0, 46, 6, 6, **soft(dark(GOLD, 0.15), 1.5)),
            path("M0 0C-20 0-14 26-25 40Q0 48 25 40C14 26 20 0 0 0Z", **soft(GOLD, 2)),
            line("M-7 9Q-10 20-13 31", "#fffbe8", 3.5)]
    return [pick(0, -20), at(-8, -22, bell, turn=26), at(8, -22, bell, turn=-26),
            at(0, -24, bows.RIBBONS[0].tied(), scale=0.17)]


def pearl_spray():
    tips = ((-42, -2), (-26, -22), (0, -31), (26, -22), (42, -2), (-13, -2), (14, -2))
    return [[pick(x, y) for x, y in tips],
            [pearl(x, y, 21, (BLUSH, LILAC, "#f6e9f0")[index % 3]) for index, (x, y) in enumerate(tips)]]


def on_pick(ornament):
    return [pick(0, -12), ornament]


def art(name, size=80):
    return on_pick(clip(name, 0, -2, size))


def germ_under_glass():
    return [circle(0, 0, 31, fill=WHITE), at(0, 0, germs.knobbly(), scale=0.56),
            line("M27 17L42 27", dark(ROSE, 0.3), 13), line("M27 17L42 27", ROSE, 9),
            [circle(0, 0, 31, fill="none", stroke=colour, stroke_width=width)
             for colour, width in ((dark(SKY, 0.3), 6), (SKY, 3.4))]]


ACCESSORIES = (heart_balloons(), art("butterfly"), on_pick(dove()), stars(), art("teddy-bear"), bells(),
               art("crown", 76), art("honeybee"), pearl_spray(), on_pick(at(0, -2, rainbow(), scale=1.2)))

STEP_FACES = (
    [at(-6, 2, painter.swatch(BLUSH), scale=0.68, turn=-8), line("M-28 10Q-18-6-8 6T10 6", SKY, 7),
     at(42, -30, painter.rainbow_brush(), scale=0.54, turn=-136)],
    [at(0, 2, heart_balloons(), scale=0.8), sparkle(36, 22, 16, GOLD)],
    [leaf(0, 8, 48, -100), leaf(0, 8, 48, 100), at(-24, 6, flowers.daisy(), scale=0.38),
     at(24, 6, flowers.anemone(), scale=0.38), at(0, -3, flowers.garden_rose(), scale=0.5)],
    at(-5, 1, germ_under_glass()),
    at(0, -8, bows.RIBBONS[0].tied(), scale=0.25),
)

picture("SettingDone.png", 92, 92, ui.round_button(92, dark(MINT, 0.1), ui.TICK))
picture("Flower_MainBQ_Panel.png", 146, 648, ui.panel(146, 648, ROSE, 44),
        sprig(73, 60), sprig(73, 596))
# Only 76 high: the accessories' paging arrows stand close above and below.
picture("Flower_MainBQ_Button.png", 112, 76, at(-2, -1, ui.choice_frame(116, 80, 20)))
for number, face in enumerate(STEP_FACES, 1):
    centred(f"Flower_MainBQ_Button_{number}.png", 104, 80, shadowed(at(0, -2, face), drop=1.5, blur=1))
for number, accessory in enumerate(ACCESSORIES, 1):
    centred(f"Flower_MainBQ_Sticker_{number}.png", 112, 92, shadowed(accessory, drop=1.5, blur=1.2))
