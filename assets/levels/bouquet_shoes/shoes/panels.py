"""The side panels of the three shoe screens, and the pictures on their buttons."""

from kit import ui
from kit.clipart import clip
from kit.motifs import blossom, bow, heart, posy
from kit.palette import LILAC, ROSE, SKY, WHITE, dark
from kit.svg import at, picture, rect, rimmed

from . import shapes
from .paints import PATTERNS, swatch
from .parts import coloured, flat
from .stickers import gem

FADED = "#f1e9f6"


def faded(*parts):
    return [rimmed(flat(part, FADED), colour=dark(LILAC, 0.1), width=7) for part in parts]


def bold(part, colour=None):
    return rimmed(coloured(part, lambda own: colour or own), colour=dark(colour or ROSE, 0.3), width=7)


# A faded shoe on which the part that the button changes stands out, and the middle of that button on the panel.
SOLE, HEEL = shapes.SOLES[0], shapes.HEELS[1]
THUMBS = (
    (82, [faded(HEEL, shapes.BODY), bold(SOLE, ROSE), faded(shapes.BODY)]),
    (216, [faded(SOLE), bold(HEEL, dark(SKY, 0.1)), faded(shapes.BODY)]),
    (351, [bold(shapes.SHAPES[4]), faded(shapes.BODY)]),
    (487, [faded(SOLE, HEEL, shapes.BODY), bold(shapes.DESIGNS[1], ROSE)]),
)
# The shoes are on the panel and their buttons are only frames, so the chosen one stays bright.
for number in range(1, len(THUMBS) + 1):
    picture(f"Shoes_PanelThumb_{number}.png", 118, 118, ui.choice_frame(118, 118))

# The left panels run off the edge of the window, which puts their buttons in the middle of what shows.
picture("Shoes_Panel.png", 160, 572, at(-12, 0, ui.panel(160, 572, LILAC)),
        [[rect(14, y - 55, 108, 108, 26, fill=WHITE), at(68, y - 2, at(-556, -336, thumb), scale=0.172)]
         for y, thumb in THUMBS])
picture("Shoes_View2_Panel_L.png", 148, 360, at(-8, 36, ui.panel(146, 296, LILAC)), posy(66, 36, 96),
        bow(66, 324, 60, ROSE))
picture("Shoes_View2_Panel_R.png", 150, 668, at(13, 0, ui.panel(138, 656, LILAC, 40)))
picture("Shoes_View2_Panel_button.png", 104, 104, ui.choice_frame(104, 104))

picture("Shoes_View2_Panel_Thumb_1.png", 84, 84, clip("artist-palette", 42, 40, 78))
picture("Shoes_View2_Panel_Thumb_2.png", 84, 84,
        [at(x, y, at(-40, -40, swatch(PATTERNS[index])), scale=0.62, turn=turn)
         for x, y, index, turn in ((28, 29, 2, -14), (57, 33, 3, 12), (41, 55, 0, -4))])
picture("View3_PanelItem_1.png", 84, 84, at(31, 31, gem(8, SKY), scale=0.68), heart(56, 56, 46))
picture("View3_PanelItem_2.png", 84, 84, blossom(28, 54, 48, ROSE), clip("butterfly", 52, 32, 54, 18))
