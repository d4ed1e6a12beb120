"""What covers the whole window: the transition, the veil behind popups and the loading overlay."""

from kit import ui
from kit.motifs import HEART, heart
from kit.palette import BLUSH, CREAM, GOLD, INK, ROSE, WHITE
from kit.svg import around, at, group, masked, path, picture, radial, rect


def heart_hole(**style):
    """Large enough that the window's corners are clear of it at 17 times its size."""
    return at(640, 393, path(HEART, **style), scale=1.55)


picture("CCTransitionRoundFade.png", 1024, 768,
        masked([rect(0, 0, 1280, 768, fill=WHITE), heart_hole(fill="#000")],
               rect(0, 0, 1280, 768, fill=radial(BLUSH, ROSE, radius=0.8)),
               rect(0, 0, 1280, 768, fill=ui.heart_wallpaper(WHITE, 96), opacity=0.3),
               heart_hole(fill="none", stroke=WHITE, stroke_width=14),
               heart_hole(fill="none", stroke=GOLD, stroke_width=7)), wide=1.25)

picture("Complete_PopupBg.png", 1280, 768, rect(0, 0, 1280, 768, fill=INK, opacity=0.62))

picture("Loading_Bgipad.png", 1024, 768, rect(0, 0, 1280, 768, fill=radial(CREAM, BLUSH, radius=0.8)),
        rect(0, 0, 1280, 768, fill=ui.heart_wallpaper(WHITE, 96), opacity=0.6), wide=1.25)
picture("Loading_Loading.png", 120, 120,
        [group(heart(60 + x, 60 + y, 14 + 2 * index, turn=angle + 90), opacity=0.3 + index / 10)
         for index, (x, y, angle) in enumerate(around(8, 43))])
