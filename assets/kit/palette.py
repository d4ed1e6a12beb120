"""The game's colours. Outlines are a darker tint of their fill, never black."""

import colorsys

ROSE = "#f4739c"
BLUSH = "#fbc4d4"
BERRY = "#b83a6b"
CREAM = "#fff6e6"
WHITE = "#ffffff"
GOLD = "#f5c04a"
MINT = "#6fd3ae"
LEAF = "#5cb069"
SKY = "#7cc8f2"
LILAC = "#b99aea"
PEACH = "#ffb48a"
CORAL = "#f76c6c"
WOOD = "#c98f5c"
SILVER = "#cfd6e4"
INK = "#5e3350"  # the darkest tone: lettering and shadows


def _channels(colour):
    return [int(colour[i:i + 2], 16) / 255 for i in (1, 3, 5)]


def _hex(channels):
    return "#" + "".join(f"{round(255 * min(1, max(0, c))):02x}" for c in channels)


def mix(first, second, amount=0.5):
    return _hex(a + (b - a) * amount for a, b in zip(_channels(first), _channels(second)))


def light(colour, amount=0.4):
    return mix(colour, WHITE, amount)


def dark(colour, amount=0.25):
    """A deeper tone that keeps the colour's warmth rather than turning grey."""
    if colour == WHITE:
        colour = "#fdf0f6"
    hue, lightness, saturation = colorsys.rgb_to_hls(*_channels(colour))
    deeper = _hex(colorsys.hls_to_rgb(hue, lightness * (1 - amount), saturation * (1 - 0.9 * amount)))
    return mix(deeper, INK, amount * 0.3)
