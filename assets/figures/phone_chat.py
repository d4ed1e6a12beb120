"""The two callers of the phone chat, half-length above the window's bottom edge."""

from kit import couple
from kit.motifs import heart
from kit.palette import LILAC, SKY, WHITE, dark
from kit.svg import at, circle, rect, soft

from . import puppets
from .motion import blink, breathe, hold, pulse, show, swing, talk, turn
from .rig import Puppet, animation, figure

FACES = ("open closed", "calm raised", "smile grin talk oh")


def phone(colour, turn):
    return at(0, 0, rect(-29, -58, 58, 116, 13, **soft(colour)), rect(-22, -51, 22, 24, 8, fill=dark(colour, 0.3)),
              circle(-11, -39, 7, fill="#3b3550"), circle(-13, -41, 2, fill=WHITE), heart(9, -39, 15, WHITE),
              turn=turn)


def caller_animations(puppet, names, lean):
    """Listening, listening with a blink and a smile, and talking. `lean` is towards the phone."""
    idle, blinking, talking = names
    return [
        animation(idle, 2, puppet.perform(breathe(), turn("head", 1.5 * lean, pulse()), blink(1.2))),
        animation(blinking, 2, puppet.perform(breathe(), turn("head", 3 * lean, hold(0.4)), blink(0.3, 0.65),
                                              show("mouth", (0.3, "grin"), (1.7, "smile")))),
        animation(talking, 2, puppet.perform(breathe(), talk(), turn("head", 1.5, swing()), turn("chest", 0.7, swing()),
                                             turn("hand_left" if lean < 0 else "hand_right", 8, swing(2))))]


def bride():
    puppet = Puppet((271, 370), 1)
    puppets.spine(puppet)
    puppets.bride_body(puppet, couple.PINK_DRESS)
    puppets.head(puppet, *FACES, gaze=3)
    puppets.arm(puppet, "left", (-120, 324), (-44, 292), couple.PINK_DRESS)
    puppets.hand(puppet, "left", "rest", -36)
    puppets.arm(puppet, "right", (146, 310), (136, 126), couple.PINK_DRESS)
    puppets.prop(puppet, "phone", "hand_right", (104, 46), (48, 68), phone(LILAC, 16))
    puppets.hand(puppet, "right", "phone", -96)
    figure("Front_Boy_Girl", (271.4, -450), (0.7, 0.7), [puppet],
           caller_animations(puppet, ("Idle", "Idle_EB", "Lipsing_girl"), lean=-1))


def groom():
    puppet = Puppet((781, 376), 1.03)
    puppets.spine(puppet)
    puppets.arm(puppet, "right", (138, 356), (222, 290))
    puppets.hand(puppet, "right", "offer", -22, groom=True)
    puppets.arm(puppet, "left", (-158, 340), (-136, 136))
    puppets.groom_body(puppet)
    puppets.head(puppet, *FACES, groom=True, gaze=-3)
    puppets.prop(puppet, "phone", "hand_left", (-104, 44), (48, 68), phone(SKY, -16))
    puppets.hand(puppet, "left", "phone", -86, flipped=True, groom=True)
    figure("Boy for Front", (781.56, -435), (-1, 1), [puppet],
           caller_animations(puppet, ("Phone_Idle", "Phone_Idle_EB", "Phone_View_Lipsing_2"), lean=1))


bride()
groom()
