"""Buttons and marks that several levels use."""

from kit import ui
from kit.palette import CORAL, LEAF, MINT, ROSE, SKY
from kit.svg import at, picture

picture("Level.png", 96, 96, ui.round_button(96, ROSE, ui.HOME))
picture("Common_Close.png", 76, 76, ui.round_button(76, CORAL, ui.CROSS))
picture("CheckList_right.png", 88, 88, ui.round_button(88, LEAF, ui.TICK))

# The two ends of an upright item panel, each at the outer end of its box. The card editor lays them on their side.
picture("Common_DoublePanel_left.png", 68, 84, at(2, 0, ui.arrow_button(64, ui.UP)))
picture("Common_DoublePanel_right.png", 68, 84, at(2, 20, ui.arrow_button(64, ui.DOWN)))

ARROWS = {
    "CommonNext.png": (88, ui.RIGHT, SKY),
    "setting_next.png": (88, ui.RIGHT, SKY),
    "setting_prev.png": (88, ui.LEFT, SKY),
    "Common_Up.png": (68, ui.UP, MINT),
    "Common_Down.png": (68, ui.DOWN, MINT),
    "Shoes_Panel_Back.png": (68, ui.LEFT, MINT),
    "Shoes_Panel_Next.png": (68, ui.RIGHT, MINT),
}
for name, (size, direction, colour) in ARROWS.items():
    picture(name, size, size, ui.arrow_button(size, direction, colour))
