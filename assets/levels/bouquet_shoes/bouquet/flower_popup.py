"""The popup in which the flowers are chosen."""

from kit import ui
from kit.motifs import leaf, sparkle
from kit.palette import CREAM, GOLD, MINT, ROSE, SKY, WHITE, light
from kit.svg import at, clipped, glow, line, linear, picture, rect

from . import flowers
from .painter import tab, tray
from .sheet import cut, down, placed_box
from .wrap import plain_bouquet

CENTRE, SIZE = (538, 421), (900, 692)
PREVIEW_SHIFT = (44, 8)  # from the hub's bouquet to the preview's, in the drawing


def preview():
    view = (296, down(712), 618, 460, 26)
    trellis = [line(f"M{x} 40l{slope * 480} 480", WHITE, 7, opacity=0.55)
               for x in range(-200, 1420, 76) for slope in (-1, 1)]
    return [clipped(rect(*view), rect(*view, fill=linear(light(SKY, 0.35), light(MINT, 0.55), CREAM)), trellis,
                    glow(586, 300, 330, 280, WHITE, 0.8), at(*PREVIEW_SHIFT, plain_bouquet()),
                    [sparkle(x, y, size, GOLD) for x, y, size in ((346, 110, 30), (386, 84, 18), (866, 430, 28))]),
            rect(*view, fill="none", stroke=GOLD, stroke_width=3)]


def arranged(bloom, scale, places):
    return [at(x, y, bloom(), scale=scale) for x, y in places]


# Each tab shows how many flowers of its kind the bouquet takes.
TAB_FACES = (
    arranged(flowers.cosmos, 0.46, ((-22, -28), (22, -24), (-22, 24), (22, 28))),
    [leaf(0, 20, 50, -140), leaf(0, 20, 50, 140), arranged(flowers.garden_rose, 0.8, ((0, -6),))],
    arranged(flowers.forget_me_nots, 0.47, ((-22, -22), (22, -22), (0, 26))),
)

cut("FlowerPopup_Main.png", CENTRE, SIZE, at(*placed_box(CENTRE, SIZE), ui.popup_frame(*SIZE)), preview(),
    at(136, down(706), ui.panel(144, 570, MINT, 32)), tray(MINT))
for number, face in enumerate(TAB_FACES, 1):
    picture(f"FlowerPopup_Panel_1_{number}.png", 120, 150, tab(120, 150, True, face))
    picture(f"FlowerPopup_Panel_2_{number}.png", 120, 150, tab(120, 150, False, face))
picture("FlowerPopup_Next.png", 58, 58, at(-2, -1, ui.arrow_button(62, ui.RIGHT, ROSE)))
picture("FlowerPopup_Previous.png", 58, 58, at(-2, -1, ui.arrow_button(62, ui.LEFT, ROSE)))
