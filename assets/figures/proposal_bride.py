"""The bride of the proposal. Her mouth and her two hands lie where the screen drops its gifts."""

from kit import couple, gifts
from kit.motifs import leaf
from kit.palette import LEAF, dark
from kit.svg import at, line

from . import puppets
from .motion import blink, breathe, hold, laugh, look, mouthing, move, pulse, shake, show, stretch, swing, turn
from .rig import Puppet, animation, figure

MOUTH_ON_SCREEN = (515, 634)
SIZE = 0.55
DRESS = couple.PINK_DRESS


def stemmed_flower(number):
    stem = "M0-60C-4 0-6 60-14 130"
    return [line(stem, dark(LEAF, 0.3), 11), line(stem, LEAF, 7), leaf(-3, 26, 56, 58), leaf(-3, 34, 50, -62),
            at(0, -64, gifts.flower(number), scale=1.35)]


def build():
    bride = Puppet((MOUTH_ON_SCREEN[0], MOUTH_ON_SCREEN[1] + couple.MOUTH_Y * SIZE), SIZE)
    puppets.spine(bride)
    # Her wedding veil and bare shoulders, which the proposal keeps hidden.
    bride.slot("Dress_", "chest", (-214, -154, 214, 545), couple.veil())
    bride.slot("Body", "chest", (-80, 66, 80, 244), couple.neck())
    puppets.bride_body(bride, DRESS, skirt_to=couple.FLOOR + 14)
    puppets.head(bride, " ".join(puppets.EYES), "calm raised sad", "smile grin laugh oh bite chew sad")
    puppets.arm(bride, "left", (-138, 305), (-166, 166), DRESS)
    puppets.hand(bride, "left", "offer", -164, flipped=True)
    puppets.arm(bride, "right", (152, 316), (264, 400), DRESS)
    for number in range(1, 5):
        puppets.prop(bride, f"Ring_Box_{number}", "hand_left", (-206, 92), (66, 66),
                     at(0, 0, gifts.ring_box(number), scale=1.2))
        puppets.prop(bride, f"Flower_{number}", "hand_right", (312, 350), (76, 140), stemmed_flower(number))
    puppets.hand(bride, "right", "hold", 16)
    return bride


def delight(lean=0):
    """Two little hops with arms lifted, leaning left (1) or right (-1)."""
    return (move("hips", 0, 11, pulse(2)) + turn("chest", 3 * lean, hold()) + turn("head", 7 * lean, hold())
            + turn("arm_left", -7, pulse(2)) + turn("arm_right", 10, pulse(2)) + stretch("hips", 0.02, 0, pulse(2)))


SULK = (show("eyes", (0, "sad"), (1.2, "closed"), (1.4, "sad")) + show("brows", (0, "sad")) + show("mouth", (0, "sad"))
        + turn("head", 5, swing()) + move("head", 0, -7, hold()) + stretch("chest", 0, -0.025, hold())
        + turn("arm_right", -12, hold()) + turn("arm_left", 5, hold()))
EATING = (mouthing("bite bite chew chew bite chew chew bite chew chew chew smile", 0.17)
          + show("eyes", (0.35, "closed"), (1.35, "happy")) + show("brows", (0, "raised"))
          + move("mouth", 2, 3, swing(7)) + stretch("head", 0.02, -0.015, pulse(7)))

ANIMATIONS = (
    ("Ring_Box_Hand_Idle", 2, breathe() + turn("head", 1.5, swing()) + blink(1.4)),
    ("Ring_Box_Hand_Idle_EB", 2, breathe() + turn("head", -4, hold(0.4)) + blink(0.3, 0.65) + look(1.7, mouth="grin")),
    ("Ring_Box_Hand_Happy", 1.8, delight() + look(1.7, brows="raised", mouth="grin") + turn("head", 4, shake(1))),
    ("Ring_Box_Hand_Happy_EB", 1.8, delight() + look(1.7, "happy", "raised", "grin") + turn("head", 5, shake(2))),
    ("Ring_Box_Hand_Happy_Left", 1.8, delight(1) + look(1.7, "left", "raised", "grin")),
    ("Ring_Box_Hand_Happy_Right", 1.8, delight(-1) + look(1.7, "right", "raised", "grin")),
    ("Ring_Box_Hand_Down", 2, look(1.8, "down", "raised", "grin") + move("head", 0, -6, hold())
     + turn("head", -8, hold()) + stretch("hips", 0.03, -0.04, pulse()) + move("hips", 0, -26, pulse())),
    ("Ring_Box_Hand_Laugh", 2, laugh(2) + turn("head", 5, shake(2)) + turn("arm_right", 5, pulse(6))),
    ("Ring_Box_Hand_Left", 2, laugh(2) + turn("head", 9, hold()) + turn("chest", 4, hold())),
    ("Ring_Box_Hand_Right", 2, laugh(2) + turn("head", -9, hold()) + turn("chest", -4, hold())),
    ("Ring_Box_Sad", 2.4, SULK),
    ("Eating", 2, EATING),
)

BRIDE = build()
figure("Girl", (548, 95), (-0.72, 0.72), [BRIDE],
       [animation(name, duration, BRIDE.perform(motion)) for name, duration, motion in ANIMATIONS])
