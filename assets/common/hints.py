"""The hand, arrows and rings that show a child what to do next."""

from kit.motifs import heart, sparkle
from kit.palette import CREAM, GOLD, ROSE, WHITE, dark
from kit.svg import around, at, circle, line, linear, path, picture, rect, rimmed, shadowed, soft

GLOVE_LINE = "#b0708f"

# A white glove. The fingertip is at the picture's top-left corner, which is where the hints point.
GLOVE = [
    path("M-10 10C-10-4 10-4 10 10V36C14 28 27 30 28 40C33 34 44 37 44 47C50 43 58 47 58 56C58 76 54 88 46 98H4"
         "C-4 88-18 78-28 62C-34 50-20 44-10 60Z", fill=linear(WHITE, CREAM, "#fbe0e6"), stroke=GLOVE_LINE,
         stroke_width=3.2, stroke_linejoin="round"),
    line("M10 36V52M28 40V54M44 47V58", GLOVE_LINE, 2.6),
    rect(-2, 94, 54, 17, 8, **soft(ROSE)), heart(25, 103, 12, GOLD),
]
picture("Indication Hand.png", 112, 112, shadowed(at(13, 7, GLOVE, scale=0.86, turn=-27), drop=2, blur=1.6))

ARROW = [path("M-13-40H13Q17-40 17-36V-2H31Q37-2 33 3L4 39Q0 43-4 39L-33 3Q-37-2-31-2H-17V-36Q-17-40-13-40Z",
              **soft(GOLD, 3)), line("M-8-31V4H-19", WHITE, 4, opacity=0.7)]
for name in ("Common_hint_Arrow.png", "Common_ArrowIndication.png"):
    picture(name, 84, 100, shadowed(rimmed(at(42, 48, ARROW)), drop=2, blur=1.4))


def ring_marker(size):
    return at(size / 2, size / 2, circle(0, 0, 38, fill=WHITE, opacity=0.16),
              circle(0, 0, 38, fill="none", stroke=dark(GOLD, 0.2), stroke_width=9),
              circle(0, 0, 38, fill="none", stroke=GOLD, stroke_width=6.5),
              circle(0, 0, 38, fill="none", stroke=WHITE, stroke_width=1.6),
              [sparkle(x, y, 19) for x, y, _ in around(4, 38, -45)], scale=size / 100)


picture("Indication2.png", 160, 160, ring_marker(160))
picture("Round_Indication.png", 110, 110, ring_marker(110))
