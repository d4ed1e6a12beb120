"""The backdrop of the chat: her bedroom on the left and his study on the right, under the same evening sky."""

import random

from kit import ui
from kit.clipart import clip
from kit.motifs import heart, leaf, rose, sparkle
from kit.palette import BLUSH, CORAL, CREAM, GOLD, LILAC, MINT, PEACH, ROSE, SKY, WHITE, WOOD, dark, light, mix
from kit.svg import (at, circle, clipped, contact_shadow, ellipse, glow, line, linear, mirrored, path, pattern,
                     picture, rect, shadowed, soft)

FLOOR = 690
NAVY = "#5b7fc7"


def walls(paper, print_on_it, wainscot, boards):
    return [rect(0, 0, 640, 768, fill=linear(light(paper, 0.1), light(paper, 0.5))),
            rect(0, 0, 640, 768, fill=print_on_it, opacity=0.45),
            rect(0, 560, 640, FLOOR - 560, fill=wainscot),
            [rect(x, 584, 84, 76, 6, fill="none", stroke=dark(wainscot, 0.09), stroke_width=3)
             for x in range(12, 640, 106)],
            rect(-4, 552, 648, 14, 4, **soft(wainscot, 1.5)),
            rect(0, FLOOR, 640, 78, fill=linear(boards, light(boards))),
            [line(f"M0 {y}H640", dark(boards, 0.12), 1.5) for y in (708, 730, 756)],
            rect(-4, FLOOR - 16, 648, 18, 3, **soft(wainscot, 1.5))]


def evening_window(shape, view):
    """A window 170 x 250 with its top-left corner at the origin."""
    scatter = random.Random(3)
    stars = [sparkle(scatter.uniform(8, 162), scatter.uniform(10, 150), scatter.uniform(5, 12)) for _ in range(16)]
    return [clipped(path(shape), rect(0, 0, 170, 250, fill=linear("#6f6cc4", "#c592d6", "#ffc9b0")), stars, view),
            line("M85 0V250M0 130H170", WHITE, 6),
            shadowed(path(shape, fill="none", stroke=WHITE, stroke_width=11), drop=2, blur=2),
            rect(-16, 248, 202, 14, 5, **soft(CREAM, 1.5))]


def curtains(colour):
    drape = [path("M-30-14H44C44 70 20 130-4 168C10 200 14 250 12 296Q-10 304-32 296Z", **soft(colour, 2)),
             line("M-12-8C-10 70-12 120-18 164M8-8C10 60 2 120-11 164M27-8C26 60 12 120-6 162M-18 180V290M-8 180Q0 "
                  "240-2 292", dark(colour, 0.12), 2.5), rect(-35, 162, 36, 11, 5, **soft(GOLD, 1.5))]
    return [mirrored(85, drape), rect(-44, -24, 258, 10, 5, **soft(GOLD, 1.5)),
            mirrored(85, circle(-46, -19, 10, **soft(GOLD, 1.5)))]


def lamp(x, y, colour):
    """A lit table lamp standing on (x, y)."""
    return at(x, y, glow(0, -84, 100, 100, "#fff3c0", 0.8),
              path("M-16 0C-30-24-8-34-5-58H5C8-34 30-24 16 0Z", **soft(colour, 2)),
              path("M-22-112H22L38-58Q0-48-38-58Z", fill=linear("#fffbe8", "#ffe6a0"), stroke=dark(GOLD, 0.1),
                   stroke_width=2, stroke_linejoin="round"), line("M-37-59Q0-49 37-59", colour, 5))


def framed(x, y, width, height, colour, content):
    return at(x, y, shadowed(rect(-width / 2, -height / 2, width, height, 5, fill=linear(WHITE, light(colour, 0.6)),
                                  stroke=GOLD, stroke_width=6), drop=2, blur=2), content)


def drawers(x, y, width, colour, rows=2):
    """A chest whose top is centred on (x, y) and which stands on the floor."""
    height = FLOOR + 6 - y
    step = (height - 22) / rows
    return at(x, y, contact_shadow(0, height + 18, width * 0.7, 12),
              mirrored(0, path(f"M{-width / 2 + 8} {height - 4}h14l-4 24h-7Z", **soft(colour, 2))),
              rect(-width / 2, 4, width, height - 4, 8, **soft(colour, 2)),
              [[rect(-width / 2 + 10, 16 + row * step, width - 20, step - 8, 6, **soft(light(colour, 0.3), 1.5)),
                circle(0, 12 + (row + 0.5) * step, 5.5, **soft(GOLD, 1.5))] for row in range(rows)],
              rect(-width / 2 - 7, 0, width + 14, 11, 5, **soft(colour, 2)))


def fairy_lights(colours):
    bulbs = [(start + 320 * t, 232 + 150 * t * (1 - t)) for start in (0, 320) for t in (0.1, 0.3, 0.5, 0.7, 0.9)]
    return [line("M0 232Q160 307 320 232Q480 307 640 232", dark(GOLD, 0.2), 2),
            [[glow(x, y + 9, 20, 20, "#fff6c8", 0.9), heart(x, y + 9, 17, colours[index % len(colours)])]
             for index, (x, y) in enumerate(bulbs)]]


