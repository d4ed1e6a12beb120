"""The couple of the main screen, half-length between the title and the window's bottom edge."""

from kit import couple, gifts
from kit.motifs import heart, sparkle
from kit.palette import GOLD
from kit.svg import at, line

from . import puppets
from .motion import blink, breathe, hold, laugh, look, move, pulse, shake, show, stretch, swing, turn
from .rig import Puppet, animation, figure

FACES = ("open closed happy", "calm raised", "smile grin laugh")
BRIDE_PLACE, BRIDE_SIZE = (336, 322), 0.8


def build_veil():
    """A puppet of its own, so that it can hang behind the groom."""
    veil = Puppet(BRIDE_PLACE, BRIDE_SIZE, prefix="veil_")
    veil.slot("cloth", "root", (-208, -154, 208, 420), couple.veil())
    return veil


def build_bride():
    bride = Puppet(BRIDE_PLACE, BRIDE_SIZE)
    puppets.spine(bride)
    puppets.bride_body(bride, couple.IVORY, skirt_to=450)
    puppets.head(bride, *FACES, gaze=2)
    puppets.arm(bride, "left", (-146, 300), (-188, 168), couple.IVORY)
    puppets.hand(bride, "left", "open", -104, flipped=True)
    puppets.prop(bride, "ring2", "hand_left", (-207, 122), (14, 14), [line("M-5 1L5-1", GOLD, 5), sparkle(0, -2, 20)])
    puppets.arm(bride, "right", (112, 330), (52, 368), couple.IVORY)
    puppets.prop(bride, "bouquet", "hand_right", (8, 358), (100, 136), couple.bouquet())
    puppets.hand(bride, "right", "hold", 176, flipped=True)
    bride.bone("heart", "root", (132, 96))
    puppets.prop(bride, "heart", "heart", (132, 96), (26, 26), heart(0, 0, 44))
    return bride


def build_groom():
    groom = Puppet((552, 344), 0.83, prefix="groom_")
    puppets.spine(groom)
    puppets.arm(groom, "left", (-128, 356), (-140, 470))
    puppets.groom_body(groom)
    puppets.head(groom, *FACES, groom=True, gaze=-3)
    puppets.arm(groom, "right", (116, 356), (14, 366))
    puppets.hand(groom, "right", "offer", 180, flipped=True, groom=True)
    puppets.prop(groom, "ring1", "hand_right", (-38, 306), (60, 60), at(0, 0, gifts.ring_box(1), scale=1.1))
    return groom


BRIDE, GROOM = build_bride(), build_groom()
HEARTBEAT = stretch("heart", 0.15, 0.15, pulse(2))

figure("Propose_View", (544, 229), (-0.4, 0.4), [build_veil(), GROOM, BRIDE], [
    animation("Idle", 2,
              BRIDE.perform(breathe(), HEARTBEAT, turn("head", -3, pulse()), turn("hand_left", 12, shake(2)),
                            show("mouth", (0, "grin"))),
              GROOM.perform(breathe(), turn("head", 2.5, pulse()), show("mouth", (0, "grin")), blink(1.3))),
    # Just shorter than "Idle": the screen looks once every "Idle" whether both have ended.
    animation("Idle_Eb", 1.95,
              BRIDE.perform(breathe(), HEARTBEAT, turn("head", 2, swing()), blink(0.4, 0.75),
                            show("mouth", (1.5, "grin"))),
              GROOM.perform(breathe(), turn("arm_right", -3, pulse()), blink(0.9), show("mouth", (0, "grin")))),
    animation("Tap", 2.4,
              BRIDE.perform(laugh(2.4), turn("head", -8, hold()), turn("chest", -2.5, hold()),
                            turn("arm_left", 6, shake(4)), turn("hand_left", 20, shake(4)),
                            move("heart", 0, 230, hold(0.3)), stretch("heart", 0.7, 0.7, hold(0.3))),
              GROOM.perform(look(2.25, "happy", "raised", "laugh"), turn("head", 7, hold()), turn("chest", 2, hold()),
                            turn("arm_right", -7, pulse(3)), move("head", 0, 4, pulse(7)))),
])
