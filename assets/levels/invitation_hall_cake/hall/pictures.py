"""The pictures of level 5, each cut from a drawing of the window so that any mix of them makes one room."""

from kit import ui
from kit.palette import LEAF, LILAC, ROSE, light
from kit.svg import at, contact_shadow, mirrored, picture, rect, shadowed, soft

from . import banquet, hangings, room

VARIANTS = 5
STRETCH = 1.25


def chairs(number):
    return mirrored(0, at(92, 0, banquet.chair(number)))


def candles(number):
    return [contact_shadow(0, 0, 28, 6), banquet.CANDLES[number]()]


# Pictures that span the room, which the game stretches: drawing, centre in the window, and size there.
SCENERY = {
    "floor": (room.floor, (640, 591), (1280, 356)),
    "stage": (room.stage, (640, 438), (660, 190)),
    "wall": (room.wall, (640, 209), (1280, 418)),
    "curtain": (hangings.curtains, (636, 263), (1130, 390)),
    "walldeco": (hangings.wall_decoration, (636, 263), (1280, 390)),
    "flowerpot": (hangings.flower_pots, (642, 401), (690, 290)),
    "baloon": (hangings.balloons, (637, 93), (680, 220)),
}

# Things that stand in it: drawing, how far below the picture's centre the drawing's origin lies, and size.
FURNISHINGS = {
    "chair": (chairs, 72, (290, 176)),
    "diningTable": (banquet.dining_table, -62, (324, 200)),
    "cake_table": (banquet.cake_table, -52, (292, 216)),
    "cake": (banquet.wedding_cake, 62, (200, 176)),
    "candle": (candles, 43, (84, 140)),
    "glass": (banquet.glass, 38, (48, 88)),
    "food": (banquet.food, 23, (180, 80)),
    "light": (hangings.lamp, -46, (226, 360)),
}

for variant in range(VARIANTS):
    for name, (draw, (x, y), (width, height)) in SCENERY.items():
        picture(f"wh_used_{name}_{variant + 1}.png", round(width / STRETCH), height, draw(variant),
                view=(x - width / 2, y - height / 2, width, height))
    for name, (draw, drop, (width, height)) in FURNISHINGS.items():
        picture(f"wh_used_{name}_{variant + 1}.png", width, height, at(width / 2, height / 2 + drop, draw(variant)))


# --- The category panel --------------------------------------------------------------------------------

def slide_tab(direction):
    return [shadowed(rect(24, 3, 110, 72, 36, **soft(light(ROSE, 0.2))), drop=2, blur=1.5),
            at(28, 7, ui.arrow_button(66, direction, LILAC))]


picture("wh_side_panel_1.png", 160, 660, at(32, 10, ui.panel(124, 652)))
picture("wh_side_panel_up.png", 62, 62, ui.arrow_button(62, ui.UP))
picture("wh_side_panel_down.png", 62, 62, ui.arrow_button(62, ui.DOWN))
picture("wh_side_panel_hide.png", 108, 82, slide_tab(ui.RIGHT))
picture("wh_side_panel_show.png", 108, 82, slide_tab(ui.LEFT))
picture("wh_done.png", 88, 88, ui.round_button(88, LEAF, ui.TICK))
picture("wh_clear.png", 88, 88, ui.round_button(88, ROSE, ui.CROSS))
