"""The thirty stickers, in the order of the tray."""

from kit import couple
from kit.clipart import clip
from kit.emblems import dove
from kit.motifs import bow, heart, posy, rose
from kit.palette import CORAL, GOLD, LILAC, SKY
from kit.svg import at, picture, rimmed, shadowed

from .cards import rings


def art(*names):
    return [clip(name, 0, 0, 100) for name in names]


# Each is about 100 across.
STICKERS = (
    heart(0, 2, 96), rings(0, 4, 100), at(0, 0, dove(), scale=1.25), *art("bouquet"),
    at(0, 2, couple.bride_head("happy"), scale=0.3), at(0, 6, couple.groom_head("happy"), scale=0.34),
    *art("love-letter", "heart-with-arrow"),
    rose(0, 0, 96, CORAL), *art("butterfly", "cherry-blossom", "tulip"),
    bow(0, -6, 100, SKY), *art("bell", "wrapped-gift", "balloon"),
    *art("birthday-cake", "cupcake", "party-popper", "teddy-bear"),
    *art("crown", "ring", "glowing-star", "rainbow"),
    *art("swan", "revolving-hearts", "sunflower"), posy(0, 6, 104, LILAC),
    bow(0, -6, 100, GOLD), *art("sparkling-heart"),
)

for number, sticker in enumerate(STICKERS, 1):
    picture(f"Invitation_Thumb_2_{number}.png", 92, 92, at(46, 44, sticker, scale=0.82))
    picture(f"Invitation_Used_2_{number}.png", 140, 140,
            at(70, 68, shadowed(rimmed(sticker, width=4), drop=2.5, blur=1.6), scale=1.1))
