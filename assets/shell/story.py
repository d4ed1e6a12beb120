"""The story screen: the garden by night, dark enough for white text, and each level's picture.

The screen is not squeezed, so everything is drawn wide.
"""

from kit import couple, gifts, spa, ui
from kit.motifs import heart, posy, sparkle
from kit.palette import BERRY, GOLD, LILAC, MINT, ROSE, SKY, WHITE, dark, light
from kit.svg import (at, circle, clipped, glow, group, line, linear, mirrored, path, picture, rect, shadowed,
                     silhouette)
from levels.bouquet_shoes.bouquet import flowers
from levels.face_spa import tools as spa_tools
from levels.invitation_hall_cake.invitation import cards, desk
from levels.ring_workshop import gems

from . import scenery, subjects
from .lettering import ribbon

WIDE = 1.25
NIGHT = "#46275f"


def night_garden():
    skyline = [scenery.castle(1130, 520, 190), scenery.cherry_tree(60, 600, 250, 1),
               path("M-40 560C200 500 420 560 640 560C860 560 1000 490 1320 520V768H-40Z")]
    return [scenery.sheet(linear((0, "#33266b"), (0.35, "#553084"), (0.6, "#85408f"), (0.75, "#b8568f"))),
            scenery.twinkles(1, 40, (0, 0, 1280, 140), "#ffe9b0", 14),
            group(scenery.twinkles(6, 50, (0, 140, 1280, 520), "#ffe9b0", 10), opacity=0.3),
            silhouette("#62357c", skyline),
            [[glow(1130 + x, y + 5, 13, 15, "#ffd98a", 0.35), rect(1126.5 + x, y, 7, 12, 3.5, fill="#f3bf8a")]
             for x, y in ((0, 408), (-36, 440), (36, 440), (-76, 468), (76, 468), (-40, 490), (40, 490))],
            path("M-40 640C300 590 900 590 1320 640V768H-40Z", fill=linear("#573073", NIGHT)),
            scenery.fairy_lights((-10, 14), (330, 20), 62, 9), scenery.fairy_lights((880, 12), (1290, 0), 6, 9),
            [scenery.rose_bush(x, y, 110, x, "#3f8f74") for x, y in ((30, 730), (1250, 730), (210, 768), (1070, 768))],
            [spa.candle(x, y, size) for x, y, size in ((356, 756, 62), (394, 762, 44), (924, 756, 62), (886, 762, 44))]]


def banner():
    """The title's ribbon, and a flourish that parts it from the story. The title stands at (525, 46)."""
    curl = line("M22 0C60-14 90 12 150 0S230-6 250 0", light(GOLD, 0.3), 2.5)
    return [at(525, 48, shadowed(ribbon(560, 76)), mirrored(0, posy(278, 0, 92, ROSE, 90))),
            at(525, 114, mirrored(0, curl, sparkle(264, 0, 16, GOLD)), heart(0, 0, 26))]


def fast_forward(colour):
    return [at(x, 0, ui.PLAY(colour), scale=0.72) for x in (-14, 19)]


picture("IV_BG.png", 1024, 768, night_garden(), wide=WIDE)
picture("IV_Design.png", 880, 220, banner(), wide=WIDE)
picture("IV_Bottom.png", 900, 128,
        shadowed(rect(6, 5, 1113, 116, 26, fill=linear(BERRY, dark(BERRY, 0.22)), stroke=GOLD, stroke_width=3),
                 drop=2, blur=1.5),
        rect(13, 12, 1099, 102, 20, fill="none", stroke=WHITE, stroke_width=1.4, stroke_dasharray="5 7", opacity=0.4),
        posy(146, 84, 92), heart(1074, 62, 40, ROSE, 12), wide=WIDE)
picture("IV_Skip.png", 76, 95, ui.round_button(95, "#45c98a", fast_forward), wide=WIDE)


# --- Each level's picture: a row of things, 200 high about the origin ----------------------------------

