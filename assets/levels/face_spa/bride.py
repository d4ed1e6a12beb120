"""The bride in close-up, in her bathrobe and turban, and every layer that lies on her face.

All is drawn in the coordinates of the couple's head. Her chin is lower than elsewhere, so that the masks' probes all
lie on her skin; her cheeks are fuller and her features lower to match, which keeps her face round.
"""

from kit import couple, spa
from kit.couple import CHEEK, EYE_X, EYE_Y, HAIR, HAIR_DARK, HAIR_LIGHT, SKIN, SKIN_LIGHT, SKIN_LINE, SKIN_SHADE, taper
from kit.motifs import blossom, bow, heart, leaf, pearl, rose, sparkle
from kit.palette import BLUSH, ROSE, WHITE, dark, light, mix
from kit.svg import (at, blurred, circle, clipped, ellipse, glow, group, line, linear, masked, mirrored, path,
                     radial, rect, shadowed, soft)

from .sheet import CREAMS, centred, cut

SCALE = 1.27
FACE = ("M0-112C58-112 99-86 100-26C101 10 104 42 92 69C77 101 32 130 0 130"
        "C-32 130-77 101-92 69C-104 42-101 10-100-26C-99-86-58-112 0-112Z")
EYE_DROP, NOSE_DROP, MOUTH_DROP = 8, 13, 13
ROBE = "#f9a8c2"
TOWEL = "#fffafc"
TOWEL_SHADE, TOWEL_LINE = "#f0dfee", "#c79cc0"
BLACK = "#000"


def layer(name, position, width, height, *body):
    cut(name, position, width, height, at(538, 276, body, scale=SCALE))


def at_eyes(*body):
    """Draws the couple's eyes together and down a little, onto the irises that the game places."""
    return at(0, EYE_DROP, body, scale=(0.97, 1))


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
    return [path(FACE, fill=tones, stroke=SKIN_LINE, stroke_width=2), at(0, 8, couple.cheeks(0.62), scale=1.08),
            at_eyes(mirrored(0, glow(51, -6, 33, 22, "#ec9a9c", 0.45))), at(0, NOSE_DROP, couple.nose()),
            glow(0, 116, 15, 6, WHITE, 0.4)]


def neck():
    outline = "M-27 100V150C-28 168-44 176-64 184V290H64V184C44 176 28 168 27 150V100Z"
    return [path(outline, fill=SKIN, stroke=SKIN_LINE, stroke_width=2),
            clipped(path(outline), glow(0, 128, 70, 40, "#e29c80", 0.95)),
            [pearl(x, y + 166, 8.5) for x, y in ((x, 27 - x * x / 44) for x in (-31, -26, -19, -10, 10, 19, 26, 31))],
            pearl(0, 193, 8.5), heart(0, 205, 17)]


def robe():
    sleeve = "M90 189C122 198 134 220 140 258C147 304 153 350 155 400H92C96 330 84 260 92 190Z"
    front = "M38 172C60 180 84 186 102 195C112 250 100 300 90 400H-60L-4 256Z"
    collar = "M28 152C52 152 78 176 80 208C80 256 20 316-26 384L-62 372C-26 296 34 232 38 190C39 176 30 166 28 152Z"

    def half():
        return [spa.towelling(sleeve, ROBE, 2.2), glow(122, 236, 18, 34, WHITE, 0.35),
                taper("M108 300C118 316 130 322 143 321", 3, dark(ROBE, 0.2), opacity=0.6),
                spa.towelling(front, ROBE, 2.2),
                shadowed(white_terry(collar, ["M46 164C74 210 30 270-30 340"]), drop=4, blur=3, opacity=0.22)]

    return [at(0, 0, half(), scale=(-1, 1)), half(),
            at(68, 300, leaf(0, 2, 22, -110), leaf(0, 2, 22, 100), blossom(0, 0, 26), turn=-10),
            path("M-94 356Q0 372 94 356L92 400H-92Z", **soft(ROSE, 2)), bow(-6, 372, 92, ROSE, -4)]


