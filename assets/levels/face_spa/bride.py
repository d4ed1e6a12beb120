"""The bride in close-up, in her bathrobe and turban, and every layer that lies on her face.

All is drawn in the coordinates of the couple's head. Her chin is lower than elsewhere and her fringe is swept
back, so that the masks' probes all lie on her skin.
"""

import random

from kit import couple, spa
from kit.couple import CHEEK, EYE_X, EYE_Y, HAIR, HAIR_DARK, HAIR_LIGHT, SKIN, SKIN_LIGHT, SKIN_LINE, SKIN_SHADE, taper
from kit.motifs import blossom, bow, heart, leaf, pearl, rose, sparkle
from kit.palette import BLUSH, ROSE, WHITE, dark, light, mix
from kit.svg import (around, at, blurred, circle, clipped, glow, group, line, linear, masked, mirrored, path,
                     radial, rect, shadowed, soft)

from .sheet import CREAMS, centred, cut

SCALE = 1.27
FACE = ("M0-112C56-112 97-86 97-26C98 14 98 46 85 74C70 106 32 133 0 133"
        "C-32 133-70 106-85 74C-98 46-98 14-97-26C-97-86-56-112 0-112Z")
NOSE_DROP, CHEEK_DROP, MOUTH_DROP = 10, 7, 15
ROBE = "#f9a8c2"
TOWEL = "#fffafc"
TOWEL_SHADE, TOWEL_LINE = "#f0dfee", "#c79cc0"
BLACK = "#000"


def layer(name, position, width, height, *body):
    cut(name, position, width, height, at(538, 276, body, scale=SCALE))


def at_eyes(*body):
    """Draws the couple's eyes together a little, onto the irises that the game places."""
    return at(0, 0, body, scale=(1.21 / SCALE, 0.97))


def without(holes, *body):
    return masked([rect(-400, -400, 800, 900, fill=WHITE), holes], body)


def white_terry(outline, folds=(), trim=None):
    return [path(outline, fill=linear(WHITE, TOWEL, mix(TOWEL, TOWEL_SHADE, 0.7))),
            clipped(path(outline), trim, blurred(4, line(outline, TOWEL_SHADE, 8)),
                    path(outline, fill=spa.terry(TOWEL_SHADE)),
                    [[blurred(2, taper(curve, 7, TOWEL_SHADE)), taper(curve, 2.4, TOWEL_LINE, opacity=0.7)]
                     for curve in folds]),
            line(outline, TOWEL_LINE, 2)]


# --- The bride -----------------------------------------------------------------------------------------

def skin():
    tones = radial((0, SKIN_LIGHT), (0.6, SKIN), (0.85, mix(SKIN, SKIN_SHADE, 0.3)), (1, mix(SKIN, SKIN_SHADE, 0.75)),
                   centre=(0.48, 0.52), radius=0.58)
    return [path(FACE, fill=tones, stroke=SKIN_LINE, stroke_width=2), at(0, CHEEK_DROP, couple.cheeks(0.6)),
            mirrored(0, glow(51, -6, 33, 22, "#ec9a9c", 0.45)), glow(0, 32, 5, 18, WHITE, 0.4),
            at(0, NOSE_DROP, couple.nose()), glow(0, 117, 15, 7, WHITE, 0.4)]


def neck():
    outline = "M-27 100V150C-28 168-44 176-64 184V290H64V184C44 176 28 168 27 150V100Z"
    return [path(outline, fill=SKIN, stroke=SKIN_LINE, stroke_width=2),
            clipped(path(outline), glow(0, 128, 70, 40, "#e29c80", 0.95)),
            [pearl(x, y + 166, 8.5) for x, y in ((x, 27 - x * x / 44) for x in (-31, -26, -19, -10, 10, 19, 26, 31))],
            pearl(0, 193, 8.5), heart(0, 205, 17)]


