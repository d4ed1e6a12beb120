"""The five tools. Each is drawn round the point that the finger holds, with its working end on its probe."""

from kit.motifs import heart, sparkle
from kit.palette import CORAL, GOLD, LILAC, MINT, ROSE, SILVER, SKY, WHITE, WOOD, dark, light
from kit.svg import at, circle, glow, line, linear, path, pattern, picture, rect, shadowed, soft

from . import gems
from .sheet import centred


def turned(colour):
    """The style of a round upright part."""
    return {**soft(colour, 2.2), "fill": linear(colour, light(colour, 0.6), colour, dark(colour, 0.15), end=(1, 0))}


def cloth():
    """A gingham duster with one corner turned up."""
    outline = "M-56-54Q-26-62 0-54T56-56Q62-20 54 14L16 54Q-20 62-56 54Q-48 26-55 0T-56-54Z"
    check = dict(fill=WHITE, opacity=0.35)
    gingham = pattern(24, 24, rect(0, 0, 12, 24, **check), rect(0, 0, 24, 12, **check))
    return at(0, -66, line(outline, WHITE, 11, stroke_dasharray="0.1 10"), path(outline, **soft(SKY)),
              path(outline, fill=gingham), line("M-40 34Q-24 30-12 36M22-40Q34-30 38-14", dark(SKY, 0.25), 2.5),
              path("M54 14L16 54Q20 30 12 14Q34 20 54 14Z", **soft(light(SKY, 0.7))), heart(-8, -10, 32),
              sparkle(-36, -34, 22), turn=-16)


def hammer():
    return at(0, 0, rect(-8, -128, 16, 126, 7, **turned(WOOD)), rect(-11, -58, 22, 56, 10, **turned(ROSE)),
              line("M-9-44H9M-9-32H9M-9-20H9", dark(ROSE, 0.2), 2),
              circle(25, -122, 15, **soft(SILVER)), rect(-38, -135, 56, 27, 5, **soft(SILVER)),
              rect(-49, -142, 16, 41, 6, **soft(SILVER)), rect(-13, -140, 26, 37, 5, **soft(GOLD)),
              heart(0, -121, 14), line("M-42-134V-120M-29-129H-18", WHITE, 3), turn=10)


def welder():
    return at(-22, -6, line("M0 0Q-2 8-14 2", dark(MINT, 0.35), 7),
              rect(-5, -142, 10, 56, 3, **turned(SILVER)), path("M-8-138L-4-163H4L8-138Z", **turned(GOLD)),
              rect(-19, -90, 38, 88, 14, **turned(CORAL)), rect(-14, -102, 28, 16, 5, **turned(GOLD)),
              circle(19, -94, 7, **soft(MINT, 2)),
              path("M0-66C12-52 12-34 0-32C-12-34-11-46-5-52C-4-46-1-48 0-66Z", fill=light(GOLD, 0.3)),
              line("M-17-18H17", dark(CORAL, 0.2), 3), turn=29)


def setter():
    prong = path("M-21 4L-25-10C-25-50-14-96-8-150H1C-2-96-13-50-18-12Z", **turned(SILVER))
    return at(0, -30, gems.gem(gems.OVAL, 0, 0, 46, "#7fd6f7"),
              at(0, 0, prong, at(0, 0, prong, scale=(-1, 1)), rect(-13, -160, 26, 58, 11, **turned(LILAC)),
                 heart(0, -132, 14, WHITE), turn=22))


def spray(pressed=False):
    mist = [glow(38, -178, 28, 20, WHITE, 0.9), sparkle(44, -188, 26, light(GOLD)), sparkle(52, -166, 16)]
    return at(-6, 0, rect(-12, -186 + 4 * pressed, 26, 26, 6, **turned(ROSE)),
              circle(14, -179 + 2 * pressed, 4, **soft(WHITE, 1.5)),
              path("M-34-132C-34-172 34-172 34-132Z", **turned(GOLD)), rect(-36, -136, 72, 132, 12, **turned(MINT)),
              rect(-36, -108, 72, 72, fill=WHITE, opacity=0.8),
              [rect(-38, y, 76, 9, 4, **turned(GOLD)) for y in (-139, -11)],
              sparkle(-4, -72, 54, GOLD), sparkle(20, -92, 20, ROSE), sparkle(18, -52, 15, SKY), pressed and mist)


def in_hand(name, width, height, drawing, anchor_height=0.0):
    picture(name, width, height, shadowed(at(width / 2, height * (1 - anchor_height), drawing), drop=2, blur=1.5))


in_hand("p2_Use_1_0.png", 170, 360, cloth(), anchor_height=0.6)
in_hand("p2_Use_2_0.png", 136, 160, hammer())
in_hand("p2_Use_3_0.png", 124, 160, welder())
in_hand("p2_Use_4_0.png", 160, 196, setter())
in_hand("p2_Use_5_0.png", 124, 226, spray())
in_hand("p2_Use_5_1.png", 124, 226, spray(pressed=True))

# (drawing, its middle, scale, turn)
ICONS = [(cloth(), (0, -66), 0.46, 0), (hammer(), (10, -76), 0.5, -38), (welder(), (14, -74), 0.48, 14),
         (setter(), (26, -94), 0.46, 22), (spray(), (-6, -95), 0.38, 20)]
for number, (drawing, (x, y), scale, turn) in enumerate(ICONS, 1):
    centred(f"p2_Panel_{number}.png", 90, 84,
            shadowed(at(0, -1, at(-x, -y, drawing), scale=scale, turn=turn), drop=1.5, blur=1))
