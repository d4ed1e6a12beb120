"""The backdrop of the proposal: a terrace by a lake at sunset, with a rose arch and a table laid for two.

It is drawn as it shows once stretched: 1331 wide, with the bride standing at x = 665.
"""

import math
import random

from kit.clipart import clip
from kit.motifs import HEART, blossom, bow, leaf, rose, sparkle
from kit.palette import BLUSH, CORAL, CREAM, GOLD, INK, LEAF, PEACH, ROSE, WHITE, dark, light
from kit.svg import (at, circle, contact_shadow, ellipse, glow, line, linear, mirrored, path,
                     picture, radial, rect, soft)

WIDTH = 1331
BRIDE = 665
HORIZON = 372
TERRACE = 540
STONE = "#fbe6de"
FOLIAGE = "#58a07c"


def cloud(x, y, size):
    puffs = ((-46, 6, 40, 13), (-14, -6, 36, 21), (24, 0, 34, 16), (56, 8, 36, 10), (0, 11, 76, 9))
    return at(x, y, [ellipse(*puff, fill="#ffe9ec") for puff in puffs], scale=size, opacity=0.75)


def sky():
    scatter = random.Random(5)
    return [rect(0, 0, WIDTH, HORIZON, fill=linear("#8f86d8", "#dba2dc", "#ffbfb8", "#ffe6b0")),
            [sparkle(scatter.uniform(0, WIDTH), scatter.uniform(4, 150), scatter.uniform(5, 13), opacity=0.85)
             for _ in range(46)],
            glow(1090, 345, 300, 190, "#fff4c4", 0.9), circle(1090, 338, 46, fill="#fffbe2"),
            cloud(300, 215, 1.2), cloud(1170, 235, 1.1), cloud(960, 190, 0.7), cloud(90, 280, 0.8)]


def lake():
    scatter = random.Random(8)
    ripples = [line(f"M{scatter.uniform(0, WIDTH):.0f} {scatter.uniform(384, 520):.0f}h{scatter.uniform(20, 70):.0f}",
                    WHITE, 2, opacity=0.4) for _ in range(50)]
    return [path("M0 374V318Q110 268 240 322T520 330Q680 290 860 352L960 374Z", fill="#c79fd6"),
            path("M1150 374Q1240 300 1331 312V374Z", fill="#c79fd6"),
            path("M0 374V346Q150 318 330 356T700 374Z", fill="#a792cc"),
            rect(0, HORIZON, WIDTH, TERRACE - HORIZON, fill=linear("#ffd9c4", "#d5b4e4", "#9fb6e8")), ripples,
            [line(f"M{1090 - half} {y}h{2 * half}", "#fff8d8", 4, opacity=0.8)
             for y, half in ((380, 54), (391, 38), (403, 46), (416, 24), (428, 30))],
            clip("swan", 230, 404, 46, mirror=True), clip("swan", 274, 404, 46)]


def balustrade():
    baluster = path("M-8 0H8C8 10 4 14 5 22C18 44 12 60 6 68L9 78H-9L-6 68C-12 60-18 44-5 22C-4 14-8 10-8 0Z",
                    fill=linear(dark(STONE, 0.08), WHITE, dark(STONE, 0.04), end=(1, 0)), stroke=dark(STONE, 0.2),
                    stroke_width=1.5)
    return [[at(x, 452, baluster) for x in range(14, WIDTH, 38)], rect(-5, 438, WIDTH + 10, 17, 5, **soft(STONE, 1.5)),
            rect(-5, 527, WIDTH + 10, 17, 3, **soft(STONE, 1.5))]


