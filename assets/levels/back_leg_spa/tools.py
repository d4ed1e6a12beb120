"""The tools of both spas. Each is drawn about the point that the finger holds, so that its working end lies
where the game makes it act."""

from kit import spa
from kit.couple import taper
from kit.motifs import blossom, heart
from kit.palette import BERRY, BLUSH, CREAM, GOLD, LILAC, MINT, ROSE, SILVER, SKY, WHITE, WOOD, dark, light
from kit.svg import at, clipped, contact_shadow, ellipse, line, linear, path, picture, radial, rect, shadowed, soft

CLAY = "#bfedd6"
LEG_CREAM = "#e8dafc"
POLISH = "#ee3f7e"


def tool(name, width, height, *body, anchor=(0.5, 0.5)):
    picture(name, width, height, shadowed(body, drop=3, blur=2.2),
            view=(-anchor[0] * width, (anchor[1] - 1) * height, width, height))


def sponge():
    pores = ((-44, -2, 6), (-26, 16, 4), (42, 8, 6), (28, 22, 3.5), (-48, 20, 3), (50, -12, 3.5))
    return at(0, 8, rect(-64, -22, 128, 66, 26, **soft(ROSE)), rect(-64, -36, 128, 68, 26, **soft("#ffdb6e")),
              [ellipse(x, y - 4, size, size * 0.8, fill=dark(GOLD, 0.08), opacity=0.7) for x, y, size in pores],
              heart(0, 4, 36, BLUSH), spa.foam(((-34, -36), (-6, -40)), 40), spa.bubble(34, -44, 26),
              spa.bubble(54, -34, 14), turn=-10)


def shampoo():
    return at(0, 68, rect(-17, -128, 34, 26, 7, **spa.round_sided(GOLD)),
              path("M-18-104C-44-98-46-70-42-44C-40-24-40 0-24 0H24C40 0 40-24 42-44C46-70 44-98 18-104Z",
                   **spa.round_sided(LILAC, 2.5)), line("M-32-80Q-35-64-32-48", WHITE, 5, opacity=0.8),
              ellipse(2, -50, 27, 32, fill=CREAM, stroke=GOLD, stroke_width=2.5), spa.lotus(2, -36, 46),
              spa.foam(((-16, -130),), 32, light(LILAC, 0.6), LILAC), spa.bubble(32, -124, 24, ROSE),
              spa.bubble(-44, -112, 16))


def shower():
    """On its own sheet, 300 x 1000. The water leaves it at (52, 117)."""
    hose = "M196 226C240 290 236 380 232 480S236 800 236 1010"
    handle = "M92 80C136 62 164 140 196 222"
    return [line(hose, dark(SILVER, 0.3), 23), line(hose, light(SILVER, 0.3), 19),
            path(hose, fill="none", stroke=dark(SILVER, 0.16), stroke_width=19, stroke_dasharray="2.5 7"),
            line(handle, dark(SKY, 0.3), 41), line(handle, SKY, 36),
            line("M104 71C134 72 156 112 184 178", WHITE, 7, opacity=0.7),
            at(198, 228, rect(-21, -11, 42, 24, 6, **spa.round_sided(GOLD)), turn=-24), heart(166, 154, 20, WHITE, -22),
            spa.shower_head(56, 113, 138, 56)]


def towel():
    cloth = "M-66-46Q0-62 66-46C74 0 66 50 74 98Q0 114-74 98C-66 50-74 0-66-46Z"
    return at(0, 0, at(7, 8, spa.towelling(cloth, dark(SKY, 0.04))), spa.towelling(cloth, light(SKY, 0.25)),
              clipped(path(cloth), line("M-80 66Q0 82 80 66", WHITE, 10), line("M-80 82Q0 98 80 82", WHITE, 4)),
              taper("M-44-46C-38-10-46 20-44 50", 4, dark(SKY, 0.1)),
              taper("M48-46C42-10 52 20 48 50", 4, dark(SKY, 0.1)),
              blossom(2, 10, 54), turn=-6)


