"""The popup in which a ring box or a flower is chosen."""

from kit import gifts, ui
from kit.motifs import bow, leaf, sparkle
from kit.palette import BERRY, BLUSH, GOLD, LEAF, LILAC, MINT, SKY, WHITE, dark, light
from kit.svg import at, contact_shadow, glow, line, mirrored, path, picture, shadowed, soft, text

picture("P10_RPopup.png", 660, 660, ui.popup_frame(660, 660))


def banner(name, words):
    tail = path("M54 18H6L22 41L6 64H70Z", **soft(dark(BLUSH, 0.12), 2))
    picture(name, 460, 72, shadowed(mirrored(230, tail), path("M44 8Q230-2 416 8V58Q230 48 44 58Z", **soft(BLUSH, 2)),
                                    drop=2, blur=1.5),
            text(words, 230, 41, 35, fill=WHITE, stroke=WHITE, stroke_width=5, stroke_linejoin="round"),
            text(words, 230, 41, 35, fill=BERRY))


banner("Propose_ring_text.png", "Choose a ring box")
banner("img_flower_title.png", "Choose a flower")


def choice(name, colour, *drawing):
    picture(name, 232, 204, ui.tile(232, 204, colour, 34), glow(116, 96, 100, 88, WHITE, 0.9),
            [sparkle(x, y, size, GOLD) for x, y, size in ((30, 38, 22), (204, 58, 16), (198, 30, 11), (26, 150, 13))],
            drawing)


STEM = [line("M116 110Q120 150 116 184", dark(LEAF, 0.25), 9), line("M116 110Q120 150 116 184", LEAF, 6),
        leaf(117, 172, 66, -68), leaf(117, 172, 66, 68), bow(117, 167, 38, GOLD)]

for number, colour in enumerate((BLUSH, light(SKY), light(MINT), light(LILAC)), 1):
    choice(f"P10_SelectedRing{number}.png", colour, contact_shadow(116, 174, 92, 18),
           at(116, 103, gifts.ring_box(number), scale=1.6))
for number, colour in enumerate((light(MINT), light(GOLD), light(SKY), BLUSH), 1):
    choice(f"P10_SelectedFlower{number}.png", colour, STEM,
           shadowed(at(116, 80, gifts.flower(number), scale=1.28), drop=2, blur=2))
