"""The five cards and five wordings. A card keeps one side clear, where the game lays the wording."""

from kit import couple, ui
from kit.clipart import clip
from kit.motifs import HEART, blossom, bow, heart, leaf, pearl, posy, rose, sparkle, star
from kit.palette import BERRY, BLUSH, CORAL, CREAM, GOLD, LEAF, LILAC, MINT, PEACH, ROSE, SKY, WHITE, dark, light
from kit.svg import (around, at, circle, clipped, ellipse, glow, line, linear, mirrored, path, picture, radial,
                     rect, shadowed, soft, text)

WIDTH, HEIGHT = 700, 480
SHEET = (12, 8, 676, 458)
LEFT, RIGHT, TEXT_Y = 225, 475, 221  # where the wording's centre falls


def rings(x, y, size):
    def band(offset):
        return [circle(offset, 8, 26, fill="none", stroke=colour, stroke_width=width)
                for colour, width in ((dark(GOLD, 0.3), 10), (GOLD, 7), (light(GOLD, 0.7), 2))]

    return at(x, y, band(-18), band(18), clipped(rect(-12, -22, 24, 26), band(-18)), clip("gem-stone", 22, -30, 26, 8),
              scale=size / 100)


def sheet(colour, *scene, radius=18):
    return [shadowed(rect(*SHEET, radius, fill=colour), drop=4, blur=4, opacity=0.4),
            clipped(rect(*SHEET, radius), scene)]


def border(inset, colour, width, radius=10, **style):
    x, y, across, down = SHEET
    return rect(x + inset, y + inset, across - 2 * inset, down - 2 * inset, radius, fill="none", stroke=colour,
                stroke_width=width, **style)


def sprig(x, y, turn, colour=LEAF, scale=1):
    return at(x, y, line("M0 0V-84", dark(colour, 0.15), 2.5), leaf(0, -80, 28, 0, colour),
              [leaf(0, -height, 28, side * 52, colour) for height in (18, 42, 66) for side in (-1, 1)],
              turn=turn, scale=scale)


def plain_card():
    return [sheet(radial(WHITE, CREAM, radius=0.8)), border(18, GOLD, 4), border(27, light(GOLD, 0.3), 1.5),
            [heart(x, y, 18, GOLD) for x in (58, 642) for y in (54, 420)],
            mirrored(176, sprig(168, 330, -66, light(LEAF, 0.3)), sprig(92, 290, -14, light(LEAF, 0.3))),
            rings(176, 236, 150), bow(176, 332, 56, BLUSH)]


def rose_card():
    lace = [circle(x, y, 13, fill=WHITE) for x in range(12, 700, 26) for y in (10, 464)]
    arch = [(176 + x, 190 + y) for x, y, angle in around(20, 126, 180) if angle <= 360]
    return [sheet(linear(light(BLUSH, 0.1), light(BLUSH, 0.5), end=(1, 0)),
                  rect(*SHEET, fill=ui.heart_wallpaper(WHITE), opacity=0.55), lace),
            rect(330, 44, 306, 372, 26, fill=light(CREAM, 0.4), stroke=GOLD, stroke_width=3),
            path("M50 428V190A126 126 0 0 1 302 190V428Z", fill=linear(light(SKY, 0.5), WHITE, light(MINT, 0.5)),
                 stroke=WHITE, stroke_width=9),
            [leaf(x, y, 34, index * 18 + side) for index, (x, y) in enumerate(arch) for side in (-140, -30)],
            [blossom(x, y, 34) if index % 2 else rose(x, y, 44, ROSE if index % 4 else CORAL)
             for index, (x, y) in enumerate(arch)],
            at(187, 424 - couple.FLOOR * 0.25, couple.pair(), scale=0.25), posy(480, 420, 130)]


def chapel_card():
    def cloud(x, y, scale):
        return at(x, y, [circle(dx, dy, radius, fill=WHITE) for dx, dy, radius in
                         ((-34, 4, 18), (-10, -8, 26), (20, -2, 21), (42, 7, 14), (2, 8, 17))], scale=scale)

    return [sheet(linear(light(SKY, 0.15), light(SKY, 0.75), CREAM), glow(LEFT, TEXT_Y, 260, 240, WHITE, 0.95),
                  cloud(634, 60, 0.9), cloud(450, 70, 0.7),
                  path("M0 430Q200 392 380 400Q540 320 700 366V480H0Z", **soft(light(LEAF, 0.4), 0)),
                  path("M0 444Q260 414 700 420V480H0Z", **soft(light(LEAF, 0.15), 0)),
                  path("M480 376Q480 420 440 470H570Q524 420 516 376Z", fill=CREAM), clip("wedding", 542, 270, 230),
                  clip("dove", 428, 136, 72, mirror=True), clip("dove", 566, 110, 58),
                  [blossom(x, 440 + x % 3 * 7, 26, (WHITE, BLUSH, PEACH)[x % 3], turn=x)
                   for x in (*range(46, 460, 46), 622, 656)]),
            border(6, WHITE, 12, 14), border(12, dark(SKY, 0.1), 2)]


