"""The bones and slots that every bride and groom puppet has. Left and right are the player's."""

import math

from kit import couple
from kit.svg import at

EYES = {"open": ("open", (0, 0)), "closed": ("closed", (0, 0)), "happy": ("happy", (0, 0)), "sad": ("sad", (0, 3)),
        "left": ("open", (-6, 1)), "right": ("open", (6, 1)), "down": ("open", (3, 5))}


def spine(puppet, head_size=1):
    puppet.bone("hips", "root", (0, couple.WAIST_Y))
    puppet.bone("chest", "hips", (0, couple.WAIST_Y))
    puppet.bone("head", "chest", (0, couple.NECK_Y), head_size)
    puppet.bone("mouth", "head", (0, couple.MOUTH_Y))


def bride_body(puppet, dress, skirt_to=None, bun_height=1):
    """The hair behind her head, her skirt down to y = `skirt_to`, and her bodice."""
    puppet.slot("hair_back", "head", (-118, -176, 118, 92), couple.hair_back(bun_height))
    if skirt_to:
        half = 292 if skirt_to > 500 else 170
        puppet.slot("skirt", "hips", (-half, 376, half, skirt_to), couple.skirt(dress))
    puppet.slot("bodice", "chest", (-88, 66, 88, 428), couple.bodice(dress))


def groom_body(puppet):
    puppet.slot("hair_back", "head", (-112, -132, 112, 38), couple.groom_hair_back())
    puppet.slot("jacket", "chest", (-116, 66, 116, 480), couple.jacket())


def head(puppet, eyes, brows, mouths, groom=False, gaze=0):
    """The face with the named choices, of which the first are the usual ones, and the hair over it."""
    def eye_pair(name):
        state, (x, y) = EYES[name]
        return couple.eyes(state, groom, (x + gaze, y))

    puppet.slot("face", "head", (-118, -116, 118, 120), couple.face(groom))
    puppet.slot("eyes", "head", (-88, -26, 88, 42), **{name: eye_pair(name) for name in eyes.split()})
    puppet.slot("mouth", "mouth", (-36, 54, 36, 104), **{name: couple.mouth(name, groom) for name in mouths.split()})
    puppet.slot("brows", "head", (-78, -54, 78, -14), **{name: couple.brows(name, groom) for name in brows.split()})
    puppet.slot("hair", "head", *(((-124, -160, 116, 30), couple.groom_hair_front()) if groom else
                                  ((-120, -150, 118, 128), couple.hair_front())))


def arm(puppet, side, elbow, wrist, dress=None):
    """An arm that turns at the shoulder, and the bone of its hand. Without a dress it is the groom's."""
    x, y = couple.SHOULDER if dress else couple.GROOM_SHOULDER
    shoulder = (-x if side == "left" else x, y)
    puppet.bone(f"arm_{side}", "chest", shoulder)
    puppet.bone(f"hand_{side}", f"arm_{side}", wrist)
    drawing = couple.sleeved_arm(shoulder, elbow, wrist, dress) if dress else couple.suit_arm(shoulder, elbow, wrist)
    xs, ys = zip(shoulder, elbow, wrist)
    puppet.slot(f"arm_{side}", f"arm_{side}", (min(xs) - 48, min(ys) - 48, max(xs) + 48, max(ys) + 34), drawing)


def hand(puppet, side, grip, heading, flipped=False, groom=False):
    """A hand that points along `heading`. Its thumb is anticlockwise of its fingers unless it is flipped."""
    x, y = puppet.pivots[f"hand_{side}"]
    middle_x, middle_y = x + 46 * math.cos(math.radians(heading)), y + 46 * math.sin(math.radians(heading))
    puppet.slot(f"hand_{side}", f"hand_{side}", (middle_x - 62, middle_y - 62, middle_x + 62, middle_y + 62),
                at(x, y, couple.hand(grip, groom), turn=heading, scale=(1, -1 if flipped else 1)))


def prop(puppet, name, bone, place, reach, drawing):
    """Something held: a drawing that stays within `reach` (x, y) of its origin, put at `place`."""
    (x, y), (across, down) = place, reach
    puppet.slot(name, bone, (x - across, y - down, x + across, y + down), at(x, y, drawing))
