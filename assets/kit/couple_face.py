"""The two faces, layer by layer. The origin is the middle of the head; couple.py lists the landmarks."""

from .couple_style import (CHEEK, GROOM_HAIR_DARK, GROOM_IRIS, HAIR, HAIR_DARK, IRIS, LASHES, LIPS, SKIN, SKIN_LIGHT,
                           SKIN_LINE, SKIN_SHADE, taper)
from .motifs import pearl
from .palette import GOLD, WHITE, dark, light, mix
from .svg import at, circle, clipped, ellipse, glow, linear, mirrored, path, radial

EYE_X, EYE_Y = 45, 12
MOUTH_Y = 70
FACE = ("M0-112C56-112 95-86 95-26C96 8 95 36 83 59C68 87 30 110 0 110"
        "C-30 110-68 87-83 59C-95 36-96 8-95-26C-95-86-56-112 0-112Z")
GROOM_FACE = ("M0-112C56-112 95-86 95-26C96 8 95 40 86 64C74 92 36 116 0 116"
              "C-36 116-74 92-86 64C-95 40-96 8-95-26C-95-86-56-112 0-112Z")
# One eye, about its own centre, with its outer corner to the right.
EYE = "M-24 9C-25-11-13-24 2-24C17-24 27-13 28 1C27 14 16 22 2 22C-10 22-20 18-24 9Z"
_MOUTH_INSIDE = "#8f2c44"


def _both_eyes(*drawing, groom=False):
    return mirrored(0, at(EYE_X, EYE_Y, drawing, scale=(0.94, 0.86) if groom else 1))


def eye_openings(groom=False, **style):
    return _both_eyes(path(EYE, **style), groom=groom)


def ears(groom=False):
    return mirrored(0, path("M90 6C102-8 116 0 113 19C111 35 101 47 87 44Z", fill=mix(SKIN, SKIN_SHADE, 0.35),
                            stroke=SKIN_LINE, stroke_width=2),
                    taper("M98 13C107 6 109 22 98 33", 3.5, SKIN_LINE, opacity=0.6),
                    not groom and [circle(104, 39, 3, fill=GOLD), pearl(106, 49, 13)])


def nose(groom=False):
    return at(0, 45 if groom else 43, glow(0, -2, 15, 11, CHEEK, 0.3), glow(-1, -6, 6, 5, WHITE, 0.8),
              taper("M-8 1C-4 7 4 7 8 1", 3, SKIN_LINE), scale=1.25 if groom else 1)


def cheeks(strength=0.55):
    return mirrored(0, glow(59, 52, 31, 21, CHEEK, strength), ellipse(67, 45, 4, 2.5, fill=WHITE, opacity=0.6))


def face(groom=False):
    """Ears, skin, cheeks and nose: the head without hair, eyes, brows or mouth."""
    outline = GROOM_FACE if groom else FACE
    skin = radial((0, SKIN_LIGHT), (0.6, SKIN), (0.85, mix(SKIN, SKIN_SHADE, 0.3)), (1, mix(SKIN, SKIN_SHADE, 0.75)),
                  centre=(0.48, 0.52), radius=0.58)
    return [ears(groom), path(outline, fill=skin, stroke=SKIN_LINE, stroke_width=2.2),
            cheeks(0.3 if groom else 0.55), nose(groom),
            not groom and mirrored(0, glow(51, -6, 33, 22, "#ec9a9c", 0.45))]


def eye_whites(groom=False):
    return eye_openings(groom, fill=linear((0, "#d5cfe2"), (0.4, WHITE), (1, WHITE)))


def iris(groom=False):
    """One iris with its pupil and catch-lights, 42 across and centred on the origin."""
    colour = GROOM_IRIS if groom else IRIS
    return [ellipse(0, 0, 20, 22, fill=linear(dark(colour, 0.62), colour, light(colour, 0.25)),
                    stroke=dark(colour, 0.62), stroke_width=2),
            glow(0, 11, 14, 8, "#ffd98a" if groom else "#dcffb0", 0.85),
            ellipse(0, -1, 11, 12.5, fill="#2a1c22"), ellipse(-7, -9, 6, 6.4, fill=WHITE),
            circle(8, 7, 2.8, fill=WHITE, opacity=0.95), circle(7, -11, 1.6, fill=WHITE, opacity=0.8)]


def lashes(groom=False):
    """The lines round the open eyes."""
    lower = taper("M-16 18C-4 25 20 25 28 3", 1.8, SKIN_LINE, 0.7)
    crease = taper("M-19-21C-8-34 14-34 26-21", 1.8, SKIN_LINE, opacity=0.7)
    if groom:
        return _both_eyes(lower, crease, taper("M-25 10C-26-11-13-24 2-24C17-24 27-13 30 5", 6, LASHES, 0.6),
                          groom=True)
    return _both_eyes(lower, crease,
                      path("M-25 10C-28-13-14-28 2-28C14-28 22-22 28-15C31-13 35-14 39-17C38-9 34-3 28 4"
                           "C25-12 16-22 2-22C-12-22-23-11-25 10Z", fill=LASHES),
                      taper("M18-20C25-19 31-22 34-27", 4.2, LASHES, 0.2),
                      taper("M10-24C17-24 22-27 24-33", 3.6, LASHES, 0.2))