def cameo(x, *scene, half=125):
    window = (-half, -94, 2 * half, 188, 24)
    return at(x, 0, clipped(rect(*window), rect(*window, fill=linear(light(SKY, 0.5), light(ROSE, 0.7))), scene),
              rect(*window, fill="none", stroke=GOLD, stroke_width=6))


def beside(distance, left, right, scale=1):
    return [at(-distance, 0, left, scale=scale), at(distance, 0, right, scale=scale)]


def sweethearts():
    def portrait(x, colour, person):
        return at(x, 6, clipped(circle(0, 0, 86), circle(0, 0, 86, fill=linear(light(colour, 0.8), light(colour, 0.3))),
                                at(0, -12, person, scale=0.35)),
                  circle(0, 0, 87, fill="none", stroke=GOLD, stroke_width=4), posy(0, 82, 60))

    return [portrait(-136, ROSE, subjects.sweetheart(tilt=4)), portrait(136, SKY, couple.groom(tilt=-4, head_size=1.1)),
            subjects.loving_words(-14, -58, 64), subjects.typing(12, 14, 58)]


def spa_things():
    return beside(250, spa.towel_rolls(0, 80, 170), [spa.candle(-30, 84, 130), spa.lotus(46, 76, 110)])


BLANK_WORDING = [cards.rings(0, -40, 190), cards.flourish(80, heart(0, 80, 34))]

# The room under the story, as (top, bottom) on the screen with y up, and the picture that fills it.
OBJECTS = (
    ((410, 110), sweethearts()),
    ((456, 254), [cameo(0, at(0, 6, subjects.sweetheart("laugh", 5), scale=0.48), half=100),
                  beside(220, gifts.flower(4), gifts.ring_box(1), 1.6)]),
    ((350, 250), [subjects.ring(),
                  beside(220, subjects.ring(5, gems.HEART, ROSE), subjects.ring(2, gems.OVAL, MINT), 0.9),
                  beside(410, gems.gem(gems.STAR, 0, 10, 110, GOLD), gems.gem(gems.EMERALD, 0, 10, 100, LILAC))]),
    ((388, 252), [beside(280, desk.envelope(0, 0, LILAC, -10), desk.envelope(0, 0, MINT, 10), 0.9),
                  subjects.invitation(BLANK_WORDING)]),
    ((458, 254), [cameo(0, subjects.hall()), beside(220, scenery.balloons(0, 96, 190), scenery.balloons(0, 96, 190))]),
    ((454, 252), [subjects.cake(), beside(210, subjects.cake(2, 3, 2), subjects.cake(3, 1, 1), 0.74)]),
    ((392, 252), [subjects.bouquet(), beside(190, flowers.peony(), flowers.lily(), 1.2),
                  beside(330, flowers.daisy(), flowers.sunflower(), 0.9)]),
    ((424, 252), [subjects.shoe(style=2), beside(240, subjects.shoe(light(GOLD, 0.3), 1), subjects.shoe(SKY, 3), 0.8)]),
    ((456, 254), [cameo(0, subjects.back_spa()), spa_things()]),
    ((424, 254), [cameo(0, subjects.foot_bath()), spa_things()]),
    ((388, 252), [cameo(0, subjects.face_mask(), half=100),
                  beside(220, spa_tools.bowl("pink"), spa_tools.bowl("orange"), 1.5)]),
)
OBJECT_Y = 330  # where the screen centres the picture
for level, ((top, bottom), things) in enumerate(OBJECTS, 1):
    height = 2 * max(top - OBJECT_Y, OBJECT_Y - bottom) + 8
    middle = height / 2 + OBJECT_Y - (top + bottom) / 2
    # The picture stands 32 left of the story's middle, which is 40 when drawn wide.
    picture(f"IV_Object_{level}.png", 660, height,
            at(452, middle, glow(0, 0, 230, 100, "#ffc9e0", 0.35), things, scale=(top - bottom) / 200), wide=WIDE)
