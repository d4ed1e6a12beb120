"""The dove that carries the ring's cushion, since the bride needs her two hands for the card and the flower."""

from kit.motifs import bow, heart, pearl
from kit.palette import BLUSH, GOLD, INK, PEACH, ROSE, WHITE, dark, light
from kit.svg import at, circle, glow, line, linear, mirrored, path, soft

from . import puppets
from .motion import move, pulse, stretch, swing, turn

EDGE = "#a98fcb"
DROP = 156  # from the dove's feet down to the cushion


def _plumage(shade="#e9defa"):
    return dict(fill=linear(WHITE, WHITE, shade), stroke=EDGE, stroke_width=2.6, stroke_linejoin="round")


def wing(shade):
    """Raised, with its root at the origin."""
    return [path("M16 4C26-24 4-52-42-70C-52-72-54-60-44-52C-58-54-60-40-46-34C-58-32-54-18-40-17C-46-8-30 4-14 6",
                 **_plumage(shade)), line("M-44-52L-18-36M-46-34L-20-24M-40-17L-18-12", EDGE, 1.8, opacity=0.6)]


def body():
    """It faces right, with its feet at the origin."""
    return [line("M-5-12L-3 0M7-12L4 0", dark(PEACH, 0.15), 4),
            path("M54-62L71-55L54-49Z", **soft(GOLD, 1.8)),
            path("M14-54C16-84 58-84 57-54C56-24 34-8 2-9C-16-10-28-16-38-22C-50-12-64-8-72-14C-66-18-66-20-66-22"
                 "C-78-22-86-30-84-36C-80-38-78-38-74-39C-82-44-82-52-78-55C-52-44-10-38 14-54Z", **_plumage()),
            line("M-66-22L-48-29M-74-39L-50-36", EDGE, 1.8, opacity=0.6), glow(38, -48, 11, 8, ROSE, 0.6),
            circle(42, -60, 4.6, fill=INK), circle(43.4, -61.6, 1.6, fill=WHITE)]


def cushion():
    """It hangs from the origin by two ribbons."""
    ribbon = f"M0 0C30 30 60 90 64 {DROP}"
    half = [line(ribbon, dark(ROSE, 0.2), 6), line(ribbon, light(ROSE, 0.3), 3.4),
            at(66, DROP + 8, path("M0 0L-7 28H7Z", **soft(GOLD, 1.8)), pearl(0, 2, 11))]
    return [mirrored(0, half),
            at(0, DROP, path("M-68 0C-50-24 50-24 68 0C74 42-74 42-68 0Z", **soft(ROSE, 2.4)),
               path("M-66 0C-48-21 48-21 66 0C40 15-40 15-66 0Z", fill=linear(light(BLUSH, 0.7), BLUSH)),
               [pearl(x, 13 - x * x / 330, 9) for x in range(-60, 61, 12)], heart(0, 27, 22, GOLD)),
            bow(0, 8, 50)]


def add_to(puppet, feet):
    """Gives the puppet the dove, and the bone "cushion" for what lies on it."""
    x, y = feet
    puppet.bone("dove", "root", feet)
    puppet.bone("wings", "dove", (x - 4, y - 40))
    puppet.bone("cushion", "dove", feet)
    puppet.slot("far_wing", "wings", (x - 40, y - 126, x + 40, y - 28), at(x + 8, y - 44, wing("#d9c9f2"), turn=24))
    puppet.slot("cushion", "cushion", (x - 78, y - 12, x + 78, y + DROP + 42), at(x, y, cushion()))
    puppet.slot("dove", "dove", (x - 88, y - 82, x + 76, y + 6), at(x, y, body()))
    puppets.prop(puppet, "near_wing", "wings", (x - 6, y - 36), (62, 76), wing("#f1e9fc"))


def hover(duration):
    beats = round(duration * 1.5)
    return (stretch("wings", 0.1, -0.6, pulse(beats)) + turn("wings", 22, pulse(beats))
            + move("dove", 0, 5, pulse(beats)) + turn("cushion", 2, swing()))
