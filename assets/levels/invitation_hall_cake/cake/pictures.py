"""The pictures of level 6. What lies on the cake is cut from one drawing of the 1280 x 768 window."""

from kit import ui
from kit.clipart import clip
from kit.motifs import heart, leaf, rose, star
from kit.palette import CORAL, LILAC, MINT, PEACH, SKY, WHITE
from kit.svg import at, line, path, picture, rimmed, shadowed

from .bakery import AXIS, bakery
from .tiers import ICINGS, TOP, cake, iced
from .treats import STICKERS, TOPPINGS
from .trimmings import CANDLES, DECORATIONS, FLOWERS, WICK_Y, candle, decoration, flame, flowers, pearl_swags


def cut(name, centre, width, height, drawing):
    """The part of a drawing about the cake's axis that shows in a picture which the game centres on `centre`."""
    picture(name, width, height, drawing, view=(centre[0] - AXIS - width / 2, centre[1] - height / 2, width, height))


picture("Cake_deco_Background.png", 1024, 768, bakery(), wide=1.25)
picture("Cake_deco_Close_Use_Nack_0.png", 2, 2)
for number in range(len(ICINGS)):
    cut(f"Cake_deco_cake_{number}.png", (667, 359), 472, 460, cake(number))
for number in range(len(DECORATIONS)):
    cut(f"Cake_deco_decoration_{number}.png", (664, 367), 470, 430, decoration(number))
for number in range(len(FLOWERS)):
    cut(f"Cake_deco_flower_{number}.png", (660, 342), 530, 530, flowers(number))
for number in range(len(CANDLES)):
    cut(f"candle_{number}.png", (667, 168), 90, 130, at(0, WICK_Y + 90, candle(number)))
for number, (lean, height) in enumerate(((0, 42), (-6, 37), (6, 39)), 1):
    cut(f"candle_Flame{number}.png", (669, 113), 72, 80, at(0, WICK_Y + 2, flame(lean, height)))

# The candles' slots are unevenly spaced. Each thumbnail is as high as its slot allows.
for number, height in enumerate((88, 88, 66, 66, 82, 72, 88, 88)):
    lit = at(55, height - 5, CANDLES[number], at(0, -76, flame(height=28, halo=False)),
             scale=(height / 84, (height - 7) / 104))
    picture(f"candle_0{number}.png", 110, height, shadowed(rimmed(lit, width=2), drop=1.5, blur=1))


# --- Toppings and stickers -----------------------------------------------------------------------------

# A placed item is large enough to hold its delete icon, which answers only inside the item.
for number, (topping, sticker) in enumerate(zip(TOPPINGS, STICKERS)):
    picture(f"Cake_deco_Object_{number}.png", 124, 114, shadowed(at(62, 55, topping, scale=0.8)))
    picture(f"Cake_deco_Sticker_{number}.png", 154, 130, shadowed(rimmed(at(77, 65, sticker, scale=0.98))))
    picture(f"Cake_deco_Object_0{number + 1}.png", 120, 104, ui.tile(120, 104, PEACH), at(60, 48, topping, scale=0.88))
    picture(f"Cake_deco_Sticker_0{number + 1}.png", 120, 104, ui.tile(120, 104, SKY), at(60, 50, sticker, scale=0.88))


# --- The tool column -----------------------------------------------------------------------------------

TOOLS = [
    at(0, -66, cake(1), scale=0.175),
    at(0, -98, iced(TOP, *ICINGS[3]), pearl_swags(TOP), scale=0.38),
    [leaf(0, 6, 42, -110), leaf(0, 6, 42, 110), rose(-15, -12, 36, PEACH), rose(16, -12, 36, LILAC), rose(0, 10, 44)],
    [clip("cherries", 14, -8, 50), clip("strawberry", -13, 8, 52)],
    shadowed(rimmed(heart(-8, 6, 52, "#ef4f7c", -12), star(18, -16, 36)), drop=1.5, blur=1),
    [at(x, 31, candle(number), at(0, -88, flame()), scale=size) for x, number, size in ((-17, 0, 0.5), (15, 1, 0.46))],
]
for number, icon in enumerate(TOOLS):
    picture(f"Cake_deco_tool_{number}.png", 92, 90, ui.tile(92, 90), at(46, 43, icon))

BIN = [path("M-17-10H17L13 24H-13Z", fill=WHITE, stroke=WHITE, stroke_width=5, stroke_linejoin="round"),
       line("M-21-19H21M-6-20V-25H6V-20", WHITE, 6), line("M-7-4L-6 18M7-4L6 18", CORAL, 4)]

picture("Cake_deco_side_panel.png", 148, 644, at(-2, 0, ui.panel(126, 644)))
picture("Cake_deco_Close.png", 70, 70, ui.round_button(70, CORAL, ui.CROSS))
picture("Wedding_cake_ic_delete.png", 64, 64, at(9, 9, ui.round_button(46, CORAL, ui.CROSS)))
picture("Wedding_cake_ic_menu_delete.png", 88, 88, ui.round_button(88, CORAL, content=BIN))
picture("Wedding_cake_next.png", 88, 88, ui.arrow_button(88, ui.RIGHT, MINT))
