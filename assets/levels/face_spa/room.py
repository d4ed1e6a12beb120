"""The treatment room: a shell-backed chair between a garden window and shelves of lotions."""

import random

from kit import spa, ui
from kit.clipart import clip
from kit.motifs import blossom, leaf, rose
from kit.palette import BLUSH, CREAM, GOLD, LEAF, LILAC, MINT, PEACH, ROSE, SKY, WHITE, WOOD, dark, light, mix
from kit.svg import (at, circle, clipped, contact_shadow, ellipse, glow, line, linear, mirrored, path,
                     pattern, radial, rect, shadowed, soft)

from .sheet import cut

LEFT, WIDTH = -128, 1280
CHAIR_X = 538
COUNTER_Y = 600
WALL = "#f6e3f0"
VELVET = "#8fdcc4"
OAK = light(WOOD, 0.35)


def wall():
    stripes = pattern(64, 64, rect(0, 0, 32, 64, fill=WHITE, opacity=0.28))
    tiles = pattern(44, 44, rect(1.5, 1.5, 41, 41, 5, fill=linear(WHITE, "#e4f5f0")))
    return [rect(LEFT, 0, WIDTH, 768, fill=linear(mix(WALL, LILAC, 0.3), WALL, light(PEACH, 0.6))),
            rect(LEFT, 0, WIDTH, 490, fill=stripes),
            rect(LEFT, 0, WIDTH, 490, fill=ui.heart_wallpaper(WHITE, 64), opacity=0.5),
            rect(LEFT, 484, WIDTH, 130, fill="#c9e6de"), rect(LEFT, 484, WIDTH, 130, fill=tiles),
            shadowed(rect(LEFT - 5, 472, WIDTH + 10, 13, **soft(light(GOLD, 0.4), 1.5)), opacity=0.15),
            glow(CHAIR_X, 220, 380, 330, "#fffbe8", 0.9)]


def blossom_tree(x, y, size, seed):
    chance = random.Random(seed)
    crowns = [(chance.uniform(-42, 42), chance.uniform(-112, -62), chance.uniform(17, 26)) for _ in range(12)]
    bloom = radial(light(BLUSH, 0.5), BLUSH, centre=(0.4, 0.3), radius=0.7)
    return at(x, y, line("M0 0C3-24-4-44 0-70M0-40L18-70M0-46L-18-74", "#b98a74", 6),
              [circle(*crown, fill=bloom) for crown in crowns],
              [blossom(cx, cy, 9) for cx, cy, _ in crowns], scale=size / 100)


def window():
    """Its origin is the middle of the sill."""
    arch = "M-104 0V-220A104 104 0 0 1 104-220V0Z"
    garden = [rect(-110, -330, 220, 330, fill=linear(light(SKY, 0.15), light(SKY, 0.8), CREAM)),
              glow(52, -240, 70, 70, "#fff6c8", 1), spa.foam([(-52, -246), (-22, -240)], 52, seed=3),
              ellipse(70, -50, 150, 70, fill=light(MINT, 0.4)), ellipse(-60, -20, 160, 66, fill=light(LEAF, 0.4)),
              blossom_tree(-42, -52, 112, 2), blossom_tree(62, -84, 60, 5), clip("butterfly", 52, -190, 30, 20),
              [rose(x, -12 - x % 11, 22, light(ROSE, 0.3)) for x in range(-90, 100, 30)]]
    curtain = "M132-340H44C52-250 84-170 116-128C104-90 100-40 104 10H136Z"
    return [shadowed(line(arch, dark(CREAM, 0.2), 24), opacity=0.2), clipped(path(arch), garden),
            line("M0 0V-324M-104-216H104M-104-108H104", WHITE, 6), line(arch, WHITE, 19),
            mirrored(0, path(curtain, fill=linear((0, WHITE, 0.8), (0.5, light(BLUSH, 0.3), 0.92), (1, BLUSH),
                                                  end=(1, 0)), stroke=dark(BLUSH, 0.1), stroke_width=1.5),
                     line("M74-334C80-250 104-180 122-134M104-334C106-250 118-180 127-134M122-120Q114-60 118 4",
                          dark(BLUSH, 0.08), 2, opacity=0.6), rect(110, -134, 28, 10, 5, **soft(GOLD, 1.2)),
                     circle(146, -340, 9, **soft(GOLD, 1.4))),
            rect(-142, -344, 284, 8, 4, **soft(GOLD, 1.4)),
            shadowed(rect(-128, 0, 256, 15, 6, **soft(CREAM, 1.6)), opacity=0.2)]


def shelf(x, y, *things):
    return [at(x, y, mirrored(0, line("M92 12V44M92 40Q66 36 60 12", dark(GOLD, 0.1), 4)),
               shadowed(rect(-134, 0, 268, 14, 6, **soft(OAK, 1.6)), drop=7, blur=5, opacity=0.2), things)]


def trailing_plant(x, y):
    vines = [[leaf(dx + (step % 2) * 5, -34 + step * 17, 25, 130 + (step % 2) * 100, light(LEAF, 0.1 * (step % 3)))
              for step in range(count)] for dx, count in ((22, 7), (-24, 3))]
    return at(x, y, contact_shadow(0, 0, 34, 6), [leaf(0, -38, 44, turn) for turn in (-65, -32, 0, 32, 65)],
              path("M-27-42H27L20 0H-20Z", **spa.round_sided(light(PEACH, 0.2), 1.5)), vines)