def mask_brush():
    """Its bristles end 35 left of the finger and 140 below it."""
    bristles = "M-17 92C-30 112-38 132-38 150Q0 166 38 150C38 132 30 112 17 92Z"
    return at(0, 0, path("M-13 70C-6 30-20-20-15-50C-12-70 12-70 15-50C20-20 6 30 13 70Z",
                         **spa.round_sided(ROSE, 2.5)),
              heart(0, -38, 17, WHITE), path(bristles, **soft(light(WOOD, 0.55))),
              clipped(path(bristles), [line(f"M{x} 92L{x * 2.6} 156", WOOD, 1.4) for x in range(-12, 13, 4)],
                      path("M-44 130q10-12 22-2t22-2t22 0t22 2V170H-44Z", **soft(CLAY, 2))),
              path("M-14 64H14L19 96H-19Z", **spa.round_sided(GOLD)), turn=14)


def massaging_hand():
    """A towelling massage mitt. Its palm is under the finger."""
    mitt = "M-36 62C-44 44-66 26-78 2C-88-20-62-32-50-12L-42 0C-50-50-40-96 4-96C50-96 58-46 52 4C50 28 42 46 40 62Z"
    return at(6, 0, line("M24 92C44 130 4 134 12 92", ROSE, 5), spa.towelling(mitt, light(GOLD, 0.35)),
              [taper(f"M{x} -86C{x + 1} -72 {x + 1} -58 {x} -44", 4, dark(GOLD, 0.12)) for x in (-16, 5, 26)],
              heart(5, 6, 46), rect(-42, 56, 88, 40, 14, **soft(light(ROSE, 0.2))),
              [line(f"M{x} 64v24", WHITE, 3, opacity=0.7) for x in range(-28, 33, 12)], turn=-12)


def cream_tube():
    """Its nozzle is 40 left of the finger and 80 below it."""
    return at(0, 0, spa.foam(((0, 88),), 34, LEG_CREAM, dark(LILAC, 0.2)),
              rect(-10, 56, 20, 22, 3, **spa.round_sided(GOLD)),
              path("M-37-72H37C36-20 28 20 25 48Q22 60 0 60Q-22 60-25 48C-28 20-36-20-37-72Z",
                   **spa.round_sided(light(ROSE, 0.2), 2.5)),
              rect(-39, -84, 78, 15, 4, **soft(WHITE, 2)), [line(f"M{x}-81v9", BLUSH, 2) for x in range(-30, 31, 10)],
              ellipse(0, -14, 23, 32, fill=CREAM, stroke=GOLD, stroke_width=2), blossom(0, -14, 36, LILAC), turn=26.5)


def razor():
    """Its head is 80 above the finger."""
    handle = "M-8-70C-8-30-30 10-36 60C-40 104 0 110 4 70C8 20 14-30 12-66Z"
    return [path(handle, **spa.round_sided(ROSE, 2.5)),
            [line(f"M{-26 + step * 2.4} {62 - step * 12}l17 4", WHITE, 3.5, opacity=0.8) for step in range(4)],
            heart(-2, -22, 15, WHITE, 14),
            at(0, -80, rect(-48, -21, 96, 42, 18, **soft(MINT)), rect(-36, -11, 72, 22, 6, **soft(SILVER, 1.5)),
               line("M-31-4H31M-31 4H31", WHITE, 2.4), turn=22)]


def nail_brush():
    """Its tip is 50 left of the finger and 80 below it."""
    return at(0, 0, rect(-4, 10, 8, 54, **spa.round_sided(SILVER, 1.5)),
              path("M-6 62C-14 80-13 94-9 102Q0 106 9 102C13 94 14 80 6 62Z", **soft(POLISH, 2)),
              line("M-5 78L-6 94", WHITE, 2.5, opacity=0.7),
              path("M-15-82Q0-92 15-82L24 10Q0 22-24 10Z", **spa.round_sided(GOLD, 2.5)),
              line("M-22-2Q0 9 22-2", WHITE, 3), heart(0, -38, 22, POLISH), turn=32)