def robe():
    sleeve = "M92 190C126 194 140 222 146 262C152 304 158 350 160 396H92C96 330 84 260 92 190Z"
    front = "M38 172C60 180 84 184 104 194C112 250 100 300 90 396H-60L-4 256Z"
    collar = "M28 152C52 152 78 176 80 208C80 256 20 316-26 384L-62 372C-26 296 34 232 38 190C39 176 30 166 28 152Z"

    def half():
        return [spa.towelling(sleeve, ROBE, 2.2), glow(122, 236, 18, 34, WHITE, 0.35),
                taper("M108 300C120 318 134 324 148 322", 3, dark(ROBE, 0.2), opacity=0.6),
                spa.towelling(front, ROBE, 2.2),
                shadowed(white_terry(collar, ["M46 164C74 210 30 270-30 340"]), drop=4, blur=3, opacity=0.22)]

    return [at(0, 0, half(), scale=(-1, 1)), half(),
            at(68, 300, leaf(0, 2, 22, -110), leaf(0, 2, 22, 100), blossom(0, 0, 26), turn=-10),
            path("M-94 356Q0 372 94 356L92 392H-92Z", **soft(ROSE, 2)), bow(-6, 372, 92, ROSE, -4)]


def character():
    mouth = at(0, couple.MOUTH_Y + MOUTH_DROP, at(0, -couple.MOUTH_Y, couple.mouth("smile")), scale=1.2)
    return without(at_eyes(couple.eye_openings(fill=BLACK)), neck(), robe(), at(0, 0, couple.ears(), scale=1.03),
                   skin(), mouth)


def lock(outline, shine, strands, gleams):
    return [path(outline, fill=linear(mix(HAIR, HAIR_LIGHT, 0.25), HAIR, mix(HAIR, HAIR_DARK, 0.4)), stroke=HAIR_DARK,
                 stroke_width=2, stroke_linejoin="round"),
            clipped(path(outline), glow(*shine, 44, 26, HAIR_LIGHT, 0.8),
                    [taper(curve, 2.2, HAIR_DARK, opacity=0.5) for curve in strands],
                    [taper(curve, 4, light(HAIR_LIGHT, 0.3), opacity=0.7) for curve in gleams])]


def hair():
    left = "M-22-120C-76-118-112-76-108-20C-107-2-103 10-97 22C-95-14-86-42-66-57C-48-69-30-76-24-94Z"
    right = "M-28-122C40-134 112-96 108-20C107-2 103 10 97 22C95-10 90-36 74-52C44-66-10-64-28-96Z"
    return [clipped(path(FACE), blurred(3, at(0, 6, path(left), path(right), fill=SKIN_LINE, opacity=0.4))),
            at(0, 0, couple.curls(), scale=(1.06, 1.08)),
            lock(left, (-62, -76), ["M-30-104C-66-88-98-60-101 0", "M-28-94C-52-72-84-62-94-20"],
                 ["M-42-84C-58-74-74-66-84-50"]),
            lock(right, (26, -84), ["M-22-104C20-94 96-90 101 0", "M-20-94C10-70 66-76 90-36"],
                 ["M-6-92C14-82 38-82 58-74", "M4-77C22-70 44-68 62-62"])]


def turban():
    crown = "M-92-112C-100-164-58-198-4-196C52-202 102-166 94-112Z"
    twist = "M-30-120C-44-150-34-186-10-203C8-210 30-204 38-192C22-172 20-146 30-120Z"
    under = "M-107-4C-130-40-132-100-96-134C-66-160-10-162 40-146L30-112C-40-116-96-80-107-4Z"
    over = "M107-4C130-40 134-100 100-134C66-166-10-170-62-146C-52-128-36-116-14-110C52-108 98-76 107-4Z"

    def stripes(curve):
        return [line(curve, BLUSH, 30), line(curve, TOWEL, 22), line(curve, light(ROSE, 0.25), 13)]

    def wrap(outline, folds, trim=None):
        return shadowed(white_terry(outline, folds, trim), drop=3, blur=3, opacity=0.25)

    return [wrap(crown, ["M-76-140C-70-166-52-182-30-188", "M76-142C72-166 60-180 44-188"]),
            wrap(twist, ["M-12-150C-16-172-6-190 10-202", "M8-156C8-172 14-186 26-198"]),
            wrap(under, ["M-116-56C-108-110-70-140-20-148"], stripes("M-112 0C-100-84-44-120 30-116")),
            wrap(over, ["M118-60C106-120 50-156-30-152", "M110-70C84-122 30-140-36-138"],
                 stripes("M112 0C102-80 54-112-14-114Q-46-120-66-146")),
            shadowed(leaf(-92, -96, 44, -135), leaf(-86, -104, 42, 22), blossom(-111, -70, 30, WHITE),
                     blossom(-64, -122, 27, BLUSH, turn=20), rose(-92, -101, 52, ROSE), drop=2, blur=2)]