def garden_card():
    wreath = [(174 + x, 240 + y, angle) for x, y, angle in around(16, 108)]
    bunting = [at(x, 22 + 16 * (1 - ((x - 350) / 340) ** 2), path("M-17 0H17L0 30Z", **soft(colour, 1.5)), scale=0.8,
                  turn=(350 - x) / 60)
               for x, colour in zip(range(44, 680, 36), (ROSE, GOLD, SKY, WHITE, LILAC) * 4)]
    return [sheet(linear(light(MINT, 0.45), light(MINT, 0.85), WHITE, end=(1, 0)),
                  [rect(x, 0, 16, HEIGHT, fill=WHITE, opacity=0.35) for x in range(24, 320, 36)],
                  line("M10 22Q350 54 690 22", dark(MINT, 0.2), 2), bunting,
                  [sprig(x, 478, x % 50 - 25, light(LEAF, 0.2), 0.66) for x in range(30, 700, 43)], radius=44),
            border(2, dark(MINT, 0.1), 5, 42), circle(174, 240, 106, fill=radial(WHITE, CREAM)),
            [leaf(x, y, 50, angle + turn, colour) for x, y, angle in wreath
             for turn, colour in ((140, LEAF), (205, light(LEAF, 0.3)))],
            [blossom(x, y, 38, PEACH if index % 2 else WHITE) for index, (x, y, _) in enumerate(wreath[::2])],
            clip("bouquet", 174, 236, 138), bow(174, 350, 96, CORAL), clip("butterfly", 286, 116, 52, 24)]


def swan_card():
    night = "#7b64c9"
    return [sheet(linear(night, LILAC, light(ROSE, 0.4)),
                  [sparkle(410 + index * 97 % 260, 36 + index * 61 % 230, 8 + index % 3 * 6) for index in range(18)],
                  glow(540, 150, 130, 130, CREAM, 0.6), at(540, 150, path(HEART, fill=radial(WHITE, light(GOLD, 0.4))),
                                                           scale=1.25),
                  rect(0, 340, WIDTH, 140, fill=linear(light(SKY, 0.35), dark(LILAC, 0.05))),
                  [ellipse(540, y, across, 3, fill=WHITE, opacity=0.6) for y, across in ((378, 110), (396, 70),
                                                                                         (412, 40))],
                  mirrored(540, clip("swan", 604, 312, 132)), clip("lotus", 440, 424, 56), clip("lotus", 642, 428, 48)),
            border(8, GOLD, 3, 12), rect(58, 42, 334, 380, 60, fill=light(LILAC, 0.88), stroke=GOLD, stroke_width=4),
            [pearl(x, y, 10) for x in range(115, 340, 20) for y in (42, 422)], star(LEFT, 422, 38)]


for number, card in enumerate((plain_card, rose_card, chapel_card, garden_card, swan_card), 1):
    picture(f"Invitation_Used_1_{number}.png", WIDTH, HEIGHT, card())


def script(words, y, size, colour):
    return [text(words, 0, y, size, fill=WHITE, stroke=WHITE, stroke_width=5, stroke_linejoin="round"),
            text(words, 0, y, size, fill=linear(colour, dark(colour, 0.2)))]


def small_print(y, colour, *lines):
    return [text(words, 0, y + 28 * index, 23, font="Comic Neue", fill=dark(colour, 0.3))
            for index, words in enumerate(lines)]


def flourish(y, ornament):
    return [mirrored(0, line(f"M26 {y}c24-16 40 14 66 2c14-7 26-8 26 1c0 8-12 7-11 0", dark(GOLD, 0.12), 2.5)),
            ornament]


PLUM, TEAL, AMBER = "#8550c4", "#1f9a96", "#e0762e"
WORDINGS = (
    [script("Our", -70, 60, BERRY), script("Wedding", 0, 70, BERRY), flourish(48, heart(0, 48, 28)),
     small_print(100, BERRY, "Come and share our day")],
    [flourish(-124, heart(0, -124, 32)), script("You are", -46, 60, BERRY), script("Invited!", 22, 76, BERRY),
     small_print(74, BERRY, "to the happiest day", "of our lives"), flourish(136, pearl(0, 136, 16))],
    [rings(0, -112, 78), script("Save", -14, 78, TEAL), flourish(14, script("the", 24, 32, AMBER)),
     script("Date", 90, 78, TEAL), small_print(134, TEAL, "Our wedding is on Sunday")],
    [mirrored(0, clip("bell", -22, -112, 54, 20)), bow(0, -134, 44), script("We are", -30, 52, PLUM),
     script("getting", 22, 52, PLUM), script("Married!", 88, 70, PLUM), small_print(134, PLUM, "Please come along")],
    [posy(0, -120, 120, CORAL), script("Two hearts,", -40, 54, AMBER), script("one Love", 24, 66, CORAL),
     flourish(62, heart(0, 62, 26, CORAL)), small_print(108, AMBER, "Join us for cake,", "music and dancing")],
)
for number, wording in enumerate(WORDINGS, 1):
    picture(f"Invitation_Text_{number}.png", 310, 330, at(155, 165, wording))
