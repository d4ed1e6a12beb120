"""The level selection: its backdrop and buttons, and a picture card for each level."""

from kit import couple, gifts, spa, ui
from kit.clipart import clip
from kit.motifs import heart, posy, sparkle, star
from kit.palette import BERRY, BLUSH, CORAL, CREAM, GOLD, INK, LILAC, MINT, PEACH, ROSE, SKY, WHITE, dark, light
from kit.svg import (at, circle, clipped, contact_shadow, ellipse, glow, group, linear, picture, polygon, radial, rect,
                     shadowed, soft, text)
from levels.chat_proposal import garden
from levels.invitation_hall_cake.invitation import desk
from levels.ring_workshop import gems

from . import scenery, subjects
from .lettering import ribbon

# No higher than this, or a tile would reach under the page arrows.
WIDTH, HEIGHT = 292, 250
WINDOW = (-127, -102, 254, 196, 20)


def spotlight(colour):
    """Rays and sparkles for a single thing to stand in."""
    rays = [at(0, 0, polygon([(0, 0), (-26, -200), (26, -200)]), turn=turn) for turn in range(0, 360, 30)]
    return [rect(*WINDOW, fill=radial(light(colour, 0.8), light(colour, 0.1), radius=0.7)),
            group(rays, fill=WHITE, opacity=0.25), scenery.twinkles(7, 9, (-120, -95, 120, 70))]


def on_show(colour, subject, scale=0.82):
    return [spotlight(colour), contact_shadow(0, 68, 76, 9), at(0, -13, subject, scale=scale)]


def chat():
    return [rect(-130, -110, 130, 220, fill=linear(light(BLUSH), BLUSH)),
            rect(0, -110, 130, 220, fill=linear(light(SKY, 0.7), light(SKY, 0.3))),
            at(-66, 8, subjects.sweetheart(tilt=4), scale=0.37),
            at(68, 8, couple.groom(tilt=-4, head_size=1.1), scale=0.37),
            subjects.loving_words(-8, -76, 50), subjects.typing(8, -36, 40)]


def proposal():
    return [subjects.framed(666, 300, 600, garden.sky(), garden.lake(), garden.paving(), garden.balustrade()),
            at(-42, -16, subjects.sweetheart("laugh", 6), scale=0.42), glow(68, 12, 64, 64),
            at(68, 14, gifts.ring_box(1), scale=0.98, turn=6), heart(46, -68, 30, ROSE, -12),
            heart(90, -62, 22, CORAL, 14)]


def ring():
    return [on_show(LILAC, subjects.ring()), gems.gem(gems.HEART, -90, 26, 44, ROSE, -14),
            gems.gem(gems.EMERALD, 90, 30, 40, MINT, 14), gems.gem(gems.STAR, 88, -52, 36, GOLD)]


def invitation():
    return [spotlight(PEACH), at(64, -44, desk.envelope(0, 0, LILAC, 16), scale=0.56),
            at(-4, -4, subjects.invitation(), scale=0.72, turn=-5)]


def face_spa():
    return [spotlight(LILAC), at(0, -2, subjects.face_mask(), scale=0.98), spa.lotus(-84, 52, 64),
            [spa.bubble(x, y, size) for x, y, size in ((84, -50, 36), (100, -8, 22), (80, 34, 30), (-82, -20, 26))]]


def more_games():
    return [subjects.framed(1060, 370, 300, scenery.sky(), scenery.meadow()), clip("wrapped-gift", -76, 34, 74, -8),
            scenery.balloons(84, 76, 140)]


TILES = (
    ("Chat", SKY, chat()),
    ("Proposal", CORAL, proposal()),
    ("Ring", LILAC, ring()),
    ("Invitation", PEACH, invitation()),
    ("Hall", ROSE, at(0, -3, subjects.hall())),
    ("Cake", MINT, on_show(MINT, subjects.cake(), 0.88)),
    ("Bouquet", SKY, on_show(SKY, subjects.bouquet(), 0.86)),
    ("Shoes", PEACH, on_show(GOLD, subjects.shoe(style=2), 0.86)),
    ("Back Spa", MINT, at(0, -3, subjects.back_spa())),
    ("Leg Spa", CORAL, at(0, -3, subjects.foot_bath())),
    ("Face Spa", LILAC, face_spa()),
    ("More Games", ROSE, more_games()),
)