def nape():
    outline = "M0-100C80-100 116-70 116 0C118 56 110 94 60 100H-60C-110 94-118 56-116 0C-116-70-80-100 0-100Z"
    return path(outline, fill=linear(HAIR, mix(HAIR, HAIR_DARK, 0.7)), stroke=HAIR_DARK, stroke_width=2)


def character():
    mouth = at(0, couple.MOUTH_Y + MOUTH_DROP, at(0, -couple.MOUTH_Y, couple.mouth("grin")), scale=0.95)
    return without(at_eyes(couple.eye_openings(fill=BLACK)), nape(), at(0, -12, neck(), robe(), scale=(1.04, 1.01)),
                   at(0, 8, couple.ears(), scale=1.07), skin(), mouth)


def brows():
    return at_eyes(couple.brows())


def lock(outline, shine, strands, gleams):
    return [path(outline, fill=linear(mix(HAIR, HAIR_LIGHT, 0.25), HAIR, mix(HAIR, HAIR_DARK, 0.4)), stroke=HAIR_DARK,
                 stroke_width=2, stroke_linejoin="round"),
            clipped(path(outline), glow(*shine, 44, 26, HAIR_LIGHT, 0.8),
                    [taper(curve, 2.2, HAIR_DARK, opacity=0.5) for curve in strands],
                    [taper(curve, 4, light(HAIR_LIGHT, 0.3), opacity=0.7) for curve in gleams])]


def hair():
    left = "M-22-120C-78-118-116-76-113-18C-112 4-108 20-100 34C-97 0-88-26-70-43C-50-58-30-70-24-94Z"
    right = "M-28-122C40-134 116-96 113-18C112 4 108 20 100 34C98 8 93-14 82-30C44-46-10-60-28-96Z"
    sweep = "M-28-108C14-118 66-96 88-56C95-43 101-33 109-27C95-23 79-27 67-35C28-40-20-56-31-92Z"
    wisp = "M-29-104C-6-98 8-68 38-44C4-46-28-62-33-90Z"
    return [clipped(path(FACE), blurred(3, at(0, 6, map(path, (left, right, sweep, wisp)), opacity=0.4,
                                              fill=SKIN_LINE))),
            at(0, 14, couple.curls(), scale=(1.09, 1.04)),
            lock(left, (-66, -66), ["M-30-104C-68-84-102-52-104 8", "M-28-92C-52-64-88-52-98-10"],
                 ["M-42-76C-60-64-76-56-88-38"]),
            lock(right, (96, -30), ["M70-70C96-50 106-20 103 14"], []),
            lock(sweep, (34, -72), ["M-20-100C20-92 56-62 98-30", "M-4-106C36-98 66-72 84-46"],
                 ["M10-84C28-76 44-66 58-54", "M30-88C46-80 58-72 68-60"]),
            lock(wisp, (-8, -72), [], ["M-24-88C-16-72-4-60 12-53"])]


def turban():
    crown = "M-92-112C-100-164-58-198-4-196C52-202 102-166 94-112Z"
    twist = "M-30-120C-44-150-34-186-10-203C8-210 30-204 38-192C22-172 20-146 30-120Z"
    under = "M-107-4C-130-40-132-100-96-134C-66-160-10-162 40-146L30-112C-40-116-96-80-107-4Z"
    over = "M107-4C130-40 134-100 100-134C66-166-10-170-62-146C-52-128-36-116-14-110C52-108 98-76 107-4Z"

    def stripes(curve):
        return [line(curve, BLUSH, 30), line(curve, TOWEL, 22), line(curve, light(ROSE, 0.25), 13)]

    def wrap(outline, folds, trim=None):
        return shadowed(white_terry(outline, folds, trim), drop=3, blur=3, opacity=0.25)

    cloth = [wrap(crown, ["M-76-140C-70-166-52-182-30-188", "M76-142C72-166 60-180 44-188"]),
             wrap(twist, ["M-12-150C-16-172-6-190 10-202", "M8-156C8-172 14-186 26-198"]),
             wrap(under, ["M-116-56C-108-110-70-140-20-148"], stripes("M-112 0C-100-84-44-120 30-116")),
             wrap(over, ["M118-60C106-120 50-156-30-152", "M110-70C84-122 30-140-36-138"],
                  stripes("M112 0C102-80 54-112-14-114Q-46-120-66-146"))]
    return [at(0, 4, cloth, scale=(1.05, 0.98)),
            shadowed(leaf(-96, -88, 44, -135), leaf(-90, -96, 42, 22), blossom(-115, -62, 30, WHITE),
                     blossom(-68, -114, 27, BLUSH, turn=20), rose(-96, -93, 52, ROSE), drop=2, blur=2)]


