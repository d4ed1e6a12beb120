"""The pictures of level 6. What lies on the cake is cut from one drawing of the 1280 x 768 window."""

from kit import couple, ui
from kit.clipart import clip
from kit.motifs import bow, heart, leaf, rose, sparkle, star
from kit.palette import BLUSH, CORAL, GOLD, LILAC, MINT, PEACH, ROSE, SKY, WHITE, dark
from kit.svg import at, circle, glow, line, path, picture, rimmed, shadowed, soft

from .bakery import AXIS, bakery
from .tiers import COCOA, ICINGS, TOP, cake, iced
from .trimmings import (CANDLES, DECORATIONS, FLOWERS, WICK_Y, candle, cream, decoration, flame, flowers, macaron,
                        pearl_swags)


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
    picture(f"candle_0{number}.png", 110, 66, glow(55, 33, 55, 33, LILAC, 0.6),
            at(55, 60, candle(number), scale=(0.76, 0.65)))
for number, (lean, height) in enumerate(((0, 42), (-6, 37), (6, 39)), 1):
    cut(f"candle_Flame{number}.png", (669, 113), 72, 80, at(0, WICK_Y + 2, flame(lean, height)))


# --- Toppings and stickers, each about 100 across ------------------------------------------------------

def fruit(name):
    return clip(name, 0, 0, 96)


def truffle():
    return [circle(0, -4, 36, **soft(COCOA)), line("M-26-20Q-4-38 14-32M-32-4Q0-26 28-20M-24 8Q6-10 33-6", WHITE, 4),
            path("M-40 8Q0 24 40 8L29 40Q0 48-29 40Z", **soft(GOLD)),
            [line(f"M{x} 18L{x * 0.8} 40", dark(GOLD, 0.2), 2) for x in range(-28, 29, 14)]]


def rings():
    return [[[circle(x, 12, 27, fill="none", stroke=colour, stroke_width=width)
              for colour, width in ((dark(GOLD, 0.25), 12), (GOLD, 8), ("#fff0b8", 2))] for x in (-17, 17)],
            path("M17-14L1-32L8-42H26L33-32Z", **soft(SKY, 2)), sparkle(14, -33, 14)]


def sweethearts():
    return [at(24, 0, couple.groom_head("happy"), scale=0.25, turn=-8),
            at(-24, 6, couple.bride_head("happy"), scale=0.25, turn=8), heart(0, 38, 26)]


TOPPINGS = [fruit("strawberry"), fruit("cherries"), fruit("blueberries"), fruit("kiwi-fruit"), truffle(),
            at(0, 0, macaron(ROSE), scale=2.9), at(0, 22, cream("#fff3e0"), scale=2.7), fruit("lollipop")]
STICKERS = [sweethearts(), [heart(-14, 8, 70, "#ef4f7c", -14), heart(26, -20, 48, BLUSH, 16)], rings(),
            clip("dove", 0, 0, 98), clip("butterfly", 0, 0, 96), clip("crown", 0, 0, 94), bow(0, -8, 98, LILAC),
            clip("rainbow", 0, 0, 88)]

# A placed item is large enough to hold its delete icon, which answers only inside the item.
for number, (topping, sticker) in enumerate(zip(TOPPINGS, STICKERS)):
    picture(f"Cake_deco_Object_{number}.png", 124, 114, shadowed(at(62, 57, topping, scale=0.72)))
    picture(f"Cake_deco_Sticker_{number}.png", 154, 130, shadowed(rimmed(at(77, 65, sticker, scale=0.98))))
    picture(f"Cake_deco_Object_0{number + 1}.png", 120, 104, ui.tile(120, 104, PEACH), at(60, 50, topping, scale=0.8))
    picture(f"Cake_deco_Sticker_0{number + 1}.png", 120, 104, ui.tile(120, 104, SKY), at(60, 51, sticker, scale=0.8))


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
