"""The writing desk on which the card lies, seen from above, and the panels round it."""

from kit import ui
from kit.clipart import clip
from kit.motifs import HEART, blossom, bow, heart, leaf, pearl, posy, rose, star
from kit.palette import BERRY, BLUSH, CORAL, CREAM, GOLD, INK, LILAC, MINT, PEACH, ROSE, SKY, WHITE, WOOD, dark, light
from kit.svg import (around, at, circle, glow, line, linear, path, picture, radial, rect, shadowed, soft,
                     text)

from .cards import garden_card, rose_card, sprig, swan_card

OAK = light(WOOD, 0.42)
FELT = "#d9839f"


def planks():
    def grain(top, seed):
        x, y = seed * 397 % 1200 - 260, top + 14 + seed * 37 % 84
        return line(f"M{x} {y}q110 {seed % 5 * 3 - 6} 220 0t240 0", dark(OAK, 0.16), 1 + seed % 3 * 0.6, opacity=0.35)

    return [[rect(-160, top, 1350, 110, fill=linear(light(OAK, 0.14 + row % 2 * 0.1), OAK)),
             [grain(top, row * 13 + index) for index in range(12)],
             line(f"M-160 {top}h1350", dark(OAK, 0.25), 2.5), line(f"M-160 {top + 3}h1350", WHITE, 1.5, opacity=0.4)]
            for row, top in enumerate(range(-2, 768, 110))]


def lace_mat(left, top, width, height):
    edge = [(x, y) for x in range(left, left + width + 1, 40) for y in (top, top + height)]
    edge += [(x, y) for y in range(top + 40, top + height, 40) for x in (left, left + width)]
    return [shadowed([circle(x, y, 23, fill=WHITE) for x, y in edge], rect(left, top, width, height, fill=WHITE),
                     blur=3),
            [circle(x + dx, y + dy, 2.4, fill=dark(OAK, 0.05)) for x, y in edge for dx, dy, _ in around(6, 13)],
            rect(left + 4, top + 4, width - 8, height - 8, 10, fill=linear(FELT, dark(FELT, 0.06))),
            rect(left + 12, top + 12, width - 24, height - 24, 6, fill="none", stroke=WHITE, stroke_width=2,
                 stroke_dasharray="8 7")]


def envelope(x, y, colour, turn):
    return shadowed(at(x, y, rect(-100, -66, 200, 132, 7, **soft(colour, 2)),
                       line("M-97 63L-22 0M97 63L22 0", dark(colour, 0.16), 2),
                       path("M-98-64H98L8 16Q0 22-8 16Z", **soft(light(colour, 0.25), 2)),
                       circle(0, 14, 19, **soft(BERRY, 2)), at(0, 15, path(HEART, fill=BLUSH), scale=0.2), turn=turn))


def teacup(x, y):
    return at(x, y, shadowed(circle(0, 0, 78, **soft(WHITE, 2)), drop=5, blur=4),
              circle(0, 0, 71, fill="none", stroke=GOLD, stroke_width=2.5),
              [blossom(px, py, 13, SKY) for px, py, _ in around(10, 61)],
              shadowed(at(0, 0, rect(40, -9, 40, 18, 9, **soft(WHITE, 2)), turn=30), circle(0, 0, 49, **soft(WHITE, 2)),
                       drop=5, blur=4),
              circle(0, 0, 41, fill=radial(light(WOOD, 0.1), dark(WOOD, 0.2)), stroke=GOLD, stroke_width=2),
              at(0, 2, path(HEART, fill=CREAM), scale=0.42))


def quill(x, y, turn):
    return shadowed(at(x, y, path("M0-40C-44-80-40-190 8-250C40-190 40-90 0-40Z", **soft(light(LILAC, 0.35), 2)),
                       [line(f"M0 {-height}l{side * 24}-24", WHITE, 1.6, opacity=0.8)
                        for height in range(76, 190, 18) for side in (-1, 1)],
                       line("M0 0Q-3-120 6-230", dark(LILAC, 0.15), 3.5),
                       path("M-6-20H6L8 4L0 28L-8 4Z", **soft(GOLD, 1.5)), turn=turn), drop=6, blur=4)