def tile(number, name, colour, scene):
    """About the origin, 240 high."""
    medal = [circle(0, 0, 23, **soft(GOLD, 2)), circle(0, 0, 18, fill=CREAM),
             text(str(number), 0, 9, 26, font="Comic Neue", fill=BERRY, stroke=BERRY, stroke_width=1)]
    return [shadowed(rect(-140, -115, 280, 222, 31, **soft(colour)), drop=3, blur=2.5),
            rect(-132, -107, 264, 206, 24, fill=WHITE), clipped(rect(*WINDOW), scene),
            rect(*WINDOW, fill="none", stroke=GOLD, stroke_width=2.5),
            shadowed(at(0, 94, ribbon(176, 40, dark(colour, 0.2))),
                     at(-119, -94, medal) if number < len(TILES) else star(-118, -93, 52, turn=-12), drop=2, blur=1.2),
            text(name, 0, 103, 29, fill=WHITE, stroke=dark(colour, 0.48), stroke_width=4, stroke_linejoin="round",
                 paint_order="stroke"), posy(122, -98, 56, ROSE, 42)]


# The third tile of a page stands 10 lower than the two beside it; their pictures make up for that.
DROPS = (5, 5, -5, 0, 0, 0)
for index, row in enumerate(TILES):
    picture(f"LS_Level{index + 1}.png", WIDTH, HEIGHT,
            at(WIDTH / 2, HEIGHT / 2 + DROPS[index % 6], tile(index + 1, *row)))


def video_badge():
    """A little television in the tile's lower right corner, where it leaves the picture in view."""
    aerial = [rect(-1.5, -20, 3, 20, fill=INK), circle(0, -20, 4.5, **soft(GOLD, 1))]
    return shadowed(at(WIDTH - 48, HEIGHT - 86, [at(0, -26, aerial, turn=turn) for turn in (-32, 32)],
                       rect(-39, -31, 78, 62, 15, fill=WHITE), rect(-36, -28, 72, 56, 13, **soft(BERRY, 2)),
                       rect(-28, -21, 56, 42, 8, fill=linear(WHITE, CREAM)),
                       at(1, 0, ui.PLAY(dark(MINT, 0.2)), scale=0.46), sparkle(32, -28, 24, GOLD), turn=8),
                    drop=2, blur=2)


def page_arrow(direction):
    """Low and wide, to fit between the two rows of tiles."""
    return [shadowed(rect(3, 2, 110, 69, 34, **soft(GOLD, 2)), drop=2, blur=1.2),
            rect(9, 8, 98, 57, 28, **soft("#45c98a", 1.5)), ellipse(58, 21, 36, 11, fill=WHITE, opacity=0.3),
            at(58, 37, ui.ARROW(WHITE), scale=(0.95, 0.72), turn=direction)]


picture("LS_WatchAd.png", WIDTH, HEIGHT, video_badge())
picture("LS_NextBtn.png", 116, 76, page_arrow(ui.RIGHT))
picture("LS_PrevBtn.png", 116, 76, page_arrow(ui.LEFT))
picture("Home_btn.png", 96, 96, ui.round_button(96, ROSE, ui.HOME))
picture("LS_Bg.png", 1024, 768, scenery.garden(), scenery.sheet(linear((0, WHITE, 0.1), (1, CREAM, 0.4))),
        scenery.front_bushes(), [scenery.bunting((x, -6), (x + 440, -6), 22, 10) for x in (-20, 420, 860)],
        scenery.twinkles(3, 20, (0, 60, 1280, 460)), view=(640 - 665.6, 0, 1331.2, 768))