def closed_lids():
    """Her own skin over the eye holes and their liner, so that no seam shows."""
    patch = couple.eye_openings(fill=WHITE, stroke=WHITE, stroke_width=6)
    lid = [glow(EYE_X + 2, EYE_Y - 2, 27, 18, "#ec9a9c", 0.35), glow(EYE_X - 2, EYE_Y - 2, 12, 7, WHITE, 0.4)]
    return [masked(at_eyes(patch), skin()), at_eyes(mirrored(0, lid), couple.closed_eyes())]


layer("P3_character1.png", (540, 368), 420, 736, character())
layer("Spa_towel.png", (532, 532), 360, 464, hair(), turban())
layer("character_eye-bro.png", (534, 517), 210, 72, couple.brows())
layer("character_eye-back.png", (536, 479), 204, 76,
      at_eyes(couple.eye_openings(fill=WHITE, stroke=WHITE, stroke_width=3), couple.eye_whites()))
centred("character_eyeBall_default.png", 56, 64, at(0, 1, couple.iris(), scale=SCALE))
layer("spa_char_eyeLinear.png", (536, 480), 204, 76,
      at_eyes(couple.eye_openings(fill="none", stroke=SKIN_LINE, stroke_width=1.2)))
layer("Character1_Eyes_1.png", (536, 481), 228, 90, at_eyes(couple.lashes()))
layer("Character1_Eyes_2.png", (535, 481), 228, 90, closed_lids())


# --- What the treatments take away ---------------------------------------------------------------------

MUD = "#a9744c"


def smudge(x, y, size, turn, opacity=0.5):
    """A dab of garden mud, as three fingers would leave it."""
    streaks = [taper(curve, width, MUD) for curve, width in (("M-44-16C-20-26 10-26 38-18", 15),
                                                             ("M-52 2C-20-8 20-8 52 2", 19),
                                                             ("M-36 20C-14 12 14 12 42 20", 14))]
    return at(x, y, glow(0, 0, 62, 42, MUD, 0.5), blurred(2.5, streaks), scale=size / 100, turn=turn, opacity=opacity)


def specks(patches):
    chance = random.Random(4)
    return [circle(x + dx * chance.uniform(0.4, 1.4), y + dy * chance.uniform(0.3, 0.9), chance.uniform(0.9, 1.9),
                   fill=dark(MUD, 0.15), opacity=chance.uniform(0.4, 0.7))
            for x, y, radius, count in patches for dx, dy, _ in around(count, radius)]


def dark_circle(side):
    return at(-2 * side, 0.5, blurred(2.6, taper("M22 28C32 45 62 47 75 24", 13, "#8a62a0", opacity=0.66)),
              taper("M28 39C40 47 58 47 69 36", 1.5, "#8a62a0", opacity=0.5), scale=(side, 1))


layer("quimbrell_dirty-mask.png", (537, 448), 230, 250,
      smudge(6, -53, 44, 6), smudge(60, 70, 46, -28), smudge(-66, 60, 34, 24), smudge(0, 38, 18, -10))
layer("quimbrell_dot_mask.png", (536, 418), 220, 190,
      specks(((-46, 66, 16, 9), (42, 58, 14, 8), (0, 44, 10, 6), (16, 116, 12, 6))))
