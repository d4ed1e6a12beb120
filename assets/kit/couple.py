"""The one bride and the one groom. Import everything about them from here.

All parts share one coordinate system, so they stack in register; place the result with `at(..., scale=)`.
The origin is the middle of the head and y runs down:

    face     x -95..95 (ears to 113), y -112..110    eyes   (+-EYE_X, EYE_Y), each 53 x 46
    hair     x -116..116, top at y -172              brows  y -35;  nose  y 45;  mouth  (0, MOUTH_Y)
    body     SHOULDER, WAIST_Y, FLOOR                skirt  x -285..285

A head is, bottom to top: hair_back, (neck and body), face, eyes (eye_whites, two of iris, lashes; or
closed_eyes), mouth, brows, hair_front. The face's layers take `groom=True` for his.
"""

from .couple_body import (FLOOR, GROOM_SHOULDER, SHOULDER, WAIST_Y, bare_arm, bodice, bouquet, hand, heading, jacket,
                          neck, puff_sleeve, relaxed_arm, skirt, sleeved_arm, suit_arm, trousers, veil)
from .couple_face import (EYE, EYE_X, EYE_Y, FACE, MOUTH_Y, brows, cheeks, closed_eyes, ears, eye_openings, eye_whites,
                          eyes, face, iris, lashes, mouth, nose)
from .couple_hair import curls, groom_hair_back, groom_hair_front, hair_back, hair_front, ornament
from .couple_style import (CHEEK, GROOM_HAIR, HAIR, HAIR_DARK, HAIR_LIGHT, IRIS, IVORY, LASHES, LIPS, NAVY, PINK_DRESS,
                           SKIN, SKIN_LIGHT, SKIN_LINE, SKIN_SHADE, taper)
from .svg import at

NECK_Y = 100  # the head turns about (0, NECK_Y)

# Eyes, brows and mouth.
EXPRESSIONS = {
    "smile": ("open", "calm", "smile"),
    "happy": ("open", "calm", "grin"),
    "laugh": ("happy", "raised", "laugh"),
    "relaxed": ("closed", "calm", "smile"),
    "surprised": ("open", "raised", "oh"),
    "sad": ("sad", "sad", "sad"),
}


def features(expression="happy", groom=False, gaze=(0, 0)):
    eye_state, mood, shape = EXPRESSIONS[expression]
    return [eyes(eye_state, groom, gaze), mouth(shape, groom), brows(mood, groom)]


def bride_head(expression="happy", gaze=(0, 0)):
    return [hair_back(), face(), features(expression, gaze=gaze), hair_front()]


def groom_head(expression="happy", gaze=(0, 0)):
    return [groom_hair_back(), face(groom=True), features(expression, True, gaze), groom_hair_front()]


def _on_neck(drawing, tilt, size):
    return at(0, NECK_Y, at(0, -NECK_Y, drawing), turn=tilt, scale=size)


def _veil(tilt, head_size):
    return at(tilt * 3, 0, veil(), scale=(head_size * 0.95, head_size * 1.05))


def bride(expression="happy", dress=IVORY, veiled=True, tilt=0, head_size=1, gaze=(0, 0)):
    """The bride standing with her bouquet. A `head_size` of 1.3 to 1.5 suits a small figurine."""
    elbow, wrist = (104, 330), (42, 392)
    arm = [sleeved_arm(SHOULDER, elbow, wrist, dress), at(*wrist, hand("hold"), turn=-20, scale=(-1, 1))]
    return [veiled and _veil(tilt, head_size), _on_neck(hair_back(), tilt, head_size), skirt(dress), bodice(dress),
            arm, at(0, 0, arm, scale=(-1, 1)), at(0, 410, bouquet()),
            _on_neck([face(), features(expression, gaze=gaze), hair_front()], tilt, head_size)]


def groom(expression="happy", suit=NAVY, tilt=0, head_size=1, gaze=(0, 0)):
    """The groom standing at ease. Beside the bride, draw him about 1.05 times her size."""
    elbow, wrist = (128, 356), (126, 512)
    arm = [at(*wrist, hand("hold", groom=True), turn=94, scale=(1, -1)), suit_arm(GROOM_SHOULDER, elbow, wrist, suit)]
    return [trousers(suit), arm, at(0, 0, arm, scale=(-1, 1)), jacket(suit),
            _on_neck(groom_head(expression, gaze), tilt, head_size)]


def pair(expression="happy", head_size=1.25):
    """Both in their wedding clothes, leaning together: x -430..350, y -290..FLOOR, with the bride on the left."""
    return [at(-140, 0, _veil(4, head_size)),
            at(175, FLOOR * -0.05, groom(expression, tilt=-4, head_size=head_size, gaze=(-3, 0)), scale=1.05),
            at(-140, 0, bride(expression, veiled=False, tilt=4, head_size=head_size, gaze=(3, 0)))]
