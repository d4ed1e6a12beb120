"""The florist's shop behind the bouquet."""

from kit.clipart import clip
from kit.motifs import blossom, heart, leaf
from kit.palette import BLUSH, CREAM, GOLD, LEAF, LILAC, MINT, PEACH, ROSE, SILVER, SKY, WHITE, WOOD, dark, light, mix
from kit.svg import (at, blurred, circle, clipped, contact_shadow, ellipse, glow, group, line, linear, path, pattern,
                     picture, polygon, rect, shadowed, soft)

from . import flowers

LEFT, WIDTH = -153.6, 1331.2  # the game stretches the backdrop to 1.3 about x = 512
COUNTER = 622
WALL = "#c9ecdf"
WINDOW = "M283 590V270C283 130 400 62 543 62C686 62 803 130 803 270V590Z"


def wall():
    paper = pattern(64, 72, rect(0, 0, 32, 72, fill=WHITE, opacity=0.3), blossom(16, 18, 11, WHITE),
                    heart(48, 54, 8, BLUSH))
    panels = [rect(x, 512, 96, 130, 6, fill=light(PEACH, 0.72), stroke=light(WOOD, 0.5), stroke_width=2)
              for x in range(-150, 1200, 116)]
    return [rect(LEFT, 0, WIDTH, 768, fill=linear(dark(WALL, 0.06), WALL, light(WALL, 0.3))),
            rect(LEFT, 0, WIDTH, 768, fill=paper, opacity=0.8), rect(LEFT, 490, WIDTH, 140, fill=CREAM), panels,
            rect(LEFT, 482, WIDTH, 14, **soft(CREAM, 1.5))]


def garden():
    trees = [circle(x, y, radius, fill=light(LEAF, tone)) for x, y, radius, tone in
             ((290, 420, 80, 0.5), (800, 410, 90, 0.5), (360, 480, 70, 0.35), (730, 486, 70, 0.35))]
    clouds = [ellipse(x + dx, y + dy, 42, 20, fill=WHITE, opacity=0.9) for x, y in ((370, 190), (720, 160))
              for dx, dy in ((-28, 6), (0, -8), (32, 6))]
    blooms = [circle(290 + index * 197 % 510, 470 + index * index * 13 % 120, 6, fill=(WHITE, BLUSH, ROSE)[index % 3])
              for index in range(60)]
    return blurred(2, rect(270, 50, 550, 550, fill=linear(SKY, light(SKY, 0.6), CREAM)), clouds, trees,
                   ellipse(543, 600, 400, 110, fill=light(LEAF, 0.3)), blooms)


def window():
    bars = "M283 270H803M283 430H803M413 270V590M673 270V590M543 62V590M543 270L370 118M543 270L716 118"
    return [clipped(path(WINDOW), garden(), line(bars, dark(CREAM, 0.12), 10), line(bars, WHITE, 7)),
            shadowed(line(WINDOW, dark(CREAM, 0.18), 26), line(WINDOW, WHITE, 22), line(WINDOW, CREAM, 8), blur=5)]


def awning():
    return shadowed([path(f"M{x} -5h64v34a32 26 0 0 1-64 0Z", **soft(light(ROSE, 0.25) if index % 2 else WHITE, 1.5))
                     for index, x in enumerate(range(-193, 1200, 64))], drop=7, blur=5, opacity=0.22)


def pot(x, y, size, colour, plant):
    """Stands on (x, y); the plant is drawn about the pot's mouth."""
    return at(x, y, contact_shadow(0, 0, 40, 7), at(0, -62, plant),
              path("M-31-52H31L24-4Q23 0 18 0H-18Q-23 0-24-4Z", **soft(colour, 2)),
              rect(-35, -62, 70, 14, 5, **soft(light(colour, 0.2), 2)), heart(0, -25, 19, WHITE),
              line("M-22-42L-18-10", WHITE, 4, opacity=0.5), scale=size / 100)


def tulips():
    return [clip("tulip", x, y, 76, turn) for x, y, turn in ((-24, -26, -20), (24, -26, 20), (0, -36, 0))]


def ferns():
    return [flowers.fern(0, 6, 84 - abs(turn) / 3, turn) for turn in (-62, 62, -32, 32, 0)]


def hyacinths():
    return [clip("hyacinth", x, y, 78, turn) for x, y, turn in ((-18, -28, -14), (18, -30, 14))]


def sunflowers():
    heads = ((-34, -40), (36, -44), (0, -74))
    return [[leaf(0, 4, 56, turn) for turn in (-70, -20, 25, 70)],
            [[line(f"M0 4L{x} {y}", LEAF, 4), at(x, y, flowers.sunflower(), scale=0.5)] for x, y in heads]]