def closed_eyes(groom=False, happy=False):
    """Lashes resting on the cheeks, or the two arches of a laugh."""
    if happy:
        lid = [taper("M-24 12C-16-13 18-15 29 10", 7, LASHES, 0.55),
               not groom and [taper("M22 2C28 4 34 3 38-1", 4, LASHES, 0.2),
                              taper("M16-3C22-3 28-5 31-10", 3.6, LASHES, 0.2)]]
    else:
        lid = [taper("M-19-8C-8-18 14-18 25-8", 1.8, SKIN_LINE, opacity=0.4),
               taper("M-24 6C-12 21 16 22 30 2", 6, LASHES, 0.6),
               not groom and [taper("M23 9C29 11 34 10 38 7", 4, LASHES, 0.2),
                              taper("M16 13C21 18 26 19 31 18", 3.6, LASHES, 0.2),
                              taper("M8 16C11 21 15 24 20 25", 3.2, LASHES, 0.2)]]
    return _both_eyes(lid, groom=groom)


def eyes(state="open", groom=False, gaze=(0, 0)):
    """Both eyes: "open" (looking `gaze` aside, up to about 6), "sad", "closed" or "happy"."""
    if state in ("closed", "happy"):
        return closed_eyes(groom, state == "happy")
    size = (0.94, 0.86) if groom else (1, 1)
    whole = []
    for side in (-1, 1):
        opening = path(EYE, transform=f"translate({side * EYE_X} {EYE_Y}) scale({side * size[0]} {size[1]})")
        whole.append(clipped(opening, at(side * (EYE_X - 0.5) + gaze[0], EYE_Y - 1 + gaze[1], iris(groom),
                                         scale=0.9 if groom else 1)))
    tears = _both_eyes(taper("M-20 13C-10 23 16 24 26 7", 6, "#c8ecff", opacity=0.9), groom=groom)
    return [eye_whites(groom), whole, state == "sad" and tears, lashes(groom)]


def brows(mood="calm", groom=False):
    """Both eyebrows: "calm", "raised" or "sad"."""
    curve = {"calm": "M22-33C36-42 58-41 73-27", "raised": "M22-36C36-49 58-49 73-33",
             "sad": "M19-44C32-35 52-31 72-24"}[mood]
    if groom:
        return at(0, 5, mirrored(0, taper(curve, 8, GROOM_HAIR_DARK, 0.25)))
    return mirrored(0, taper(curve, 5.5, mix(HAIR, HAIR_DARK), 0.35))


def _open_mouth(half, depth, corner, lips, rim):
    outline = (f"M{-half} {corner}C{-half / 2} -1 {half / 2} -1 {half} {corner}"
               f"C{half * 0.85} {depth} {-half * 0.85} {depth} {-half} {corner}Z")
    return [path(outline, fill=lips, stroke=lips, stroke_width=rim, stroke_linejoin="round"),
            path(outline, fill=_MOUTH_INSIDE),
            clipped(path(outline), ellipse(0, depth * 0.74, half * 0.6, depth * 0.3, fill="#ff8f9e"),
                    ellipse(0, -4, half * 0.95, 9, fill=WHITE))]


def _round_mouth(width, height, lips, rim):
    return [ellipse(0, 5, width, height, fill=_MOUTH_INSIDE, stroke=lips, stroke_width=rim * 0.7),
            ellipse(0, 5 + height * 0.45, width * 0.6, height * 0.35, fill="#ff8f9e")]


def _closed_lips(half, corner, groom):
    seam = f"M{-half} {corner}C{-half / 2} {3 - corner * 0.7} {half / 2} {3 - corner * 0.7} {half} {corner}"
    if groom:
        return [taper(seam, 4, "#b5605a"), taper("M-8 13C-4 15 4 15 8 13", 2.5, SKIN_LINE, opacity=0.6)]
    return [path(f"M{-half + 2} {corner + 1}C-11-1-8-3.5-4-3L0-1.5L4-3C8-3.5 11-1 {half - 2} {corner + 1}"
                 f"C14 19-14 19 {-half + 2} {corner + 1}Z",
                 fill=linear(dark(LIPS, 0.04), LIPS, light(LIPS, 0.25))),
            taper(seam, 2.8, dark(LIPS, 0.35)), ellipse(-3, 9, 5, 1.6, fill=WHITE, opacity=0.65)]


def mouth(shape="smile", groom=False):
    """The mouth, in its place: "smile", "grin", "laugh", "talk", "oh", "bite", "chew" or "sad"."""
    lips, rim = ("#c9776a", 3) if groom else (LIPS, 6.5)
    drawing = {
        "smile": lambda: _closed_lips(27 if groom else 26, -7, groom),
        "grin": lambda: _open_mouth(27 if groom else 23, 21, -5, lips, rim),
        "laugh": lambda: _open_mouth(27, 35, -7, lips, rim),
        "talk": lambda: _open_mouth(17, 24, -1, lips, rim),
        "oh": lambda: _round_mouth(9, 10, lips, rim),
        "bite": lambda: _round_mouth(16, 16, lips, rim),
        "chew": lambda: [_closed_lips(15, 0, groom), mirrored(0, taper("M25-9C19-4 19 5 25 10", 2.6, SKIN_LINE))],
        "sad": lambda: _closed_lips(18, 9, groom),
    }[shape]()
    return at(0, MOUTH_Y + (4 if groom else 0), drawing)
