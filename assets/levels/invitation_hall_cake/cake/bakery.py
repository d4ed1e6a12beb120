"""The bakery: a marble counter with the cake stand, under an awning, between a window and shelves of sweets."""

from kit import ui
from kit.clipart import clip
from kit.motifs import bow, leaf, pearl, rose
from kit.palette import BLUSH, CREAM, GOLD, INK, LEAF, LILAC, PEACH, ROSE, SKY, WHITE, WOOD, dark, light
from kit.svg import (at, circle, clipped, contact_shadow, ellipse, glow, group, line, linear, path, pattern, rect,
                     shadowed, soft)

from .tiers import RAINBOW, Tier
from .trimmings import cream, macaron

AXIS = 667
COUNTER_Y = 545
WALL = "#cdeee2"


def wall():
    tiles = pattern(64, 60, [rect(x + 1.5, y + 1.5, 61, 27, 4, fill=linear(WHITE, "#fdeef0"))
                             for x, y in ((0, 0), (-32, 30), (32, 30))])
    niche = f"M{AXIS - 255} {COUNTER_Y}V310A255 235 0 0 1 {AXIS + 255} 310V{COUNTER_Y}Z"
    return [rect(0, 0, 1280, 768, fill=linear(dark(WALL, 0.05), light(WALL))),
            rect(0, 0, 1280, 420, fill=pattern(56, 56, rect(0, 0, 28, 56, fill=WHITE, opacity=0.35))),
            rect(0, 420, 1280, 130, fill="#f3d5da"), rect(0, 420, 1280, 130, fill=tiles),
            shadowed(rect(-5, 410, 1290, 13, **soft(CREAM, 1.5)), opacity=0.18),
            shadowed(path(niche, fill=linear("#b9a3dd", "#e6cdea"), stroke=CREAM, stroke_width=20), opacity=0.22),
            path(niche, fill=ui.heart_wallpaper(WHITE, 60), opacity=0.25), glow(AXIS, 340, 250, 250, WHITE, 0.5),
            path(niche, fill="none", stroke=GOLD, stroke_width=3)]


def awning():
    return shadowed([path(f"M{x} -5h64V26a32 24 0 0 1-64 0Z", **soft(WHITE if x % 128 else light(ROSE, 0.2), 1.5))
                     for x in range(0, 1280, 64)], drop=7, blur=5, opacity=0.22)


def window():
    pane = "M185 380V225A88 88 0 0 1 361 225V380Z"
    view = [rect(180, 130, 190, 260, fill=linear(SKY, light(SKY, 0.85))),
            [ellipse(x, y, 30, 12, fill=WHITE, opacity=0.9) for x, y in ((235, 205), (255, 195), (330, 250))],
            [circle(x, y, r, fill=light(LEAF, pale)) for x, y, r, pale in
             ((330, 370, 70, 0.5), (205, 360, 55, 0.35), (275, 400, 60, 0.2))]]
    return [shadowed(path(pane, fill=CREAM, stroke=CREAM, stroke_width=22), opacity=0.22), clipped(path(pane), view),
            line("M273 138V380M185 228H361M185 304H361", CREAM, 6),
            path(pane, fill="none", stroke=dark(CREAM, 0.15), stroke_width=2),
            shadowed(rect(165, 380, 216, 14, 5, **soft(CREAM, 1.5))),
            [[leaf(x, 362, 32, -60), leaf(x, 362, 32, 60), rose(x, 344, 30, colour),
              path(f"M{x - 17} 358h34l-5 23h-24Z", **soft(PEACH, 1.5))] for x, colour in ((220, ROSE), (326, LILAC))]]