layer("quimbrell_face_durt.png", (387, 490), 300, 310, smudge(-46, 92, 30, 38, 0.36))
layer("quimbrell_eye_dirt_left.png", (476, 463), 96, 80, dark_circle(-1))
layer("quimbrell_eye_dirt_right.png", (600, 463), 96, 80, dark_circle(1))
# The roller's hit area, which is never shown.
centred("durt right.png", 120, 90, glow(0, 0, 60, 45, "#8a62a0", 0.5))
# She keeps her pimples, so they are faint. The size is also the reach of the brushes and the roller.
centred("quimbrell__pimple.png", 24, 24, glow(0, 0, 6, 6, CHEEK, 0.35), circle(0, 0, 2, fill="#f09a98", opacity=0.7))


# --- The masks -----------------------------------------------------------------------------------------

CREAM_OUTLINE = ("M0-73C40-73 88-62 91-20C93 14 93 46 81 72C66 102 30 128 0 128"
                 "C-30 128-66 102-81 72C-93 46-93 14-91-20C-88-62-40-73 0-73Z")
CREAM_HOLES = mirrored(0, path("M12 18C11-8 26-20 46-20C67-20 80-8 79 14C78 35 64 47 45 47C27 47 13 38 12 18Z")) \
    + path("M-35 82C-32 70-12 74 0 73C12 74 32 70 35 82C33 98 16 106 0 106C-16 106-33 98-35 82Z")
# Where the mask has room for an ornament: (x, y, size).
ORNAMENTS = ((-60, 70, 24), (60, 70, 24), (0, -52, 20), (-40, -54, 10), (36, -52, 9), (-44, 98, 11), (44, 98, 11),
             (-34, 60, 9), (34, 60, 9), (0, -22, 9))


def orange_slice(x, y, size):
    return at(x, y, circle(0, 0, 50, fill="#ff9a2e"), circle(0, 0, 42, fill="#fff3d6"),
              [at(0, 0, path("M0-6L-11-35Q0-40 11-35Z", fill="#ffa53d"), turn=turn) for turn in range(0, 360, 45)],
              scale=size / 100)


def face_mask(colour, ornament):
    outline = path(CREAM_OUTLINE)
    edges = [line(CREAM_OUTLINE, dark(colour, 0.1), 9), group(CREAM_HOLES, stroke=dark(colour, 0.1), stroke_width=7)]
    strokes = mirrored(0, taper("M10-60C30-68 56-62 72-48", 4, WHITE), taper("M86 40C84 62 74 82 60 98", 4, WHITE),
                       taper("M6 121C16 120 26 114 34 108", 3, WHITE))
    return without(group(CREAM_HOLES, fill=BLACK),
                   path(CREAM_OUTLINE, fill=radial(light(colour, 0.45), light(colour, 0.15), colour, radius=0.6)),
                   clipped(outline, blurred(2.5, edges), group(strokes, opacity=0.55)),
                   line(CREAM_OUTLINE, dark(colour, 0.16), 1.6),
                   group(CREAM_HOLES, fill="none", stroke=dark(colour, 0.16), stroke_width=3.2),
                   glow(0, 54, 16, 12, dark(colour, 0.1), 0.6), glow(-1, 48, 7, 6, WHITE, 0.9),
                   glow(0, 22, 4, 22, WHITE, 0.6), taper("M-8 54C-4 60 4 60 8 54", 3, dark(colour, 0.3)),
                   [ornament(*place) for place in ORNAMENTS])


MASK_ORNAMENTS = {
    "blue": lambda x, y, size: spa.bubble(x, y, size, "#5db4ea") if size > 10 else sparkle(x, y, size * 1.3),
    "pink": lambda x, y, size: heart(x, y, size * 0.9, ROSE if size > 11 else WHITE, x / 4),
    "orange": lambda x, y, size: orange_slice(x, y, size * 1.1) if size > 11 else blossom(x, y, size * 1.2),
}
for flavour, colour in CREAMS.items():
    layer(f"quimbrell_{flavour}_face_mask.png", (538, 444), 250, 290, face_mask(colour, MASK_ORNAMENTS[flavour]))