def bed():
    quilt = path("M-20 664Q100 640 226 664Q246 700 244 780H-20Z")
    return [contact_shadow(130, 762, 170, 22),
            path("M-10 700V590C20 590 30 548 104 548C178 548 188 590 216 590V700Z", **soft(LILAC, 3)),
            path("M2 700V601C32 598 38 561 104 561C170 561 176 598 204 601V700Z", fill=light(LILAC, 0.45)),
            [circle(x, y, 3.5, fill=LILAC) for x, y in ((70, 586), (104, 578), (138, 586))],
            at(52, 640, rect(-48, -28, 96, 56, 22, **soft(WHITE, 2)), turn=-5),
            at(156, 640, rect(-48, -28, 96, 56, 22, **soft(WHITE, 2)), turn=5),
            clip("teddy-bear", 62, 628, 88), heart(146, 644, 58, ROSE, 10),
            path("M-20 664Q100 640 226 664Q246 700 244 780H-20Z", **soft(light(ROSE, 0.2), 2.5)),
            clipped(quilt, rect(-20, 640, 270, 140, fill=ui.heart_wallpaper(WHITE, 48), opacity=0.6)),
            path("M-20 664Q100 640 226 664L235 688Q100 666-20 690Z", **soft(CREAM, 2))]


def vase_of_roses(x, y):
    return at(x, y, [leaf(0, -40, 44, turn) for turn in (-62, -25, 25, 62)],
              path("M-12 0C-26-18-10-30-11-44H11C10-30 26-18 12 0Z", **soft(SKY, 2)),
              rose(-16, -62, 30), rose(17, -64, 30, PEACH), rose(0, -82, 32, CORAL))


def bedroom():
    moon = [glow(122, 76, 50, 50, "#fff6c8"), circle(122, 76, 22, fill="#fff8d8"),
            [circle(x, y, r, fill="#8f86c4") for x, y, r in ((14, 250, 44), (70, 262, 40), (150, 252, 48))]]
    return [walls(BLUSH, ui.heart_wallpaper(WHITE, 64), CREAM, light(WOOD, 0.3)),
            at(56, 280, evening_window("M0 250V85A85 85 0 0 1 170 85V250Z", moon), curtains(light(ROSE, 0.25)),
               scale=0.94),
            fairy_lights((ROSE, GOLD, WHITE)), glow(400, 470, 190, 250, WHITE, 0.55),
            framed(566, 350, 66, 80, ROSE, clip("tulip", 0, 0, 54)),
            ellipse(420, 752, 200, 40, **soft(light(LILAC, 0.4), 2)),
            ellipse(420, 752, 180, 31, fill="none", stroke=WHITE, stroke_width=3, stroke_dasharray="8 8"),
            bed(), drawers(556, 580, 124, light(MINT, 0.45)), lamp(580, 580, ROSE), vase_of_roses(520, 580)]


def books(x, y, count, seed):
    scatter = random.Random(seed)
    for index in range(count):
        width, height = scatter.uniform(12, 18), scatter.uniform(44, 62)
        colour = (CORAL, GOLD, MINT, LILAC, NAVY, PEACH)[(index + seed) % 6]
        yield [rect(x, y - height, width, height, 2, **soft(colour, 1.4)),
               line(f"M{x + 3:.1f} {y - height + 10:.1f}h{width - 6:.1f}m0 6h{6 - width:.1f}", CREAM, 2)]
        x += width + 1


def bookcase():
    shelves = (420, 506, 592, 678)
    return [contact_shadow(556, 712, 120, 14), rect(466, 330, 186, 380, 8, **soft(WOOD, 2.5)),
            rect(478, 344, 170, 340, 3, fill=linear(dark(WOOD, 0.3), dark(WOOD, 0.16))),
            books(484, 420, 5, 1), clip("trophy", 602, 393, 56),
            clip("globe-showing-europe-africa", 512, 478, 54), books(552, 506, 6, 2),
            books(484, 592, 4, 3), clip("sailboat", 594, 562, 62), books(484, 678, 10, 4),
            [rect(474, y, 176, 10, 2, **soft(WOOD, 1.5)) for y in shelves],
            rect(458, 322, 200, 16, 5, **soft(WOOD, 2)),
            clip("potted-plant", 510, 290, 70), clip("mantelpiece-clock", 596, 296, 58)]


def skyline():
    for index, (x, top) in enumerate(((-4, 180), (30, 146), (62, 192), (98, 160), (134, 186))):
        yield rect(x, top, 38, 120, 2, fill=("#6a66ad", "#7f77bd")[index % 2])
        yield [rect(x + 7 + 14 * column, y, 8, 9, 1, fill="#ffe9a0") for column in (0, 1)
               for y in range(top + 10, 250, 18) if (y + column + index) % 3]


def study():
    stripes = pattern(48, 48, rect(0, 0, 20, 48, fill=WHITE, opacity=0.7))
    return [walls(light(SKY, 0.35), stripes, "#e9f1fb", WOOD),
            at(22, 300, evening_window("M0 250V0H170V250Z", list(skyline())), scale=0.82),
            rect(8, 282, 168, 44, 6, **soft(NAVY, 2)), line("M14 297H170M14 311H170", light(NAVY, 0.4), 2),
            glow(270, 470, 190, 250, WHITE, 0.55), bookcase(),
            ellipse(270, 752, 220, 40, **soft(mix(NAVY, WHITE, 0.3), 2)),
            ellipse(270, 752, 198, 31, fill="none", stroke=CREAM, stroke_width=4),
            drawers(88, 596, 126, WOOD), lamp(62, 596, NAVY), framed(124, 572, 36, 42, ROSE, heart(0, 0, 22)),
            clip("guitar", 436, 640, 130, turn=-32)]


picture("Phone_bg.png", 1280, 768, clipped(rect(0, 0, 640, 768), bedroom()),
        at(640, 0, clipped(rect(0, 0, 640, 768), study())))
