"""The tools, in hand and on the panel. In hand, each has its working end where the game's probe acts."""

import math

from kit import ui
from kit.clipart import clip
from kit.motifs import blossom, bow, heart, leaf, pearl
from kit.palette import BLUSH, CREAM, GOLD, LEAF, LILAC, MINT, ROSE, SILVER, SKY, WHITE, dark, light
from kit.spa import drop, round_sided
from kit.svg import (around, at, blurred, circle, clipped, contact_shadow, ellipse, glow, group, line, linear, masked,
                     path, picture, radial, rect, shadowed, soft)

from .sheet import CREAMS, centred, cut


def lifted(*body):
    return shadowed(*body, drop=4, blur=3, opacity=0.28)


# --- Masks and brushes ---------------------------------------------------------------------------------

BRISTLES = {
    "blue": "M-9 28C-17 16-21 4-20-9C-12-23 12-23 20-9C21 4 17 16 9 28Z",
    "pink": "M-9 28C-24 12-22-12 0-25C22-12 24 12 9 28Z",
    "orange": "M-8 28L-27-6C-16-23 16-23 27-6L8 28Z",
}


def brush(flavour):
    """Points up; the origin is the middle of the cream on its bristles."""
    colour = CREAMS[flavour]
    tuft = BRISTLES[flavour]
    handle = "M-8 46C-13 70-11 110-5 146C-3 154 3 154 5 146C11 110 13 70 8 46Z"
    return [path(handle, **round_sided(dark(colour, 0.1))),
            [circle(0, y, 2.6 - index * 0.3, fill=WHITE, opacity=0.9) for index, y in enumerate((92, 104, 115, 125))],
            heart(0, 72, 13, WHITE),
            path(tuft, fill=linear(CREAM, "#e9c79a")),
            clipped(path(tuft), [line(f"M{x / 3:.1f} 28L{x} 0", "#c9a070", 1.1) for x in range(-18, 19, 6)],
                    path("M-30-30H30V4C22 14 16 2 10 9C4 16-2 5-8 10C-14 15-20 3-30 8Z", **soft(colour, 1.4))),
            path(tuft, fill="none", stroke=dark(colour, 0.3), stroke_width=1.8, stroke_linejoin="round"),
            line("M-12-4Q-10-12-2-14", WHITE, 3, opacity=0.8),
            rect(-10, 26, 20, 23, 4, **round_sided(GOLD)), line("M-9 33H9M-9 42H9", dark(GOLD, 0.25), 1.1)]


BOWLS = {
    "blue": ("M-48 0C-48 26-32 42-18 45L-22 52H22L18 45C32 42 48 26 48 0Z", "blueberries"),
    "pink": ("M-48 0C-54 30-36 52 0 52C36 52 54 30 48 0Z", "strawberry"),
    "orange": ("M-48 0L-35 46Q-33 52-26 52H26Q33 52 35 46L48 0Z", "tangerine"),
}


def bowl(flavour):
    """A bowl of whipped cream with the fruit it is made of. The origin is the middle of its rim."""
    colour = CREAMS[flavour]
    outline, fruit = BOWLS[flavour]
    china = light(colour, 0.62)
    return [contact_shadow(0, 52, 48, 8), path(outline, **round_sided(china)),
            clipped(path(outline), line("M-52 12Q0 36 52 12", GOLD, 3),
                    [heart(x, 35 - x * x / 230, 10, dark(colour, 0.08)) for x in (-26, -9, 8, 25)]),
            ellipse(0, 0, 49, 15, **soft(GOLD, 1.8)), ellipse(0, 0, 44, 11, fill=dark(colour, 0.15)),
            path("M-42 2C-44-10-32-15-24-14C-24-25-10-28-2-28C4-30 6-34 5-39C16-35 22-26 21-19C34-20 45-10 42 2"
                 "C26 13-26 13-42 2Z", **soft(colour, 1.6)),
            line("M-24-14C-14-7 10-9 21-19M-28-1C-10 5 18 3 30-6", dark(colour, 0.14), 1.6),
            line("M-15-19Q-9-24 0-23M-35-4Q-33-9-28-9", WHITE, 2.6, opacity=0.85),
            shadowed(clip(fruit, 31, 36, 36), drop=1.5, blur=1)]


# --- Towel, shower, roller, steamer --------------------------------------------------------------------

TERRY = "#c9b0f2"