def closed_lids():
    """Her own skin over the eye holes and their liner, so that no seam shows."""
    patch = couple.eye_openings(fill=WHITE, stroke=WHITE, stroke_width=6)
    lid = [glow(EYE_X + 2, EYE_Y - 2, 27, 18, "#ec9a9c", 0.35), glow(EYE_X - 2, EYE_Y - 2, 12, 7, WHITE, 0.4)]
    return [masked(at_eyes(patch), skin()), at_eyes(mirrored(0, lid), couple.closed_eyes())]


layer("P3_character1.png", (540, 368), 420, 736, character())
layer("Spa_towel.png", (532, 532), 368, 496, hair(), turban())
layer("character_eye-bro.png", (534, 517), 210, 72, brows())
layer("character_eye-back.png", (536, 479), 204, 92,
      at_eyes(couple.eye_openings(fill=WHITE, stroke=WHITE, stroke_width=3), couple.eye_whites()))
centred("character_eyeBall_default.png", 60, 84, at(0, 1 + EYE_DROP * SCALE, couple.iris(), scale=SCALE * 1.04))
layer("spa_char_eyeLinear.png", (536, 480), 204, 92,
      at_eyes(couple.eye_openings(fill="none", stroke=SKIN_LINE, stroke_width=1.2)))
layer("Character1_Eyes_1.png", (536, 481), 228, 104, at_eyes(couple.lashes()))
layer("Character1_Eyes_2.png", (535, 481), 228, 104, closed_lids())


# --- What the treatments take away ---------------------------------------------------------------------

MUD = "#d9a066"
SLEEPY = "#b9a2e0"
SPLASH = ("M-38-10C-42-30-20-38-6-32C6-44 30-38 32-22C50-18 50 6 34 12C30 14 30 20 30 28C30 42 14 42 14 28"
          "C14 20 4 20 4 30V50C4 66-16 66-16 50V26C-16 18-26 20-34 16C-48 10-48-4-38-10Z")


def fleck(x, y, radius):
    return ellipse(x, y, radius * 1.25, radius * 0.85, fill=MUD, opacity=0.85)


def splash(x, y, size, facing=1):
    """Garden mud, crisp and dripping, so that it plainly lies on her skin and will wash off."""
    return at(x, y, path(SPLASH, fill=linear(light(MUD, 0.3), MUD), stroke=dark(MUD, 0.08), stroke_width=2.5),
              fleck(54, -36, 7), fleck(-56, -30, 5), fleck(-40, 40, 5),
              line("M-28-10Q-26-22-14-22", WHITE, 7, opacity=0.8), scale=(facing * size / 100, size / 100))


def dark_circle(side):
    return at(0, EYE_DROP, blurred(2.2, taper("M22 29C32 43 58 44 72 25", 10, SLEEPY, opacity=0.62)),
              taper("M30 39C40 45 54 45 65 37", 1.4, dark(SLEEPY, 0.15), opacity=0.6), scale=(side, 1))


layer("quimbrell_dirty-mask.png", (537, 448), 230, 250, splash(-8, -33, 22, -1), splash(62, 70, 30))
layer("quimbrell_dot_mask.png", (536, 418), 220, 190,
      [fleck(*place) for place in ((-36, 60, 2.2), (-28, 56, 1.5), (-29, 63, 1.3), (34, 59, 2), (27, 56, 1.3),
                                   (24, 112, 2.2), (31, 107, 1.4))])
