"""The loading screen. It is not squeezed, so everything is drawn wide."""

from kit import ui
from kit.motifs import heart
from kit.palette import BERRY, BLUSH, CREAM, GOLD, ROSE, WHITE
from kit.svg import contact_shadow, glow, picture, rect, shadowed, soft, text

from . import scenery
from .lettering import plump, wedding_rings

WIDE = 1.25
LETTER_WIDTHS = (66, 60, 68, 68, 36, 70, 64, 30, 30)

picture("Loading_BG.jpg", 1024, 768, scenery.garden(), scenery.front_bushes(), glow(640, 400, 620, 400, CREAM, 0.85),
        wide=WIDE)
picture("Loading_Remote.png", 200, 200, shadowed(heart(125, 106, 200), wedding_rings(124, 96, 110)), wide=WIDE)
picture("Loading_Shadow.png", 600, 30, contact_shadow(300, 15, 300, 15))
for number, (letter, width) in enumerate(zip("Loading..", LETTER_WIDTHS), 1):
    picture(f"Loading_Text_{number}.png", 100, 190, plump(letter, 62 - width / 2, 134, 130), wide=WIDE)
picture("Loading_Text.png", 240, 60, text("Please wait", 46, 44, 46, anchor="start", fill=BERRY, stroke=WHITE,
                                          stroke_width=7, stroke_linejoin="round", paint_order="stroke"), wide=WIDE)
picture("Loading_ProgressBG.png", 500, 66, rect(2, 2, 621, 62, 31, **soft(GOLD)),
        rect(11, 10, 603, 46, 23, fill=CREAM, stroke=BLUSH, stroke_width=2), wide=WIDE)
picture("Loading_Progress.png", 480, 44, rect(2, 2, 596, 40, 20, **soft(ROSE, 2)),
        rect(2, 2, 596, 40, 20, fill=ui.heart_wallpaper(WHITE, 44), opacity=0.5),
        rect(18, 7, 564, 8, 4, fill=WHITE, opacity=0.45), wide=WIDE)