def shelf(left, right, y, *things):
    brackets = [path(f"M{x - 6} {y + 12}h12v14q0 22-12 28Z", **soft(CREAM, 1.5)) for x in (left + 30, right - 30)]
    return [shadowed(brackets, rect(left, y, right - left, 14, 5, **soft(light(WOOD, 0.3), 2)), drop=6, blur=4,
                     opacity=0.22), things]


def ribbon_rail(left, y):
    def reel(x, colour, length):
        return [path(f"M{x - 11} {y}h22v{length}l-11-9l-11 9Z", **soft(light(colour, 0.15), 1.2)),
                rect(x - 13, y - 20, 26, 40, **soft(colour, 1.2)),
                [rect(x + side * 15 - 2.5, y - 25, 5, 50, 2, **soft(CREAM, 1.2)) for side in (-1, 1)]]

    reels = ((ROSE, 76), (GOLD, 58), (SKY, 84), (LILAC, 62))
    return shadowed(rect(left, y - 4, 200, 8, 4, **soft(WOOD, 1.5)),
                    [reel(left + 34 + index * 44, *look) for index, look in enumerate(reels)], drop=5, blur=3,
                    opacity=0.2)


def ivy(x, y, length, sway):
    return [line(f"M{x} {y}v{length * 19}", dark(LEAF, 0.1), 2),
            [leaf(x, y + step * 19, 29 - step, 180 + sway * (-1) ** step * 52, light(LEAF, 0.1 + step % 2 * 0.15))
             for step in range(length + 1)]]


def counter():
    top = mix(WOOD, CREAM, 0.45)
    grain = [line(f"M{-150 + index * 233 % 1250} {COUNTER + 14 + index * 37 % 126}q60-4 150 0", WOOD, 1.4, opacity=0.3)
             for index in range(26)]
    return [shadowed(rect(LEFT - 20, COUNTER, WIDTH + 40, 160, fill=linear(dark(top, 0.08), top, light(top, 0.2))),
                     drop=-4, blur=6, opacity=0.25), grain,
            [rect(LEFT, COUNTER + y, WIDTH, 1.6, fill=dark(top, 0.2), opacity=0.55) for y in (0, 30, 70, 120)],
            polygon(((330, COUNTER), (756, COUNTER), (900, 768), (190, 768)), fill=WHITE, opacity=0.16)]


def watering_can(x, y):
    return at(x, y, contact_shadow(0, 0, 70, 11), line("M34-66C84-84 84-14 38-20", dark(MINT, 0.25), 11),
              line("M34-66C84-84 84-14 38-20", MINT, 7), path("M-38-14L-90-74L-82-80L-36-40Z", **soft(MINT, 2)),
              at(-89, -80, ellipse(0, 0, 16, 8, **soft(GOLD, 2)), turn=-42),
              path("M-36-82H36L43-6Q0 6-43-6Z", **soft(MINT, 2)), ellipse(0, -82, 36, 7, **soft(dark(MINT, 0.2), 2)),
              blossom(2, -38, 38), line("M-27-66L-31-18", WHITE, 5, opacity=0.55))


def shop():
    shelves = [shelf(44, 244, 236, pot(96, 236, 88, PEACH, tulips()), pot(190, 236, 80, SKY, ferns())),
               ribbon_rail(44, 340),
               shelf(846, 1136, 262, pot(900, 262, 86, BLUSH, hyacinths()),
                     pot(992, 262, 72, GOLD, flowers.bunch(0, -12, 96, WHITE)), pot(1082, 262, 84, LILAC, ferns())),
               shelf(846, 1136, 428, pot(904, 428, 80, SKY, flowers.bunch(0, -12, 100, PEACH)),
                     pot(1076, 428, 80, PEACH, tulips()))]
    background = [wall(), window(), shelves, [ivy(x, 30, length, sway) for x, length, sway in
                                              ((-96, 12, 1), (14, 6, -1), (262, 5, 1), (826, 7, -1), (1130, 5, 1))]]
    return [background, rect(LEFT, 0, WIDTH, COUNTER, fill=CREAM, opacity=0.16), glow(543, 330, 380, 330, WHITE, 0.45),
            awning(), counter(),
            group(pot(-54, 680, 104, LILAC, ferns()), pot(150, 676, 150, SILVER, flowers.bunch(0, -16, 116, ROSE)),
                  pot(1056, 668, 140, SILVER, sunflowers()), watering_can(912, 700)),
            contact_shadow(214, 738, 52, 12), at(214, 724, clip("scissors", 0, 0, 84, 80), scale=(1, 0.62))]


picture("Flower_Bg_Ipad.png", 1024, 768, shop(), view=(LEFT, 0, WIDTH, 768))
