"""What is stuck on the finished shoe: jewels and trimmings first, then flowers, creatures and treats."""

from kit.clipart import clip
from kit.motifs import blossom, bow, heart, pearl, posy, rose, sparkle, star
from kit.palette import CORAL, GOLD, LILAC, MINT, ROSE, SKY, WHITE, dark, light
from kit.svg import around, at, circle, picture, polygon, rimmed, shadowed, soft


def gem(corners, colour, radius=34, stretch=1.0):
    rim = [(x / stretch, y) for x, y, _ in around(corners, radius)]
    table = [(x * 0.55, y * 0.55) for x, y in rim]
    facets = [polygon([rim[index - 1], rim[index], table[index], table[index - 1]], stroke=light(colour, 0.6),
                      fill=light(colour, 0.3) if rim[index][1] + rim[index - 1][1] < 0 else dark(colour, 0.1),
                      stroke_width=1) for index in range(corners)]
    return [polygon(rim, fill=GOLD, stroke=dark(GOLD, 0.12), stroke_width=8, stroke_linejoin="round"), facets,
            polygon(table, fill=light(colour, 0.15)), sparkle(-radius * 0.25, -radius * 0.3, radius * 0.6)]


def brooch(centre):
    return [circle(0, 0, 32, **soft(GOLD)), [pearl(x, y, 15) for x, y, _ in around(12, 31)], centre]


def art(name):
    return clip(name, 0, 0, 78)


# Each is about 80 across. The fifteenth ends the first list and starts the second, so it suits both.
STICKERS = (
    heart(0, 2, 72), gem(8, SKY), bow(0, -4, 78), brooch(gem(6, CORAL, 17)), star(0, 3, 82), gem(4, MINT, 36, 1.3),
    art("crown"), bow(0, -4, 78, GOLD), brooch(heart(0, 2, 38, LILAC)), art("gem-stone"), gem(5, LILAC),
    [pearl(x, y, 27) for x, y, _ in around(6, 25)] + [circle(0, 0, 13, **soft(GOLD))], art("sparkles"),
    art("crescent-moon"), rose(0, 0, 76, ROSE),
    art("butterfly"), blossom(0, 0, 78, WHITE, petals=8), art("lady-beetle"), art("cherry-blossom"), art("rainbow"),
    art("strawberry"), art("sunflower"), art("honeybee"), art("four-leaf-clover"), art("cherries"), art("unicorn"),
    art("hibiscus"), art("spiral-shell"), posy(0, 4, 82, CORAL),
)

for number, sticker in enumerate(STICKERS, 1):
    picture(f"Shoes_View3_Sticker_{number}.png", 80, 80, at(40, 39, sticker, scale=0.88))
    picture(f"Shoes_View3_StickerUsed_{number}.png", 88, 88,
            at(44, 43, shadowed(rimmed(sticker, width=2), drop=2, blur=1.2), scale=0.92))
