"""The bride of the proposal. Her mouth, her two hands and a dove's cushion lie where the screen drops its gifts."""

from kit import couple, gifts
from kit.motifs import leaf
from kit.palette import LEAF, dark
from kit.svg import at, line

from . import dove, puppets
from .motion import blink, breathe, hold, laugh, look, mouthing, move, pulse, shake, show, stretch, swing, turn
from .rig import Puppet, animation, figure

MOUTH_ON_SCREEN = (511, 632)
SIZE = 0.55
DRESS = couple.PINK_DRESS
DOVE = (-212, -10)


def stemmed_flower(number):
    stem = "M0-60C-4 0-6 60-14 130"
    return [line(stem, dark(LEAF, 0.3), 11), line(stem, LEAF, 7), leaf(-3, 26, 56, 58), leaf(-3, 34, 50, -62),
            at(0, -64, gifts.flower(number), scale=1.35)]


def outstretched_arm(bride, side, shoulder, elbow, wrist, still=False):
    """Of a `still` arm, only the sleeve follows her body."""
    arm = f"arm_{side}"
    bride.bone(arm, "chest", shoulder)
    bride.bone(f"hand_{side}", "root" if still else arm, wrist)
    left, right = sorted((shoulder[0], wrist[0]))
    bride.slot(arm, "root" if still else arm, (left - 28, shoulder[1] - 20, right + 28, wrist[1] + 18),
               couple.relaxed_arm((shoulder[0] * 1.06, shoulder[1] + 9), elbow, wrist))
    bride.slot(f"sleeve_{side}", arm, (shoulder[0] - 60, shoulder[1] - 40, shoulder[0] + 60, shoulder[1] + 72),
               couple.puff_sleeve(shoulder, elbow, DRESS))


def arms(bride):
    """The card is the screen's own picture and never moves, so neither does the hand that holds it."""
    x, y = couple.SHOULDER
    outstretched_arm(bride, "left", (-x, y), (-156, 330), (-288, 378), still=True)
    puppets.hand(bride, "left", "pinch", 186, flipped=True)
    outstretched_arm(bride, "right", (x, y), (134, 336), (262, 408))
    for number in range(1, 5):
        puppets.prop(bride, f"Flower_{number}", "hand_right", (320, 346), (72, 138), stemmed_flower(number))
    puppets.hand(bride, "right", "pinch", 10)


def build():
    bride = Puppet((MOUTH_ON_SCREEN[0], MOUTH_ON_SCREEN[1] + couple.MOUTH_Y * SIZE), SIZE)
    # With her mouth so high, a full-sized head and bun would touch the top of the window.
    puppets.spine(bride, head_size=0.95)
    # Her wedding veil and bare shoulders, which the proposal keeps hidden.
    bride.slot("Dress_", "chest", (-130, -150, 130, 272), at(0, -54, couple.veil(), scale=0.6))
    bride.slot("Body", "chest", (-80, 66, 80, 244), couple.neck())
    puppets.bride_body(bride, DRESS, skirt_to=couple.FLOOR + 14, bun_height=0.8)
    puppets.head(bride, " ".join(puppets.EYES), "calm raised sad", "smile grin laugh oh bite chew sad")
    arms(bride)
    dove.add_to(bride, DOVE)
    for number in range(1, 5):
        puppets.prop(bride, f"Ring_Box_{number}", "cushion", (DOVE[0], DOVE[1] + dove.DROP - 50), (64, 64),
                     at(0, 0, gifts.ring_box(number), scale=1.15))
    return bride


def swish(degrees, shape):
    """Her skirt swings while her shoulders stay where they are."""
    return turn("hips", degrees, shape) + turn("chest", -degrees, shape)


def delight(lean=0):
    """A swish of the skirt and a wave of the flower, leaning left (1) or right (-1)."""
    return (swish(3, shake(2)) + move("hips", 0, 4, pulse(2)) + turn("chest", 1.5 * lean, hold())
            + turn("head", 8 * lean, hold()) + turn("arm_right", 16, hold(0.3)) + turn("hand_right", 12, shake(2)))


SULK = (show("eyes", (0, "sad"), (1.2, "closed"), (1.4, "sad")) + show("brows", (0, "sad")) + show("mouth", (0, "sad"))
        + turn("head", 5, swing()) + move("head", 0, -7, hold()) + stretch("chest", 0, -0.025, hold())
        + turn("arm_right", -12, hold()) + turn("hand_right", -22, hold()))
EATING = (mouthing("bite bite chew chew bite chew chew bite chew chew chew smile", 0.17)
          + show("eyes", (0.35, "closed"), (1.35, "happy")) + show("brows", (0, "raised"))
          + move("mouth", 2, 3, swing(7)) + stretch("head", 0.02, -0.015, pulse(7)))

ANIMATIONS = (
    ("Ring_Box_Hand_Idle", 2, breathe() + turn("head", 2, swing()) + swish(0.5, swing())
     + turn("hand_right", 5, pulse()) + blink(1.4)),
    ("Ring_Box_Hand_Idle_EB", 2, breathe() + turn("head", -4, hold(0.4)) + blink(0.3, 0.65) + look(1.7, mouth="grin")),
    ("Ring_Box_Hand_Happy", 1.8, delight() + look(1.7, brows="raised", mouth="grin") + turn("head", 4, shake(1))),
    ("Ring_Box_Hand_Happy_EB", 1.8, delight() + look(1.7, "happy", "raised", "grin") + turn("head", 5, shake(2))),
    ("Ring_Box_Hand_Happy_Left", 1.8, delight(1) + look(1.7, "left", "raised", "grin")),
    ("Ring_Box_Hand_Happy_Right", 1.8, delight(-1) + look(1.7, "right", "raised", "grin")),
    ("Ring_Box_Hand_Down", 2, look(1.8, "down", "raised", "grin") + move("head", 0, -6, hold())
     + turn("head", -8, hold()) + stretch("hips", 0.04, -0.015, pulse()) + move("hips", 0, -9, pulse())
     + turn("arm_right", -8, pulse())),
    ("Ring_Box_Hand_Laugh", 2, laugh(2) + turn("head", 5, shake(2)) + turn("arm_right", 5, pulse(6))),
    ("Ring_Box_Hand_Left", 2, laugh(2) + turn("head", 9, hold()) + turn("chest", 1.5, hold()) + swish(2, swing())),
    ("Ring_Box_Hand_Right", 2, laugh(2) + turn("head", -9, hold()) + turn("chest", -1.5, hold()) + swish(-2, swing())),
    ("Ring_Box_Sad", 2.4, SULK),
    ("Eating", 2, EATING),
)

BRIDE = build()
figure("Girl", (548, 95), (-0.72, 0.72), [BRIDE],
       [animation(name, duration, BRIDE.perform(motion, dove.hover(duration)))
        for name, duration, motion in ANIMATIONS])