def ribbon_reel(x, y):
    tail = f"M{x} {y + 40}c60 10 70-60 130-50s70 50 130 20"
    return shadowed(line(tail, dark(MINT, 0.2), 15), line(tail, light(MINT, 0.2), 11), circle(x, y, 46, **soft(MINT)),
                    circle(x, y, 32, **soft(CREAM, 2)), circle(x, y, 9, fill=dark(OAK, 0.2)))


def petal(x, y, turn):
    return shadowed(at(x, y, path("M0 14C-22 4-16-18 0-11C16-18 22 4 0 14Z", **soft(light(ROSE, 0.25), 1.5)),
                       turn=turn),
                    drop=2, blur=1.5)


PROPS = [
    envelope(1040, 690, light(SKY, 0.45), -16), envelope(1078, 632, CREAM, 12), teacup(1040, 116),
    quill(1052, 500, 12), ribbon_reel(280, 60), envelope(10, 742, light(MINT, 0.45), 10),
    shadowed(sprig(740, 70, -100), sprig(760, 70, 84), leaf(740, 66, 66, -50), leaf(770, 70, 62, 130),
             rose(716, 66, 64, PEACH), rose(776, 58, 76), blossom(746, 100, 36), drop=5, blur=3),
    [petal(x, y, x * 7) for x, y in ((90, 70), (580, 44), (616, 96), (904, 52), (946, 250), (84, 560),
                                     (170, 744), (560, 748), (1128, 470))],
    [shadowed(pearl(x, y, 13), drop=2, blur=1) for x, y in ((116, 100), (500, 104), (1124, 420), (1100, 446),
                                                            (82, 330))],
]

# The game stretches the backdrop by 1.3 about the window's centre; this view keeps the card's coordinates.
picture("Invitation_Bg_Ipad.png", 1024, 768, planks(), glow(420, 200, 760, 520, WHITE, 0.3),
        lace_mat(136, 150, 760, 520), PROPS,
        rect(-160, 0, 1350, 768, fill=radial((0.6, INK, 0), (1, INK, 0.16), radius=0.75)),
        view=(512 - 665.6, 0, 1331.2, 768))

picture("Invitation_SidePanel.png", 198, 552, at(-8, 2, ui.panel(168, 552, radius=32)),
        [posy(76, y, 78) for y in (184, 364)])


def mini_card(x, y, card, turn):
    return at(x, y, at(-350, -240, card()), scale=0.125, turn=turn)


SIDE_BUTTONS = (
    [mini_card(62, 42, swan_card, -12), mini_card(72, 64, garden_card, 9), mini_card(64, 86, rose_card, -4)],
    [text("Abc", 58, 66, 48, fill=BERRY), line("M24 86H84M24 101H70", ROSE, 5),
     at(96, 108, quill(0, 0, 16), scale=0.3)],
    [star(88, 42, 52, turn=12), heart(44, 48, 52, CORAL, -14), blossom(42, 90, 44, LILAC),
     clip("butterfly", 88, 88, 56, 16)],
)
for number, face in enumerate(SIDE_BUTTONS, 1):
    picture(f"Invitation_SideButton_{number}.png", 132, 132, ui.tile(132, 132), face)

picture("Invitation_TopPanel.png", 690, 190, at(0, 4, ui.panel(690, 154, radius=44)), bow(30, 24, 54, GOLD, -30),
        bow(660, 24, 54, GOLD, 30))
picture("Invitation_Top_Button.png", 116, 116, ui.tile(116, 116))
picture("Invitation_Next.png", 72, 72, ui.arrow_button(72, ui.RIGHT))
picture("Invitation_Back.png", 72, 72, ui.arrow_button(72, ui.LEFT))
