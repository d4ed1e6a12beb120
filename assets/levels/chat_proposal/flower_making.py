"""The flower assembly. Everything is drawn where it stands in the popup and cut out, so the pieces fit exactly."""

from kit import gifts, ui
from kit.clipart import clip
from kit.motifs import blossom, bow, heart, leaf, sparkle
from kit.palette import BLUSH, CREAM, GOLD, LEAF, LILAC, MINT, PEACH, ROSE, SKY, WHITE, WOOD, dark, light
from kit.svg import (at, circle, clipped, contact_shadow, ellipse, glow, group, line, linear, path, picture, rect,
                     rimmed, shadowed, silhouette, soft)

HEAD, HEAD_SCALE = (569, 567), 1.95
LOW_LEAF, HIGH_LEAF = (568, 331), (656, 445)
PETAL_PLACES = {1: ((586, 534), (594, 601), (535, 569)), 2: ((605, 542), (567, 604), (543, 548)),
                3: ((526, 548), (585, 606), (598, 542)), 4: (HEAD,) * 4}
SLOTS = ((217, 211), (215, 391), (222, 610), (214, 305), (216, 501))

# The middle and the size of each piece of a head, in the head's own units, to fit it into its slot.
PETAL_EXTENTS = {1: ((16, 24, 66), (12, -21, 66), (-15, 0, 68)), 2: ((21, 4, 88), (0, -20, 72), (-21, 4, 88)),
                 3: ((-26, 8, 88), (4, -30, 86), (16, 16, 78)), 4: ((0, 0, 102), (0, 0, 88), (0, 0, 74), (0, 0, 56))}


def place(point, *drawing, **style):
    """Puts a drawing at a point of the game, whose y runs up."""
    return at(point[0], 768 - point[1], *drawing, **style)


def cut(name, centre, width, height, *drawing):
    picture(name, width, height, drawing, view=(centre[0] - width / 2, 768 - centre[1] - height / 2, width, height))


def ghost(drawing):
    """The pale shape that shows where a piece belongs."""
    return group(rimmed(silhouette("#e9f0f8", drawing), colour="#8fa9c9", width=2.5), opacity=0.8)


def leaf_about_its_middle(turn):
    return at(0, 0, leaf(0, 55, 110), turn=turn)


LEAVES = {LOW_LEAF: leaf_about_its_middle(-66), HIGH_LEAF: leaf_about_its_middle(62)}


def garden_view():
    """A sunny sill for the vase, inside the frame."""
    meadow = [blossom(x, y, 17, colour) for x, y, colour in (
        (330, 520, WHITE), (372, 548, BLUSH), (430, 526, WHITE), (482, 552, LILAC), (740, 540, WHITE),
        (790, 556, PEACH), (846, 528, BLUSH))]
    clouds = [at(x, y, ellipse(0, 8, 58, 13), circle(-14, -4, 21), circle(16, 0, 16), fill=WHITE)
              for x, y in ((370, 230), (800, 300))]
    window = (292, 62, 584, 590, 22)
    return [clipped(rect(*window), rect(*window, fill=linear(light(SKY, 0.35), light(SKY, 0.8), CREAM)),
                    glow(800, 170, 130, 130, "#fff2b0", 0.95), circle(800, 170, 34, fill="#fff0a0"), clouds,
                    path("M290 490Q400 420 560 486T880 460V660H290Z", fill=light(MINT, 0.5)),
                    path("M290 512Q450 480 620 520T880 500V660H290Z", fill=light(LEAF, 0.45)), meadow,
                    rect(290, 578, 590, 80, fill=linear(light(WOOD, 0.45), light(WOOD, 0.15))),
                    line("M290 578H880", WOOD, 3), line("M310 612H470M700 630H860M520 642H640", WOOD, 1.5, opacity=0.5),
                    contact_shadow(380, 626, 62, 10), clip("potted-plant", 380, 578, 104),
                    contact_shadow(800, 622, 44, 8), clip("snail", 800, 596, 60),
                    clip("butterfly", 786, 396, 50, turn=20), clip("honeybee", 366, 352, 42, mirror=True),
                    [sparkle(x, y, 18) for x, y in ((440, 150), (712, 250), (420, 300))]),
            rect(*window, fill="none", stroke=GOLD, stroke_width=4)]


cut("P10_panel.png", (522, 412), 830, 700, place((107, 762), ui.popup_frame(830, 700)), garden_view(),
    [place((217 - 48, y + 42), ui.tile(96, 88)) for _, y in SLOTS])

STALK = "M569 220C572 280 600 310 608 350S620 420 620 540"
VASE = [contact_shadow(0, 64, 76, 13),
        path("M-30-56C-14-34-58-10-52 28Q-46 60-26 64H26Q46 60 52 28C58-10 14-34 30-56Z", **soft(light(LILAC, 0.15))),
        line("M-36 4Q-44 24-34 46", WHITE, 6, opacity=0.6), rect(-35, -62, 70, 12, 6, **soft(GOLD, 2)),
        heart(0, 28, 34, WHITE), bow(0, -30, 56)]
cut("P10_FlowerLeaf.png", (619, 350), 170, 440, line(STALK, dark(LEAF, 0.28), 13), line(STALK, LEAF, 9),
    line(STALK, light(LEAF), 2.5), at(620, 558, VASE))

cut("P10_LeafPart1.png", (569, 330), 130, 110, place(LOW_LEAF, ghost(LEAVES[LOW_LEAF])))
cut("P10_LeafPart2.png", (656, 444), 130, 110, place(HIGH_LEAF, ghost(LEAVES[HIGH_LEAF])))


def slot_picture(name, drawing):
    picture(name, 120, 120, shadowed(at(60, 60, drawing), drop=2, blur=1.3))


for flower, places in PETAL_PLACES.items():
    whole = at(0, 0, gifts.flower(flower), scale=HEAD_SCALE)
    cut(f"P10_FullFlower{flower}_0.png", HEAD, 220, 220, place(HEAD, ghost(whole)))
    petals = zip(gifts.flower_pieces(flower), places, PETAL_EXTENTS[flower])
    for piece, (drawing, centre, (x, y, size)) in enumerate(petals, 1):
        cut(f"P10_FlowerActualPart{flower}_{piece}.png", centre, 220, 220, place(HEAD, drawing, scale=HEAD_SCALE))
        slot_picture(f"P10_FlowerPanelPart{flower}_{piece}.png", at(0, 0, at(-x, -y, drawing), scale=104 / size))
    # The rose has four layers of petals, so only one of its leaves comes off.
    for piece, centre in zip(range(len(places) + 1, 6), LEAVES):
        cut(f"P10_FlowerActualPart{flower}_{piece}.png", centre, 130, 110, place(centre, LEAVES[centre]))
        slot_picture(f"P10_FlowerPanelPart{flower}_{piece}.png", LEAVES[centre])

picture("LOS_Progress1.png", 420, 52, shadowed(rect(4, 3, 412, 44, 22, **soft(GOLD, 2)), drop=2, blur=1.3),
        rect(12, 11, 396, 30, 15, fill=linear(light(BLUSH, 0.3), WHITE), stroke=dark(GOLD, 0.2), stroke_width=1.5),
        [blossom(52 + 79 * index, 26, 20, light(BLUSH, 0.3), BLUSH) for index in range(5)])
picture("LOS_Progress2.png", 394, 28, rect(0, 0, 394, 28, 14, fill=linear(light(ROSE, 0.35), ROSE, dark(ROSE, 0.1))),
        [blossom(39 + 79 * index, 14, 23) for index in range(5)])