def jar(x, y, lid):
    sweets = [circle(-16 + 11 * (k % 4), -9 - 10 * (k // 4), 6, **soft(RAINBOW[k * 5 % 6], 1)) for k in range(16)]
    return at(x, y, sweets, rect(-26, -60, 52, 60, 12, fill=WHITE, fill_opacity=0.35, stroke=dark(SKY, 0.1),
                                 stroke_width=2), line("M-18-48V-18", WHITE, 4, opacity=0.8),
              circle(0, -73, 6, **soft(lid, 1.5)), rect(-23, -70, 46, 12, 5, **soft(lid, 1.5)))


def shelf(y, *goods):
    return [[line(f"M{x} {y + 10}v26q4-22 22-26", dark(GOLD, 0.1), 4) for x in (1000, 1205)], goods,
            shadowed(rect(968, y, 285, 13, 5, **soft(light(WOOD, 0.4), 1.5)), drop=5, blur=3, opacity=0.22)]


def shelves():
    return [shelf(190, jar(1012, 190, ROSE), clip("teapot", 1108, 152, 88), jar(1206, 190, LILAC)),
            shelf(330, clip("cupcake", 1012, 299, 68), clip("shortcake", 1108, 298, 76),
                  clip("custard", 1204, 302, 72))]


def counter():
    veins = ("M40 600q110 30 190 5t170 40", "M880 575q120 40 210 20t190 30", "M150 705q130-30 260 5",
             "M900 700q100-35 300-10")
    return [rect(0, COUNTER_Y, 1280, 190, fill=linear("#efd6cc", "#fff8f0", "#fffdf9")),
            [line(vein, "#e6cfcf", 2.5, opacity=0.5) for vein in veins],
            rect(0, COUNTER_Y, 1280, 16, fill=linear((0, INK, 0.18), (1, INK, 0))),
            rect(0, 745, 1280, 23, fill=linear(dark(ROSE, 0.1), light(ROSE, 0.3))),
            shadowed(rect(-5, 728, 1290, 20, 6, **soft("#f7e6de", 1.5)))]


def baking_things():
    bowl = [contact_shadow(0, 2, 78, 14), at(18, -70, line("M0 0L34-70", WOOD, 9)),
            ellipse(0, -66, 68, 15, **soft(light(SKY, 0.6), 2)), at(-6, -66, cream(BLUSH), scale=(2.9, 1.7)),
            path("M-68-66Q0-40 68-66C66-22 44 0 26 0H-26C-44 0-66-22-68-66Z", **soft(SKY, 2)),
            [circle(x, -30 - abs(x) / 6, 5, fill=WHITE) for x in range(-44, 45, 22)]]
    plate = [contact_shadow(0, 8, 92, 20), ellipse(0, 0, 80, 18, **soft(WHITE, 2)),
             [at(x * 42, -12 - row * 27, macaron(RAINBOW[(row * 2 + index) % 6]), scale=1.3)
              for row, places in enumerate(((-1, 0, 1), (-0.5, 0.5), (0,))) for index, x in enumerate(places)]]
    rolling_pin = [contact_shadow(0, 15, 100, 12), rect(-92, -7, 184, 14, 7, **soft(ROSE, 1.5)),
                   rect(-56, -15, 112, 30, 8, **soft(light(WOOD, 0.3), 1.5))]
    return [at(262, 628, bowl), at(1150, 622, plate), at(372, 680, rolling_pin, turn=-7)]


def stand():
    plate = Tier(528, 246, 12)
    stem = "M-34 570C-22 610-18 630-40 648C-60 660-104 662-104 676C-104 704 104 704 104 676C104 662 60 660 40 648" \
           "C18 630 22 610 34 570Z"
    china = linear("#e6d2e2", WHITE, "#fdf3f8", "#d9c0d6", end=(1, 0))
    return [contact_shadow(8, 682, 220, 36), path(stem, fill=china, stroke=dark(BLUSH, 0.2), stroke_width=2),
            line("M-100 680C-80 700 80 700 100 680", GOLD, 4), bow(0, 628, 74),
            path(plate.band(0, plate.waves(36, 0.9, 0.9)), fill=china, stroke=dark(BLUSH, 0.2), stroke_width=2),
            ellipse(0, plate.top, plate.radius, plate.squash, fill=linear("#f1e2ee", WHITE), stroke=GOLD,
                    stroke_width=4), [pearl(*plate.point(angle, 0.9), 6, GOLD) for angle in plate.angles(36)]]


def bakery():
    return [wall(), group(window(), shelves(), opacity=0.92), awning(), counter(), baking_things(),
            at(AXIS, 0, stand())]
