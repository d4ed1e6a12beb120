"""What each level makes, put together from that level's own drawings. Each is about 200 high, round the origin."""

from kit import couple, spa
from kit.motifs import heart, sparkle
from kit.palette import ROSE, SKY, WHITE, dark, light
from kit.svg import at, circle, mirrored, path, rect, soft
from levels.back_leg_spa import back, footbath
from levels.bouquet_shoes.bouquet import bows, flowers, wrap
from levels.bouquet_shoes.shoes import parts, shapes
from levels.face_spa import bride as spa_face
from levels.invitation_hall_cake.cake import tiers, trimmings
from levels.invitation_hall_cake.hall import banquet, hangings, room
from levels.invitation_hall_cake.invitation import cards
from levels.ring_workshop import bands, gems


def framed(x, y, height, *drawing):
    """Brings the piece of a drawing that is `height` high about (x, y) to the origin, 200 high."""
    return at(0, 0, at(-x, -y, drawing), scale=200 / height)


def speech_bubble(x, y, size, colour, content, facing=1):
    outline = "M-26-34H26Q50-34 50-10V0Q50 24 26 24H-8L-34 44L-28 24Q-50 22-50 0V-10Q-50-34-26-34Z"
    return at(x, y, at(0, 0, path(outline, fill=WHITE, stroke=dark(colour, 0.1), stroke_width=4,
                                  stroke_linejoin="round"), scale=(facing, 1)), content, scale=size / 100)


def loving_words(x, y, size):
    return speech_bubble(x, y, size, ROSE, heart(0, -4, 44))


def typing(x, y, size):
    return speech_bubble(x, y, size, SKY, [circle(dot, -5, 8, **soft(SKY, 1.5)) for dot in (-24, 0, 24)], facing=-1)


def sweetheart(expression="happy", tilt=0):
    """The bride before her wedding day, in the couple's coordinates."""
    return couple.bride(expression, couple.PINK_DRESS, veiled=False, tilt=tilt, head_size=1.1)


def ring(band=0, cut=gems.CLASSIC, colour="#a8e2ff"):
    return framed(0, -44, 420, bands.golden(bands.BANDS[band]), gems.gem(cut, 0, -180, 160, colour),
                  sparkle(-84, -226, 56), sparkle(92, -170, 36))


def invitation(wording=cards.WORDINGS[0]):
    return framed(350, 238, 470, cards.rose_card(), at(cards.RIGHT + 8, cards.TEXT_Y, wording))


def bouquet():
    blooms = ((-170, 20, flowers.daisy()), (170, 20, flowers.daisy()), (-135, -80, flowers.peony()),
              (135, -80, flowers.peony()), (0, -130, flowers.lily()), (-75, 30, flowers.garden_rose()),
              (75, 30, flowers.garden_rose(ROSE)), (0, -40, flowers.sunflower()))
    crown_x, crown_y = wrap.CROWN
    return framed(wrap.AXIS, 400, 660, wrap.plain_bouquet(),
                  [at(crown_x + x, crown_y + y, bloom, scale=1.45) for x, y, bloom in blooms],
                  at(wrap.AXIS, wrap.WAIST, bows.RIBBONS[0].tied(), scale=0.9))


def shoe(colour=light(ROSE, 0.1), style=0):
    return framed(553, 330, 520, parts.whole_shoe(shapes.HEELS[style], shapes.SOLES[style], body=colour,
                                                  design=shapes.DESIGNS[style]))


def back_spa():
    flowers_on_spine = [spa.frangipani(back.SPINE, y, 84, turn=y) for y in (296, 380)]
    return framed(back.SPINE, 316, 640, back.room(), back.bride(tucked_up=200), flowers_on_spine,
                  [spa.bubble(x, y, size) for x, y, size in ((440, 340, 50), (640, 310, 60), (630, 390, 40))])


def foot_bath():
    petals = [spa.petal(x, y, 62, ROSE, x) for x, y in ((360, 400), (450, 490), (540, 400), (590, 580), (470, 640))]
    return framed(362, 376, 768, footbath.room(), footbath.tub(), footbath.water(), footbath.legs(wet=True),
                  footbath.bride(), footbath.ripples(), petals)


def face_mask():
    mask = spa_face.face_mask(spa_face.CREAMS["blue"], spa_face.MASK_ORNAMENTS["blue"])
    return framed(0, 0, 420, rect(-80, -20, 160, 60, fill=WHITE), spa_face.character(), mask, spa_face.closed_lids(),
                  spa_face.brows(), spa_face.hair(), spa_face.turban())


def cake(icing=1, trimming=0, blooms=0):
    return framed(0, 368, 470, tiers.cake(icing), trimmings.decoration(trimming), trimmings.flowers(blooms))


def hall():
    return framed(640, 330, 620, room.wall(0), room.floor(0), hangings.curtains(0), hangings.wall_decoration(0),
                  room.stage(0), hangings.flower_pots(0), hangings.balloons(0),
                  at(640, 440, mirrored(0, at(70, 0, banquet.chair(4)))))
