"""The diamond designer and its pencil popup: the design screen's drawing at twice the size, and the patterns."""

from kit import ui
from kit.clipart import clip
from kit.motifs import HEART, blossom, heart, leaf, posy, sparkle, star
from kit.palette import CREAM, GOLD, LILAC, MINT, PEACH, ROSE, SKY, WHITE, dark, light
from kit.svg import (around, at, circle, clipped, glow, line, linear, masked, mirrored, path, pattern, picture,
                     polygon, rect, rimmed, shadowed, soft)

from . import bands, boxes, gems
from .design import DIAMOND, LIFT, TAB, crown, cut_facets, on_diamond
from .sheet import centred, thumbnail, tray

BODY = (420, 360)
RAINBOW = ("#ff4d6d", "#ff9a3c", "#ffd93c", "#3fcf7a", "#3fa9f5", "#a873f0")
# What each pencil paints, after the first, which paints every colour in turn.
PENCILS = ["#f00873", "#f00400", "#f0f0f0", "#ffb340", "#e4f401", "#196910", "#01eb06", "#01de8e", "#0096a5", "#54a0ff",
           "#a474ff", "#de57ff"]


def close_up(name, width, height, x, y, *body):
    """The part of the ring's drawing that the designer shows round its point (x, y)."""
    centred(name, width, height, *body, on=(DIAMOND[0] + (x - 521) / 2, DIAMOND[1] - (y - 336) / 2), zoom=2)


def scattered(step, *motif):
    return pattern(step, step, [at(step * place, step * place, *motif) for place in (0.25, 0.75)])


def snowflake():
    return [at(0, 0, line("M0 0V-18M-6-15L0-9L6-15", WHITE, 2.6), turn=angle) for _, _, angle in around(6, 0)]


PATTERNS = [
    scattered(84, at(0, 0, path(HEART, fill=light(ROSE, 0.6), stroke=WHITE, stroke_width=8), scale=0.33)),
    scattered(62, circle(0, 0, 10, fill=WHITE, opacity=0.9)),
    scattered(84, star(0, 0, 38)),
    pattern(52, 52, rect(0, 0, 17, 52, fill=WHITE, opacity=0.75), rect(31, 0, 5, 52, fill=light(GOLD)), turn=40),
    scattered(92, blossom(0, 0, 42)),
    pattern(60, 52, line("M-30 34L0 14L30 34L60 14L90 34", WHITE, 9, opacity=0.85)),
    scattered(88, snowflake()),
    pattern(56, 56, line("M0 0A28 28 0 0 0 56 0M-28 28A28 28 0 0 0 28 28A28 28 0 0 0 84 28", light(GOLD, 0.5), 4.5)),
    scattered(84, line("M0 0C4-5 9 2 4 7C-4 13-13 3-9-6C-3-19 17-15 17 2", WHITE, 4.5)),
    scattered(88, leaf(0, 16, 34, -32, MINT), leaf(0, 16, 30, 36, light(MINT, 0.5))),
]


def pencil(colour, paint):
    """It points to the lower left, 110 long."""
    return at(0, 0, path("M-13 22L0 54L13 22Z", **soft(light(PEACH, 0.4), 2)),
              path("M-6 39L0 54L6 39Z", fill=paint, stroke=dark(colour, 0.3), stroke_width=1.5),
              path("M-13 24V-44Q-13-52-5-52H5Q13-52 13-44V24Q9 19 4 25Q0 19-4 25Q-9 19-13 24Z", fill=paint,
                   stroke=dark(colour, 0.35), stroke_width=2), line("M-6-34V14", WHITE, 3.5, opacity=0.55),
              rect(-14, -44, 28, 7, 2, **soft(GOLD, 1.5)), turn=42)


def pencil_with_line(colour, paint):
    scribble = "M-34 38Q-20 26-10 37T14 37T38 35"
    return [line(scribble, dark(colour, 0.25), 10), line(scribble, paint, 7.5), at(3, -6, pencil(colour, paint))]


def patterned_stone(paint, size):
    return at(0, 0, gems.body(gems.CUSHION, dark(LILAC, 0.18)),
              clipped(gems.body(gems.CUSHION), at(0, 0, rect(-130, -130, 260, 260, fill=paint), scale=(2.5, 1.95))),
              polygon(gems.CUSHION.outline, fill="none", stroke=dark(LILAC, 0.45), stroke_width=10),
              scale=(size / 410, size / 320))


