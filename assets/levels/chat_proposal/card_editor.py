"""The card editor's frame, its tabs and its paints."""

from kit import ui
from kit.clipart import clip
from kit.motifs import HEART, bow, heart, pearl, star
from kit.palette import BLUSH, CORAL, GOLD, LILAC, MINT, ROSE, SILVER, SKY, WHITE, WOOD, dark, light
from kit.svg import at, circle, clipped, ellipse, line, linear, path, picture, rect, shadowed, soft

# The frame is opaque well beyond the paint area, because it is what hides paint that runs off the card.
picture("P3_popup.png", 860, 690, ui.popup_frame(860, 690),
        rect(66, 76, 110, 546, 26, fill=light(BLUSH, 0.25), stroke=dark(BLUSH, 0.08), stroke_width=2),
        line("M222 44V420", dark(GOLD, 0.1), 2.5), bow(222, 72, 50),
        [heart(222, 140 + 70 * index, 36, colour, 8 * (-1) ** index)
         for index, colour in enumerate((ROSE, GOLD, MINT, SKY, LILAC))],
        [pearl(222, 175 + 70 * index, 11) for index in range(4)])

# The items stand 14 below the panel's middle, and an arrow sits on each end.
picture("Common_DoublePanel_propose.png", 580, 148, at(0, 30, ui.panel(580, 118, LILAC)))

RAINBOW = linear("#ff5d6c", "#ffb340", "#f3ec3a", "#4fd86a", "#39b9f2", "#a474ff", end=(1, 0.3))
PAINTS = [RAINBOW, "#ff59a3", "#ff6565", "#f0f0f0", "#ffb340", "#e4f401", "#5caf58", "#01eb06", "#01de8e", "#01c3da"]


def paint_pot(paint):
    edge = dict(stroke="#8d7fa8" if paint in (RAINBOW, "#f0f0f0") else dark(paint, 0.35), stroke_width=2,
                stroke_linejoin="round")
    return [path("M-27-18H27Q33 4 27 26Q0 38-27 26Q-33 4-27-18Z", fill=paint, **edge),
            line("M-22-4Q-25 8-21 21", WHITE, 4, opacity=0.65),
            ellipse(0, -19, 31, 11, **soft(WHITE, 2)), ellipse(0, -19, 25, 7.5, fill=paint, **edge),
            path("M6-14H21V-4Q21 2 17 2Q13 2 13-5Q7-4 6-14Z", fill=paint),
            ellipse(-9, -21, 8, 2, fill=WHITE, opacity=0.6),
            at(0, 14, path(HEART, fill=WHITE, stroke=edge["stroke"], stroke_width=5), scale=0.22)]


for number, paint in enumerate(PAINTS, 1):
    picture(f"Paint_BrushPanel_{number}.png", 76, 76, shadowed(at(38, 36, paint_pot(paint)), drop=2, blur=1.2))

BRUSH = [path("M-5-22L-3-62Q0-67 3-62L5-22Z", **soft(SKY, 1.6)), rect(-6, -26, 12, 11, 2, **soft(GOLD, 1.4)),
         path("M-6-15C-11-6-4-2 0 4C4-2 11-6 6-15Z", **soft(ROSE, 1.4))]

# Sizes 1 to 3 are medium, thin and thick. The icon hangs 5 right of its tab's middle.
for number, width in enumerate((11, 5, 18), 1):
    picture(f"paint_mainPanel_Brush_{number}.png", 90, 90,
            line("M18 62Q28 50 38 61T60 62", ROSE, width), at(38, 52, BRUSH, turn=36, scale=0.58 + width / 110))

PALETTE = [path("M2-30C-22-32-37-14-35 4C-33 24-12 32 4 29C16 26 6 16 14 12C22 8 34 14 35-2C36-18 20-29 2-30Z",
                **soft(light(WOOD, 0.4), 2)), circle(-3, 17, 5, fill=WHITE, stroke=dark(WOOD, 0.1), stroke_width=1.5),
           [circle(x, y, 7, **soft(colour, 1.2))
            for x, y, colour in ((-22, 6, CORAL), (-16, -13, GOLD), (3, -18, MINT), (21, -8, "#5b8ff0"))]]
STICKERS = [star(13, -13, 40, turn=14), clip("butterfly", 16, 17, 32, turn=15), heart(-13, 6, 44, turn=-14)]
SWATCH = [clipped(rect(-29, -29, 58, 58, 12), rect(-29, -29, 58, 58, fill=LILAC),
                  rect(-29, -29, 29, 29, fill=ROSE), rect(0, 0, 29, 29, fill=MINT), rect(-29, 0, 29, 29, fill=SKY),
                  at(-14, -14, path(HEART, fill=WHITE), scale=0.18), line("M6 29L29 6M4 16L16 4M18 30L30 18", WHITE, 3),
                  [circle(x, y, 3.2, fill=WHITE) for x in (8, 20) for y in (-20, -8)],
                  line("M-29 9l7-4l7 4l7-4l7 4M-29 21l7-4l7 4l7-4l7 4", WHITE, 2.5)),
          rect(-29, -29, 58, 58, 12, fill="none", stroke=GOLD, stroke_width=3)]
BIN = [path("M-20-14H20L16 26Q16 30 12 30H-12Q-16 30-16 26Z", **soft(SKY, 2)),
       line("M-9-5L-7 21M0-5V21M9-5L7 21", WHITE, 3, opacity=0.8),
       at(0, -21, rect(-8, -9, 16, 10, 4, **soft(SILVER, 2)), rect(-25, -3, 50, 9, 4, **soft(SKY, 2)), turn=-9)]
CHOSEN = [ui.tile(100, 96, GOLD), rect(4, 3, 92, 87, 20, fill=light(GOLD, 0.3), fill_opacity=0.45, stroke=ROSE,
                                       stroke_width=5)]

for number, face in enumerate(([], PALETTE, STICKERS, SWATCH, BIN), 1):
    for state, cushion in enumerate((ui.tile(100, 96), CHOSEN)):
        picture(f"P3_button{number}_{state}.png", 100, 96, cushion, at(50, 46, face))
