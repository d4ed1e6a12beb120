"""The stickers, colours and brush tip with which both the proposal card and the diamond are decorated."""

from kit import ui
from kit.clipart import clip
from kit.motifs import blossom, bow, heart, rose, sparkle, star
from kit.palette import CORAL, GOLD, LILAC, ROSE, SKY, WHITE, dark, light
from kit.svg import at, circle, contact_shadow, ellipse, line, path, picture, radial, rimmed, shadowed

# The tints that the swatches give, in the game's order.
COLOURS = ["#ff6600", "#3333ff", "#ff0000", "#ff00ff", "#0bb0ce", "#009900", "#9900ff", "#ffff00", "#ff0066",
           "#006633", "#d1d1d1"]

STICKERS = [
    heart(0, 2, 60, CORAL), star(0, 3, 66), clip("butterfly", 0, 0, 62), rose(0, 0, 62), clip("crown", 0, 0, 60),
    clip("rainbow", 0, 0, 58), bow(0, -4, 62, SKY), clip("dove", 0, 0, 62), clip("strawberry", 0, 0, 62),
    blossom(0, 1, 62, LILAC, GOLD, 6), clip("lady-beetle", 0, 0, 60), clip("unicorn", 0, 0, 62),
    clip("four-leaf-clover", 0, 0, 60), clip("crescent-moon", 0, 0, 58),
    [heart(-8, 8, 44, ROSE, -14), heart(15, -14, 30, GOLD, 16)],
]

SPLASH = ("M0-29C9-29 10-20 17-21C27-23 33-13 27-6C23-1 32 3 30 11C28 19 19 16 16 21C12 31 1 31-3 25"
          "C-7 20-13 28-21 23C-28 18-22 11-26 7C-34 0-31-10-23-12C-17-14-20-23-13-26C-8-28-6-29 0-29Z")


def swatch(colour):
    """A splash of wet paint on a tile."""
    return [ui.tile(88, 88),
            at(44, 42, contact_shadow(0, 8, 34, 28),
               path(SPLASH, fill=radial(light(colour, 0.35), colour, dark(colour, 0.1), centre=(0.4, 0.3), radius=0.7),
                    stroke=dark(colour, 0.3), stroke_width=2),
               line("M-17-4Q-14-14-5-17", WHITE, 4.5, opacity=0.75),
               ellipse(3, -19, 2.4, 2.2, fill=WHITE, opacity=0.75), sparkle(13, 10, 13, opacity=0.8))]


for number, colour in enumerate(COLOURS, 1):
    picture(f"p2_Ring_color-01 ({number}).png", 88, 88, swatch(colour))

for number, sticker in enumerate(STICKERS, 1):
    picture(f"p2_Dimond__sticker_01 ({number}).png", 80, 80,
            shadowed(rimmed(at(40, 39, sticker)), drop=1.5, blur=1.1, opacity=0.45))

picture("p1_fire3.png", 26, 26, circle(13, 13, 13, fill=radial((0.75, WHITE, 1), (1, WHITE, 0))))