def bowl(colour, across, up, depth):
    """Its opening is centred on the origin."""
    return [contact_shadow(4, depth - 8, across * 1.05, 22),
            path(f"M{-across} 0C{-across} {depth * 1.3} {across} {depth * 1.3} {across} 0Z",
                 **spa.round_sided(colour, 2.5)),
            [blossom(x * across, up + 16 - x * x * 34, 19) for x in (-0.56, -0.28, 0, 0.28, 0.56)],
            ellipse(0, 0, across, up, **soft(GOLD, 2)),
            ellipse(0, 0, across - 6, up - 5, fill=linear(dark(CREAM, 0.14), WHITE), stroke=dark(GOLD, 0.2))]


def paste(colour, across, up):
    return [ellipse(0, 3, across, up, fill=radial(light(colour, 0.35), colour), stroke=dark(colour, 0.18),
                    stroke_width=2),
            at(0, 3, line("M-70 6C-70-50 76-56 70 4C64 50-40 50-36 4C-32-24 34-24 28 8", light(colour, 0.6), 7),
               scale=(across / 100, up / 70))]


def polish_pot():
    """Its opening is under the resting brush, 20 left of its middle."""
    return at(-20, -14, contact_shadow(6, 84, 88, 20),
              path("M-40 6C-84 26-78 92-36 94H36C78 92 84 26 40 6Z", **spa.round_sided(light(ROSE, 0.65), 2.5)),
              path("M-54 34Q0 52 54 34C66 56 58 84 32 85H-32C-58 84-66 56-54 34Z", **soft(POLISH, 1.5)),
              line("M-52 42Q-58 60-46 74", WHITE, 6, opacity=0.7), heart(0, 64, 28, WHITE),
              path("M-44 0V12A44 20 0 0 0 44 12V0Z", **spa.round_sided(GOLD)), ellipse(0, 0, 44, 21, **soft(GOLD, 2)),
              ellipse(0, 0, 36, 15, fill=BERRY))


def centred(name, width, height, *body):
    picture(name, width, height, body, view=(-width / 2, -height / 2, width, height))


HELD_HIGH = (0.5, 0.7)

tool("BackSpa_Soap_Small_2.png", 150, 140, sponge())
tool("BackSpa_Soap_Big_2.png", 180, 168, at(0, 0, sponge(), scale=1.2))
tool("BackSpa_Soap_Small_1.png", 120, 170, shampoo())
tool("BackSpa_Soap_Big_1.png", 170, 200, at(0, 0, shampoo(), scale=1.15, turn=-24))
picture("BackSpa_Shower.png", 300, 1000, shadowed(shower(), blur=2.2))
tool("BackSpa_Towel.png", 190, 200, towel(), anchor=HELD_HIGH)
tool("BackSpa_MaskBrush.png", 160, 244, mask_brush(), anchor=HELD_HIGH)
tool("BackSpa_MaskHand.png", 196, 264, massaging_hand())
centred("BackSpa_MaskBowl.png", 220, 200, bowl(ROSE, 92, 44, 84))
centred("BackSpa_MaskLiquid.png", 170, 84, paste(CLAY, 80, 33))

tool("LegSpa_3_4.png", 150, 212, cream_tube())
tool("LegSpa_3_7.png", 120, 240, razor())
tool("LegSpa_2_3.png", 140, 200, nail_brush())
centred("LegSpa_3_2.png", 220, 200, bowl(SKY, 92, 44, 84))
centred("LegSpa_3_3.png", 170, 84, paste(LEG_CREAM, 80, 33))
centred("LegSpa_2_2.png", 210, 190, polish_pot())
centred("LegSpa_2_4.png", 120, 64, at(-20, -15, paste(POLISH, 33, 12)))