def rolled_towel():
    return [contact_shadow(0, 22, 50, 6), rect(-47, -23, 78, 44, 19, **soft(TERRY, 2)),
            line("M-32-22Q-40-1-32 20M-25-22Q-33-1-25 20", WHITE, 2.6, opacity=0.85),
            line("M-18-16H18", WHITE, 3, opacity=0.5),
            ellipse(28, -1, 19, 22, **soft(light(TERRY, 0.4), 2)),
            line("M28 0C23 1 23-7 29-7C37-6 36 9 27 9C15 8 16-14 29-15C44-14 45 14 30 18", dark(TERRY, 0.2), 2),
            path("M-6-23Q-14-1-6 21H3Q-5-1 3-23Z", **soft(ROSE, 1.2)), bow(-5, -6, 34)]


def hand_towel():
    cloth = ("M-44-50C-20-60 14-46 46-54C58-52 58-40 56-24C54 0 62 22 58 44C56 54 44 54 30 52C4 48-20 60-48 54"
             "C-60 50-58 36-56 20C-53 0-60-20-56-38C-55-46-50-48-44-50Z")
    loops = [circle(x + (y // 9 % 2) * 4.5, y, 1.3, fill=WHITE, opacity=0.4)
             for x in range(-58, 60, 9) for y in range(-54, 56, 9)]
    return at(0, 0, at(5, 6, path(cloth, **soft(dark(TERRY, 0.08), 2)), turn=4), path(cloth, **soft(TERRY, 2.2)),
              clipped(path(cloth), loops, line("M-60 30C-24 38 10 22 62 28", WHITE, 8),
                      line("M-60 41C-24 49 10 33 62 39", BLUSH, 4),
                      blurred(3, line("M-30-52C-22-30-30-6-24 20M32-50C24-28 34-10 30 14", dark(TERRY, 0.2), 4,
                                      opacity=0.5))),
              leaf(-6, -8, 24, -100), leaf(8, -8, 24, 100), blossom(1, -12, 34), turn=-10)


def shower_rose():
    holes = [ellipse(x, y * 0.36 + 2, 2.2, 1.5, fill=dark(SKY, 0.35))
             for count, radius in ((1, 0), (7, 15), (13, 31)) for x, y, _ in around(count, radius)]
    return at(0, 0, path("M-47 0C-46-26-22-40 0-40C22-40 46-26 47 0Z", **round_sided(MINT, 2.4)),
              line("M-32-16Q-24-30-8-32", WHITE, 4, opacity=0.8), ellipse(0, 1, 49, 20, **soft(GOLD, 2)),
              ellipse(0, 2, 41, 15, **soft(light(SKY, 0.6), 1.4)), holes, turn=8)


# The water leaves the rose along this line and lands where the game's wash test acts: on the finger, 125 right
# of and 200 below the middle of the rose.
JET_END = (125, 200)
JET_LENGTH = math.hypot(*JET_END)
JET_TURN = -math.degrees(math.atan2(*JET_END))


def water_jet():
    """Streams that leave the rose along +y from the origin and narrow to the end of the jet."""
    streams = []
    for index, x in enumerate((-26, -13, 0, 13, 26)):
        outline = f"M{x} 12Q{x * 0.75:.1f} {JET_LENGTH * 0.5:.1f} {x * 0.16:.1f} {JET_LENGTH - 5:.1f}"
        dashes = dict(stroke_dasharray=f"{22 + 5 * (index % 3)} 9", stroke_dashoffset=11 * index)
        streams += [line(outline, light(SKY, 0.25), 5.5, opacity=0.6, **dashes),
                    line(outline, WHITE, 1.8, opacity=0.8, **dashes)]
    return streams


def splash():
    """Where the jet lands: a ring of water, and drops thrown up from it."""
    return [ellipse(0, 1, 22, 7, fill=WHITE, opacity=0.55),
            ellipse(0, 1, 22, 7, fill="none", stroke=SKY, stroke_width=3, opacity=0.9),
            ellipse(0, 1, 11, 3.2, fill=light(SKY, 0.4), opacity=0.8),
            drop(-21, -12, 14), drop(19, -14, 13), drop(-2, -23, 11)]


def shower_head():
    """The rose is centred on the origin and sprays towards JET_END; the grip hangs at its left, ending at
    (-117, 146)."""
    neck = "M-16-30C-40-64-98-62-104-6"
    grip = [path("M-11 0C-19 40-18 100-11 138H11C18 100 19 40 11 0Z", **round_sided(MINT, 2.4)),
            rect(-14, -8, 28, 14, 5, **round_sided(GOLD)), rect(-13, 134, 26, 18, 5, **round_sided(GOLD)),
            heart(0, 38, 18), [pearl(0, y, 8) for y in (62, 76, 90)]]
    return [line(neck, dark(SILVER, 0.35), 21), line(neck, SILVER, 16.5),
            line("M-24-37C-44-60-88-58-97-18", WHITE, 4, opacity=0.9), at(-106, -6, grip, turn=4),
            at(0, 0, shower_rose(), turn=JET_TURN - 8)]


def standing_shower():
    """The shower as the panel shows it: a big rose on a short grip, 110 across about the origin."""
    neck = "M0-42C30-64 42-34 42 0"
    spray = [drop(x, y, 19) for x, y in ((-42, 14), (-22, 18), (-2, 14), (-38, 42), (-16, 46), (5, 40))]
    return [shadowed(line(neck, dark(SILVER, 0.35), 13), line(neck, SILVER, 9.5),
                     rect(32, -8, 20, 62, 9, **round_sided(MINT, 2.2)), rect(31, -12, 22, 9, 4, **round_sided(GOLD)),
                     heart(42, 14, 13), at(-14, -20, shower_rose(), scale=0.8, turn=4), drop=2, blur=1.4), spray]


def hose(outline):
    return [line(outline, dark(SILVER, 0.35), 16), line(outline, light(SILVER, 0.4), 12),
            path(outline, fill="none", stroke=dark(SILVER, 0.16), stroke_width=12, stroke_dasharray="2 6")]


def roller():
    """A jade roller that points up; the origin is the middle of its stone."""
    frame = "M-31 0H-35C-42 22-22 30 0 34C22 30 42 22 35 0H31M0 34V44"
    return [line(frame, dark(GOLD, 0.32), 7), line(frame, GOLD, 4),
            path("M-7 50C-15 76-13 108-7 128C-4 136 4 136 7 128C13 108 15 76 7 50Z", **round_sided(light(ROSE, 0.25))),
            rect(-9, 40, 18, 14, 4, **round_sided(GOLD)), heart(0, 76, 13, WHITE), pearl(0, 96, 6), pearl(0, 108, 5),
            path("M-30-10C-16-21 16-21 30-10Q34 0 30 10C16 21-16 21-30 10Q-34 0-30-10Z", **soft(MINT, 2)),
            line("M-14 12Q-4 2 8 8T24 2", light(MINT, 0.5), 1.6), line("M-20-8Q0-15 16-10", WHITE, 4, opacity=0.8)]


def steamer():
    """The origin is the mouth of its funnel."""
    body = "M-20 44C-50 54-56 92-48 118C-45 128-36 132-26 132H26C36 132 45 128 48 118C56 92 50 54 20 44Z"
    return [rect(-38, 126, 76, 13, 6, **round_sided(GOLD)), path(body, **round_sided(light(ROSE, 0.3), 2.4)),
            path("M-40 0C-36 20-20 28-18 46H18C20 28 36 20 40 0Z", **round_sided("#f3ecfa")),
            rect(-24, 40, 48, 11, 5, **round_sided(GOLD)), ellipse(0, 0, 42, 12, **soft(GOLD, 2)),
            ellipse(0, 0, 35, 8, fill=linear(dark(SKY, 0.1), light(SKY, 0.7))),
            circle(0, 90, 25, **soft(GOLD, 1.8)), circle(0, 90, 21, fill=light(SKY, 0.8)),
            clipped(circle(0, 90, 21), path("M-22 88Q-11 80 0 88T22 88V112H-22Z", **soft(SKY, 1.2)),
                    [circle(*bubble, fill=WHITE) for bubble in ((-8, 98, 3), (5, 103, 2), (9, 94, 2.4))]),
            line("M-37 92Q-38 72-27 62", WHITE, 4.5, opacity=0.8)]


def wisps(colour, height):
    return group([line(f"M{x} -8c-10 {-height * 0.3} 10 {-height * 0.6} 0 {-height}", colour, 5) for x in (-18, 0, 18)],
                 opacity=0.75)


# --- In hand -------------------------------------------------------------------------------------------

for flavour in CREAMS:
    # The game turns a brush by 230 degrees, which brings (15, -60) onto its dab.
    centred(f"quimbrell_use_{flavour}_brush.png", 104, 200, at(15, -60, brush(flavour), turn=6))
centred("quimbrell_use_towel.png", 156, 156, lifted(at(0, -8, hand_towel())))
centred("quimbrell_use_shower.png", 600, 2100,
        at(-165, -1000, hose("M-117 146C-124 300-42 380-62 560S-112 900-102 1200V2060"),
           at(0, 0, water_jet(), turn=JET_TURN), lifted(shower_head()), at(*JET_END, splash())))
centred("quimbrell_use_roller.png", 200, 190, lifted(at(50, -50, roller(), turn=30)))
centred("quimbrell_use_steamer.png", 124, 280, lifted(at(0, -10, steamer())), at(0, -10, blurred(2, wisps(WHITE, 50))))
centred("Phase1_water-drop.png", 32, 44, drop(0, 0, 41))

# --- On the panel --------------------------------------------------------------------------------------

COLUMN = -60  # the middle of the tray
MASK_BUTTONS = {"blue": ((-69, 571), (-94, 591)), "pink": ((-52, 594), (-91, 598)), "orange": ((-65, 583), (-98, 587))}

cut("quimbrell_i-pad-panel.png", (-49, 423), 160, 644,
    at(COLUMN - 70, 62, ui.panel(140, 566, MINT),
       group(rect(15, 14, 110, 534, 18, fill=ui.heart_wallpaper(MINT, 44)), opacity=0.14)),
    # Sockets for the arrows, so that a dimmed one shows nothing through it.
    [rect(-113, y - 27.5, 94, 52, 26, fill=CREAM, stroke=dark(MINT, 0.2), stroke_width=2) for y in (54, 614)])
for flavour, (bowl_place, brush_place) in MASK_BUTTONS.items():
    cut(f"quimbrell_pannel_{flavour}_mask.png", bowl_place, 132, 180, at(COLUMN, 196, bowl(flavour), scale=1.1))
    cut(f"quimbrell_pannel_{flavour}_brush.png", brush_place, 100, 170,
        at(COLUMN - 14, 180, brush(flavour), scale=(0.8, 0.56), turn=165))
cut("quimbrell_pannel_towel.png", (-51, 391), 132, 58, at(COLUMN, 377, rolled_towel(), scale=(1.14, 1.16)))
cut("quimbrell_pannel_shower.png", (-60, 245), 116, 128, at(COLUMN, 523, standing_shower()))
cut("quimbrell_pannel_roller.png", (-38, 567), 136, 124,
    shadowed(at(COLUMN + 16, 170, roller(), scale=(1.02, 0.7), turn=27), drop=2, blur=1.4))
cut("quimbrell_pannel_steamer.png", (-58, 436), 108, 134,
    at(COLUMN, 286, contact_shadow(0, 137, 52, 6), steamer(), wisps(SKY, 14), scale=(0.92, 0.79)))


def page_arrow(direction):
    """A wide, low button: the last towel stands too close above it for a round one."""
    return [shadowed(rect(-44, -24, 88, 45, 22.5, **soft(GOLD, 2)), drop=2, blur=1.2),
            rect(-38.5, -19, 77, 35, 17.5, **soft(dark(MINT, 0.08), 1.4)),
            rect(-28, -16, 56, 12, 6, fill=linear((0, WHITE, 0.55), (1, WHITE, 0))),
            at(0, 0.5, ui.ARROW(dark(MINT, 0.35)), scale=(0.46, 0.6), turn=direction, opacity=0.6),
            at(0, -1.5, ui.ARROW(WHITE), scale=(0.46, 0.6), turn=direction)]


centred("prev_dummy.png", 92, 52, page_arrow(ui.UP))
centred("next_dummy.png", 92, 52, page_arrow(ui.DOWN))

# --- Tools that the panel does not offer ---------------------------------------------------------------

CUCUMBER = [circle(0, 0, 35, **soft(dark(LEAF, 0.1), 2)), circle(0, 0, 31, fill=radial("#cfeaa6", "#eef8d4")),
            [at(x, y, ellipse(0, 0, 6, 2.6, fill=WHITE), turn=angle) for x, y, angle in around(8, 15)]]
PLUCKER = at(0, 0, path("M-4 44L-13-14L-7-46L-7-14L0 26L7-14L7-46L13-14L4 44Z", **round_sided(SILVER, 1.6)),
             heart(0, 36, 14), turn=25)
PIMPLE_REMOVER = at(0, 0, circle(0, -38, 8, fill="none", stroke=dark(SILVER, 0.2), stroke_width=3),
                    rect(-2.5, -30, 5, 30, 2, **round_sided(SILVER, 1)),
                    rect(-7, -6, 14, 52, 7, **round_sided(LILAC)), turn=25)
centred("quimbrell_cucumber.png", 76, 76, CUCUMBER)
centred("quimbrell_plucker.png", 76, 100, PLUCKER)
centred("quimbrell_pimple_remover.png", 76, 100, PIMPLE_REMOVER)
centred("spa_pimple_blood.png", 20, 20, glow(0, 0, 9, 9, ROSE, 0.9))

# --- Probes and the dab: never seen, but their sizes are the tools' reach --------------------------------

centred("Brush.png", 24, 24, circle(0, 0, 11.5, fill=WHITE))
centred("face_hidden.png", 156, 144, ellipse(0, 0, 78, 72, fill=WHITE))
picture("White_Dot.png", 60, 60,
        masked([rect(0, 0, 60, 60, fill=WHITE), circle(30, 30, 29, fill=radial((0.86, "#000"), (1, WHITE)))],
               rect(0, 0, 60, 60, fill=WHITE)))