def paint_palette():
    places = ((21, -9), (5, -18), (-13, -15), (-22, 1), (-11, 17))
    return [path("M2-30C26-30 38-14 35 2C32 16 18 6 14 16C12 26 8 31-4 30C-24 28-36 14-35-2C-33-20-16-30 2-30Z",
                 **soft(light(PEACH, 0.45), 2)),
            [circle(x, y, 7.5, **soft(colour, 1.2)) for (x, y), colour in zip(places, RAINBOW[:1] + RAINBOW[2:])]]


def popup():
    """The diamond shows 11 below the sheet's centre at 0.8 of its size, on the top of the ring."""
    ring = at(0, 11, at(-DIAMOND[0], -DIAMOND[1], bands.golden(bands.BANDS[0])), scale=1.6)
    fading = rect(-300, 100, 600, 168, fill=linear((0.6, WHITE), (1, "#000")))
    return [at(-340, -310, ui.popup_frame(680, 620, LILAC, CREAM)), glow(0, 0, 270, 230, light(GOLD, 0.5), 0.8),
            masked(fading, ring),
            [sparkle(x, y, size, GOLD)
             for x, y, size in ((-228, -90, 36), (-196, -150, 20), (226, 40, 30), (-236, 70, 18))],
            mirrored(0, line("M40-208C80-180 110-236 150-210C170-196 152-180 144-194", GOLD, 3.5)),
            posy(0, -212, 116, ROSE)]


close_up("p2_Dimond__ring-box-ipad.png", 950, 830, 516, 351, boxes.from_the_front())
close_up("p2_Dimond__ring.png", 640, 400, 528, 29, bands.golden(bands.BANDS[0]))
close_up("p2_Dimond___middle-diamond-up-part.png", 230, 140, 521, 217, on_diamond(crown()))
for number, sprig in bands.SPRIGS.items():
    close_up(f"p2_Dimond__ring_front_{number}.png", 200, 220, 384, 279.38, sprig)

for number, cut in enumerate(gems.CUTS, 1):
    centred(f"p2_Dimond__{number}middle-diamond-back-part.png", *BODY, gems.body(cut), on=(0, LIFT))
    centred(f"p2_Dimond__{number}middle-diamond-up-part.png", *BODY, cut_facets(cut), on=(0, LIFT))
    thumbnail(f"p2_Dimond_panel_{number}.png", 94, at(0, 0, gems.gem(cut, 0, 0, 92, "#6f9cf5"), scale=(1, 0.84)))

# A pattern is centred 5 right of and 12 above the body, and the pencil's copy lays both from their lower-left
# corners. At this size the two agree.
for number, paint in enumerate(PATTERNS, 1):
    centred(f"p2_Dimond__pattern-{number}.png", BODY[0] + 10, BODY[1] + 24, rect(-205, -160, 410, 320, fill=paint),
            on=(5, LIFT - 12))
    thumbnail(f"p2_Dimond_Pattern_{number}.png", 104, patterned_stone(paint, 88))

TAB_ICONS = [
    [gems.gem(gems.HEART, -15, -14, 38, ROSE), gems.gem(gems.HEXAGON, 18, -8, 32, MINT),
     gems.gem(gems.CLASSIC, -1, 18, 40, SKY)],
    paint_palette(),
    [rimmed(star(-13, -12, 42, turn=-12)), rimmed(heart(17, -2, 32, turn=14)), rimmed(clip("butterfly", -6, 19, 32))],
    patterned_stone(PATTERNS[1], 60),
]
for number, icon in enumerate(TAB_ICONS, 1):
    centred(f"p2_Dimond__button0{number}.png", 80, 80, shadowed(at(0, -2, icon, scale=0.92), drop=1.5, blur=1), **TAB)

RAINBOW_PAINT = linear(*RAINBOW)
picture("p2_Dimond__button05.png", 112, 112,
        ui.round_button(112, SKY, content=at(0, 0, pencil(LILAC, RAINBOW_PAINT), scale=0.68)))

centred("p2_Pencile_popup.png", 680, 620, popup())
tray("p2_Panel_Pencile_popup.png", 100, 500, 10, LILAC)
thumbnail("p2_Paint_BrushPanel_1.png", 84, pencil_with_line(LILAC, linear(*RAINBOW, end=(1, 1))))
for number, colour in enumerate(PENCILS, 2):
    thumbnail(f"p2_Paint_BrushPanel_{number}.png", 84, pencil_with_line(colour, colour))