def paving():
    joint = dark(STONE, 0.14)
    return [rect(0, TERRACE, WIDTH, 768 - TERRACE, fill=linear("#e6bcc4", "#fbdccc", "#fde8d8")),
            [line(f"M{BRIDE + 80 * step} {TERRACE}L{BRIDE + 170 * step} 768", joint, 1.5) for step in range(-9, 9)],
            [line(f"M0 {y}H{WIDTH}", joint, 1.5) for y in (566, 602, 652, 720)],
            ellipse(BRIDE, 668, 270, 62, **soft(light(ROSE, 0.25), 2)),
            ellipse(BRIDE, 666, 246, 52, fill="none", stroke=CREAM, stroke_width=4, stroke_dasharray="1 11",
                    stroke_linecap="round"),
            ellipse(BRIDE, 665, 228, 44, fill=light(ROSE, 0.5), stroke=GOLD, stroke_width=2.5)]


def garland(points, seed, size=1.0):
    """Leaves, and then roses and blossoms, along a row of points."""
    scatter = random.Random(seed)

    def near(x, y, reach):
        return x + scatter.uniform(-reach, reach) * size, y + scatter.uniform(-reach, reach) * size

    leaves = [leaf(*near(x, y, 8), scatter.uniform(30, 44) * size, scatter.uniform(0, 360),
                   scatter.choice((LEAF, FOLIAGE, light(LEAF, 0.2)))) for x, y in points for _ in range(5)]
    blossoms = [blossom(*near(x, y, 20), 19 * size, turn=scatter.uniform(0, 72)) for x, y in points]
    roses = [rose(*near(x, y, 9), scatter.uniform(30, 42) * size, (ROSE, BLUSH, CORAL, PEACH)[index % 4],
                  scatter.uniform(0, 360)) for index, (x, y) in enumerate(points)]
    return [leaves, blossoms, roses]


def rose_arch():
    """Its crown passes above the window, so that the bride's head stands against the sky."""
    radius, spring, rise = 336, 290, 350
    hoop = f"M{-radius} 574V{spring}A{radius} {rise} 0 0 1 {radius} {spring}V574"
    veil = [path("M0-60C-170-60-323 90-323 290V570H-280C-284 470-302 420-310 372C-276 230-220 30 0-40Z", fill=WHITE,
                 opacity=0.5),
            line("M-60-40C-230 30-290 220-314 366M-314 380Q-300 470-300 566", WHITE, 3, opacity=0.6)]
    crown = [(radius * math.cos(math.radians(angle)), spring - rise * math.sin(math.radians(angle)))
             for angle in range(0, 181, 5)]
    posts = [(side * radius, y) for side in (-1, 1) for y in (326, 470, 506, 540)]
    return at(BRIDE, 0, glow(0, 330, 260, 320, "#fff4dc", 0.5),
              mirrored(0, at(-13, 0, veil), contact_shadow(-radius, 578, 64, 13)),
              line(hoop, dark(STONE, 0.22), 19), line(hoop, WHITE, 15),
              mirrored(0, rect(-radius - 24, 556, 48, 22, 5, **soft(STONE, 1.5)), bow(-radius, 384, 62)),
              garland(crown + posts, 2))


def tree(x, y, seed):
    scatter = random.Random(seed)
    crowns = [(x + scatter.uniform(-150, 150), y + scatter.uniform(-80, 70), scatter.uniform(42, 64))
              for _ in range(22)]
    flowers = [blossom(cx + scatter.uniform(-r, r) * 0.8, cy + scatter.uniform(-r, r) * 0.8, scatter.uniform(12, 20),
                       light(BLUSH, 0.6), ROSE) for cx, cy, r in crowns for _ in range(3)]
    return [at(x, y, path("M-26 500C-8 380-20 220-12 130L-70 30L-56 22L0 96L52 16L66 26L16 134C12 240 14 380 34 500Z",
                          **soft("#a87a7c", 2)), contact_shadow(4, 502, 80, 12)),
            [circle(cx, cy + 7, r, fill="#e284b2") for cx, cy, r in crowns],
            [circle(cx, cy, r, fill=radial("#ffd3e3", "#f4a3c6", centre=(0.45, 0.25), radius=0.8))
             for cx, cy, r in crowns], flowers]