layer("quimbrell_face_durt.png", (387, 490), 300, 330, splash(-58, 74, 24, -1))
layer("quimbrell_eye_dirt_left.png", (476, 463), 96, 80, dark_circle(-1))
layer("quimbrell_eye_dirt_right.png", (600, 463), 96, 80, dark_circle(1))
# The roller's hit area, which is never shown.
centred("durt right.png", 120, 90, glow(0, 0, 60, 45, SLEEPY, 0.5))
# She keeps her pimples, so they are faint. The size is also the reach of the brushes and the roller.
centred("quimbrell__pimple.png", 24, 24, glow(0, 0, 5, 5, CHEEK, 0.2), circle(0, 0, 1.6, fill=CHEEK, opacity=0.3))


# --- The masks -----------------------------------------------------------------------------------------

CREAM_OUTLINE = ("M0-73C40-73 92-62 95-20C96 12 99 42 87 67C73 97 30 125 0 125"
                 "C-30 125-73 97-87 67C-99 42-96 12-95-20C-92-62-40-73 0-73Z")
CREAM_HOLES = mirrored(0, path("M13 26C12 0 26-12 46-12C67-12 82-2 80 22C78 42 64 52 45 52C27 52 14 45 13 26Z")) \
    + path("M-31 80C-28 70-12 75 0 75C12 75 28 70 31 80C29 97 15 106 0 106C-15 106-29 97-31 80Z")
# Where the mask has room for an ornament: (x, y, size).
ORNAMENTS = ((-63, 70, 24), (63, 70, 24), (-12, -40, 20), (-44, -42, 10), (-46, 98, 11), (46, 98, 11), (-36, 63, 9),
             (36, 63, 9), (0, -8, 9))


def orange_slice(x, y, size):
    return at(x, y, circle(0, 0, 50, fill="#ff9a2e"), circle(0, 0, 42, fill="#fff3d6"),
              [at(0, 0, path("M0-6L-11-35Q0-40 11-35Z", fill="#ffa53d"), turn=turn) for turn in range(0, 360, 45)],
              scale=size / 100)


def face_mask(colour, ornament):
    outline = path(CREAM_OUTLINE)
    edges = [line(CREAM_OUTLINE, dark(colour, 0.1), 9), group(CREAM_HOLES, stroke=dark(colour, 0.1), stroke_width=7)]
    strokes = mirrored(0, taper("M10-60C30-68 56-62 72-48", 4, WHITE), taper("M90 40C88 60 78 80 63 94", 4, WHITE),
                       taper("M6 118C16 117 26 114 36 108", 3, WHITE))
    return without(group(CREAM_HOLES, fill=BLACK),
                   path(CREAM_OUTLINE, fill=radial(light(colour, 0.45), light(colour, 0.15), colour, radius=0.6)),
                   clipped(outline, blurred(2.5, edges), group(strokes, opacity=0.55)),
                   line(CREAM_OUTLINE, dark(colour, 0.16), 1.6),
                   group(CREAM_HOLES, fill="none", stroke=dark(colour, 0.16), stroke_width=3.2),
                   glow(0, 57, 16, 12, dark(colour, 0.1), 0.6), glow(-1, 51, 7, 6, WHITE, 0.9),
                   glow(0, 26, 4, 22, WHITE, 0.6), taper("M-8 57C-4 63 4 63 8 57", 3, dark(colour, 0.3)),
                   [ornament(*place) for place in ORNAMENTS])


MASK_ORNAMENTS = {
    "blue": lambda x, y, size: spa.bubble(x, y, size, "#5db4ea") if size > 10 else sparkle(x, y, size * 1.3),
    "pink": lambda x, y, size: heart(x, y, size * 0.9, ROSE if size > 11 else WHITE, x / 4),
    "orange": lambda x, y, size: orange_slice(x, y, size * 1.1) if size > 11 else blossom(x, y, size * 1.2),
}
for flavour, colour in CREAMS.items():
    layer(f"quimbrell_{flavour}_face_mask.png", (538, 444), 260, 290, face_mask(colour, MASK_ORNAMENTS[flavour]))
