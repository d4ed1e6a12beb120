"""The side panels of the three shoe screens, and the pictures on their buttons."""

from kit import ui
from kit.clipart import clip
from kit.motifs import blossom, bow, heart, posy
from kit.palette import LILAC, ROSE, SKY
from kit.svg import at, picture

from . import shapes
from .paints import PATTERNS, swatch
from .parts import coloured, flat
from .stickers import gem

FADED = "#cbb0d2"


def faded(*parts):
    return [flat(part, FADED) for part in parts]


# A faded shoe on which the part that the button changes stands out.
SOLE, HEEL = shapes.SOLES[0], shapes.HEELS[2]
THUMBS = (
    [coloured(SOLE), faded(HEEL, shapes.BODY)],
    [faded(SOLE), coloured(HEEL), faded(shapes.BODY)],
    [coloured(shapes.SHAPES[4]), faded(shapes.BODY)],
    [faded(SOLE, HEEL, shapes.BODY), coloured(shapes.DESIGNS[2])],
)
for number, thumb in enumerate(THUMBS, 1):
    picture(f"Shoes_PanelThumb_{number}.png", 118, 118, ui.tile(118, 118),
            at(59, 57, at(-553, -336, thumb), scale=0.176))

# The left panels run off the edge of the window, which puts their buttons in the middle of what shows.
picture("Shoes_Panel.png", 160, 572, at(-12, 0, ui.panel(160, 572, LILAC)))
picture("Shoes_View2_Panel_L.png", 148, 360, at(-8, 36, ui.panel(146, 296, LILAC)), posy(66, 36, 96),
        bow(66, 324, 60, ROSE))
picture("Shoes_View2_Panel_R.png", 150, 668, at(13, 0, ui.panel(138, 656, LILAC, 40)))
picture("Shoes_View2_Panel_button.png", 104, 104, ui.tile(104, 104))

picture("Shoes_View2_Panel_Thumb_1.png", 84, 84, clip("artist-palette", 42, 40, 78))
picture("Shoes_View2_Panel_Thumb_2.png", 84, 84,
        [at(x, y, at(-40, -40, swatch(PATTERNS[index])), scale=0.62, turn=turn)
         for x, y, index, turn in ((28, 29, 2, -14), (57, 33, 3, 12), (41, 55, 0, -4))])
picture("View3_PanelItem_1.png", 84, 84, at(31, 31, gem(8, SKY), scale=0.68), heart(56, 56, 46))
picture("View3_PanelItem_2.png", 84, 84, blossom(28, 54, 48, ROSE), clip("butterfly", 52, 32, 54, 18))