def lanterns(start, end, count):
    def on_string(t):
        return start[0] + (end[0] - start[0]) * t, start[1] + (end[1] - start[1]) * t + 180 * t * (1 - t)

    wire = "M" + "L".join("{:.0f} {:.0f}".format(*on_string(step / 20)) for step in range(21))
    return [line(wire, "#8a6a9a", 2),
            [at(*on_string((index + 0.5) / count), glow(0, 13, 30, 30, "#fff2b0", 0.9),
                rect(-3, 0, 6, 6, 1, fill="#8a6a9a"), ellipse(0, 13, 7.5, 9.5, fill=radial(WHITE, "#ffe27a")))
             for index in range(count)]]


def candle(x, y, height):
    return at(x, y, glow(0, -height - 9, 28, 30, "#fff2b0", 0.9), rect(-6, -height, 12, height, 3, **soft(CREAM, 1.2)),
              path(f"M0 {-height - 1}c-8-4-3-12 0-18c3 6 8 14 0 18Z", fill=radial(WHITE, "#ffc23c", centre=(0.5, 0.7))),
              ellipse(0, 0, 12, 4, **soft(GOLD, 1.2)))


def chair():
    frame = "M-30 150L-27 70M30 150L27 70M-24 66C-52-10-30-56 0-56C30-56 52-10 24 66"
    return [contact_shadow(0, 150, 56, 10), line(frame, dark(GOLD, 0.25), 8), line(frame, light(GOLD, 0.2), 5),
            at(0, 0, path(HEART, **soft(BLUSH, 4)), scale=0.6), rect(-38, 60, 76, 18, 9, **soft(ROSE, 2))]


def table_for_two():
    cloth = ("M-104 0C-108 50-114 100-118 138Q-88 156-60 148Q-30 162 0 152Q30 162 60 148Q88 156 118 138"
             "C114 100 108 50 104 0Z")
    swag = "M-104 0L-107 34Q-72 74-36 48Q0 80 36 48Q72 74 107 34L104 0Z"
    return [at(-112, -22, chair()), at(112, -22, chair()), contact_shadow(0, 152, 160, 24),
            path(cloth, **soft(WHITE, 2)),
            line("M-56 60L-60 144M0 70V148M56 60L60 144", dark(WHITE, 0.08), 3),
            path(swag, **soft(light(ROSE, 0.2), 2)),
            ellipse(0, 0, 104, 24, **soft(WHITE, 2)), bow(-36, 48, 30, GOLD), bow(36, 48, 30, GOLD),
            candle(-16, -6, 58), candle(16, -6, 46), garland([(-20, -2), (0, 2), (20, -2)], 4, 0.55),
            clip("shortcake", -66, -14, 42), clip("teapot", 68, -16, 46)]


def petals():
    scatter = random.Random(9)
    return [at(scatter.uniform(180, 1200), scatter.uniform(590, 760),
               path(HEART, **soft(scatter.choice((ROSE, CORAL, BLUSH)), 5)), scale=(0.17, 0.1),
               turn=scatter.uniform(-30, 30)) for _ in range(44)]


def rose_bush(x, y, seed):
    return [ellipse(x, y + 20, 130, 60, fill=dark(FOLIAGE, 0.15)),
            garland([(x + dx, y + dy) for dx, dy in ((-110, 16), (-66, -16), (-10, -34), (48, -24), (104, 6), (-50, 30),
                                                     (6, 14), (60, 30))], seed, 1.35)]


picture("P9_BG1.png", 1024, 768, sky(), lake(), paving(), balustrade(), tree(90, 70, 1), tree(1290, 70, 7),
        lanterns((150, 110), (400, 90), 6), lanterns((936, 90), (1230, 110), 6), rose_arch(), petals(),
        at(1150, 530, table_for_two(), scale=0.92),
        [candle(x, y, height) for x, y, height in ((330, 668, 40), (358, 684, 26), (960, 716, 36), (988, 728, 24))],
        rose_bush(150, 748, 3), rose_bush(1240, 756, 5), wide=1.3)

# Her hem is centred 51 beside her origin.
picture("P1_Charshadow-.png", 640, 130, glow(371, 84, 270, 44, INK, 0.4))