def shelves():
    return [shelf(985, 196, spa.bottle(-96, 0, 92, LILAC, pump=True), spa.bottle(-40, 0, 72, light(ROSE, 0.3)),
                  spa.bottle(12, 0, 100, MINT), trailing_plant(88, 0)),
            shelf(985, 380, spa.folded_towels(-62, 0, 116, (light(LILAC, 0.3), WHITE, BLUSH)),
                  spa.frangipani(-62, -76, 38), spa.stones(46, 0, 70), spa.candle(104, 0, 62, BLUSH))]


def counter():
    doors = [[rect(x, 668, 170, 120, 12, fill=light(OAK, 0.2), stroke=dark(OAK, 0.15), stroke_width=2),
              rect(x + 14, 682, 142, 100, 8, fill="none", stroke=light(OAK, 0.6), stroke_width=2),
              circle(x + 85, 712, 8, **soft(GOLD, 1.4))] for x in range(-110, 1150, 186)]
    veins = [line(f"M{x} {COUNTER_Y - 16}q40 14 16 26t30 26", BLUSH, 1.6, opacity=0.6) for x in range(-90, 1150, 170)]
    return [rect(LEFT, 640, WIDTH, 130, fill=linear(dark(OAK, 0.15), OAK, OAK)), doors,
            rect(LEFT, COUNTER_Y - 18, WIDTH, 58, fill=linear("#eadfe8", WHITE)), veins,
            shadowed(rect(LEFT - 5, 638, WIDTH + 10, 17, **soft("#f7eef4", 1.5)), drop=5, blur=4, opacity=0.25)]


def petal_basin(x, y):
    return at(x, y, contact_shadow(4, 0, 84, 12),
              path("M-84-52C-80-14-48 0 0 0C48 0 80-14 84-52Z", **spa.round_sided(light(SKY, 0.5), 1.8)),
              line("M-74-28Q0 2 74-28", GOLD, 2.5), ellipse(0, -52, 85, 19, **soft(CREAM, 1.8)),
              ellipse(0, -51, 76, 14, fill=linear(SKY, light(SKY, 0.6))),
              [at(px, py, spa.petal(0, 0, 24, turn=px * 3), scale=(1, 0.55)) for px, py in ((-54, -52), (50, -49))],
              spa.lotus(0, -44, 80))


def things_on_counter():
    return [spa.towel_rolls(112, 626, 140, (BLUSH, WHITE, light(LILAC, 0.3))), spa.candle(218, 616, 104),
            spa.candle(254, 630, 68, BLUSH, 66), spa.frangipani(178, 624, 34),
            spa.potted_palm(1096, 614, 236), petal_basin(944, 628), spa.candle(828, 624, 88, light(LILAC, 0.5)),
            [at(x, y, spa.petal(0, 0, 22, turn=x), scale=(1, 0.6)) for x, y in ((40, 628), (862, 632), (1036, 631))]]


def chair():
    """A scallop of velvet that fans out from behind her waist, and two rolled arms."""
    def rib(turn, length, half):
        outline = f"M0 0L{-half} {half - length}C{-half} {-length - 18} {half} {-length - 18} {half} {half - length}Z"
        plush = linear((0, dark(VELVET, 0.08)), (0.28, VELVET), (0.5, light(VELVET, 0.42)), (0.72, VELVET),
                       (1, dark(VELVET, 0.08)), end=(1, 0))
        return (at(0, 0, line(outline, dark(GOLD, 0.2), 17), turn=turn),
                at(0, 0, line(outline, light(GOLD, 0.25), 13), turn=turn),
                at(0, 0, path(outline, fill=plush, stroke=dark(VELVET, 0.18), stroke_width=2), turn=turn))

    sizes = ((65, 250, 40), (49, 325, 48), (34, 410, 54), (20, 500, 58), (7, 560, 60))
    edge, gilding, velvet = zip(*(rib(side * turn, length, half) for turn, length, half in sizes for side in (-1, 1)))
    arm = [circle(226, 84, 58, **soft(VELVET, 2)), circle(226, 84, 42, fill=light(VELVET, 0.3), stroke=GOLD,
                                                          stroke_width=5), rose(226, 84, 44, light(ROSE, 0.2))]
    seat = rect(-218, -70, 436, 220, 40, fill=dark(VELVET, 0.1), stroke=GOLD, stroke_width=7)
    return at(CHAIR_X, 670, shadowed(seat, edge, gilding, velvet, drop=8, blur=12, opacity=0.25),
              glow(0, -330, 185, 170, dark(VELVET, 0.4), 0.4), glow(0, -10, 240, 190, dark(VELVET, 0.4), 0.5),
              shadowed(mirrored(0, arm), drop=-2, blur=6, opacity=0.2))


def fairy_lights():
    swags = [(x, 320) for x in range(LEFT + 26, 1152, 320)]
    bulbs = [(x + span * t / 8, 6 + 4 * 34 * t / 8 * (1 - t / 8)) for x, span in swags for t in range(1, 8)]
    return [[line(f"M{x} 0q{span / 2} 68 {span} 0", dark(GOLD, 0.1), 1.5) for x, span in swags],
            [[glow(x, y, 20, 20, "#fff3b8", 0.9), circle(x, y, 5.5, fill="#fffbe0", stroke=GOLD, stroke_width=1.2)]
             for x, y in bulbs]]


def bubbles():
    return [spa.bubble(x, y, size, light(LILAC, 0.1)) for x, y, size in ((352, 112, 30), (330, 74, 16), (760, 130, 38),
                                                                         (796, 88, 20), (804, 196, 16))]


cut("quimbrell_spa_i-pad.png", (512, 384), WIDTH, 768, wall(), fairy_lights(), at(164, 452, window(), scale=0.94),
    shelves(), counter(), things_on_counter(), chair(), bubbles())
