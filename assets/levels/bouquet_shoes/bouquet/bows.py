"""The four bows in their six stages of tying, and the popup in which they are tied. The knot is the origin."""

from dataclasses import dataclass
from typing import Callable

from kit import ui
from kit.motifs import HEART, bow, heart, leaf, pearl, posy, sparkle, star
from kit.palette import BLUSH, CREAM, GOLD, LEAF, LILAC, ROSE, SKY, WHITE, dark, light
from kit.svg import (at, circle, clipped, ellipse, glow, line, linear, mirrored, path, pattern, picture, rect, shadowed,
                     soft)

from . import flowers
from .sheet import centred, cut, down, placed_box

# Loops reach to the right, and ends hang down.
LOOP = "M8-14C40-70 128-112 156-72C176-40 172 22 146 40C112 60 44 34 8 14Z"
LOOP_HOLLOW = "M22 6C60 0 122 2 142 24C116 44 56 26 22 6Z"
SLIM_LOOP = "M8-10C50-40 150-62 164-10C172 44 56 34 8 10Z"
SLIM_HOLLOW = "M28 2C70-8 132-10 146 6C124 24 62 14 28 2Z"
HEART_LOOP = "M6 0C40-50 80-96 128-86C166-76 164-30 134-14C170 4 164 54 124 58C80 62 40 34 6 0Z"
HEART_HOLLOW = "M44-4C64-30 88-52 110-48C128-42 122-20 104-12C126-2 126 24 106 26C84 28 62 12 44-4Z"
FORKED_END = "M-14 0C-28 50-14 100-32 168L0 146L26 172C42 110 22 56 14 0Z"
SLANTED_END = "M-13 0C-34 56 0 104-24 176L28 150C44 96 8 56 13 0Z"
WAVY_END = "M-12 0C-40 44 14 70-18 116C-30 138-22 160-4 178C0 150 14 142 24 120C48 70-4 48 12 0Z"


@dataclass(frozen=True)
class Ribbon:
    colour: str
    weave: str
    end: str
    loops: tuple  # (outline, hollow, turn, scale) of one side, from the back to the front
    jewel: Callable

    def cloth(self, outline):
        sheen = linear(dark(self.colour, 0.12), light(self.colour, 0.45), self.colour, dark(self.colour, 0.1),
                       end=(0.8, 1))
        return [path(outline, fill=sheen), path(outline, fill=self.weave),
                clipped(path(outline), path(outline, fill="none", stroke=light(self.colour, 0.75), stroke_width=10)),
                path(outline, fill="none", stroke=dark(self.colour, 0.3), stroke_width=2.6, stroke_linejoin="round")]

    def loose_end(self, turn, length=1.0, side=1):
        return shadowed(at(0, 0, self.cloth(self.end), scale=(side, length), turn=turn))

    def loop(self, outline, hollow, turn, scale):
        return shadowed(at(0, 0, self.cloth(outline), path(hollow, fill=linear(dark(self.colour, 0.4),
                                                                                dark(self.colour, 0.18))),
                           turn=turn, scale=scale))

    def band(self):
        return shadowed(self.cloth("M-78-24Q0-10 78-24Q84-2 78 18Q0 34-78 18Q-84-2-78-24Z"))

    def knot(self):
        return shadowed(self.cloth("M-22-24Q0-32 22-24Q32 0 22 26Q0 34-22 26Q-32 0-22-24Z"))

    def hanging_ends(self):
        return [self.loose_end(-28, side=1), self.loose_end(28, side=-1)]

    def tied(self):
        return [self.hanging_ends(), [mirrored(0, self.loop(*loop)) for loop in self.loops], self.knot(),
                shadowed(self.jewel(), drop=2, blur=1.5)]

    def stages(self):
        outline, hollow, *_ = self.loops[0]
        right = self.loop(outline, hollow, -6, 0.8)
        left = at(0, 0, self.loop(outline, hollow, 14, 0.62), scale=(-1, 1))
        return [[at(-68, -4, self.loose_end(16, side=-1)), at(68, -4, self.loose_end(-16)), self.band()],
                [self.band(), at(-12, -6, self.loose_end(-20)), at(10, 18, self.loose_end(166, 1.1))],
                [self.band(), self.loose_end(38, side=-1), self.loose_end(-128), self.knot()],
                [self.band(), self.loose_end(50, side=-1), self.loose_end(-22, 0.8), right, self.knot()],
                [self.band(), self.loose_end(16, 0.85, -1), self.loose_end(-22, 0.85), left, right, self.knot()],
                self.tied()]


RIBBONS = (
    Ribbon(ROSE, "none", FORKED_END, ((LOOP, LOOP_HOLLOW, 0, 1),),
           lambda: [heart(0, 2, 58, GOLD), heart(0, 1, 38, flowers.RED)]),
    Ribbon("#5fb4f0", pattern(26, 26, circle(13, 13, 4.4, fill=WHITE), turn=35), SLANTED_END,
           ((SLIM_LOOP, SLIM_HOLLOW, 20, 0.86), (SLIM_LOOP, SLIM_HOLLOW, -22, 1.02)),
           lambda: at(0, 0, flowers.daisy(), scale=0.62)),
    Ribbon("#f8b830", pattern(20, 20, rect(0, 0, 6, 20, fill=WHITE, opacity=0.55), turn=30), FORKED_END,
           tuple((SLIM_LOOP, SLIM_HOLLOW, turn, scale) for turn, scale in
                 ((-70, 0.7), (34, 0.72), (-36, 0.84), (-2, 0.92), (-54, 0.48), (58, 0.44), (2, 0.52))),
           lambda: star(0, 0, 66, ROSE)),
    Ribbon("#ab84ec", pattern(30, 30, at(15, 15, path(HEART, fill=WHITE, opacity=0.7), scale=0.11), turn=20), WAVY_END,
           ((HEART_LOOP, HEART_HOLLOW, -4, 1),),
           lambda: [[at(0, 0, pearl(0, -23, 15), turn=turn) for turn in range(0, 360, 36)], pearl(0, 0, 32, BLUSH)]),
)

for shape, ribbon in enumerate(RIBBONS, 1):
    for stage, drawing in enumerate(ribbon.stages(), 1):
        centred(f"Flower_Bow_Color_{shape}_{stage}.png", 360, 380, drawing)
    centred(f"BowButton_{shape}.png", 230, 200, at(0, -18, ribbon.tied(), scale=0.62))
picture("BowButton.png", 270, 228, ui.tile(270, 228, BLUSH, 40), glow(135, 110, 120, 96, light(GOLD, 0.6), 0.6))

CENTRE, SIZE = (544, 411), (780, 700)


def frame(*inside):
    x, y = placed_box(CENTRE, SIZE)
    return [at(x, y, ui.popup_frame(*SIZE, LILAC)),
            clipped(rect(x + 44, y + 42, SIZE[0] - 88, SIZE[1] - 88, 20), inside)]


def stems():
    """A close view of the bunch that the ribbon is tied round."""
    stalks = [[line(outline, dark(LEAF, 0.3), 19), line(outline, light(LEAF, 0.08 + index % 3 * 0.14), 15)]
              for index in (-4, 4, -3, 3, -2, 2, -1, 1, 0)
              for outline in [f"M{index * 30} -190Q{index * 6} 20 {index * 24} {262 - abs(index) * 5}"]]
    heads = ((-150, -186, flowers.cosmos), (150, -186, flowers.anemone), (-78, -216, flowers.daisy),
             (78, -216, flowers.daffodil), (0, -190, flowers.peony))
    return at(529, down(401), glow(0, 0, 330, 280, light(GOLD, 0.6), 0.6), shadowed(stalks, drop=5, blur=5),
              mirrored(0, flowers.fern(90, -130, 170, 72), flowers.eucalyptus(100, -160, 160, 50),
                       leaf(70, -150, 110, 104), leaf(20, -160, 80, 130)),
              shadowed([at(x, y, bloom(), scale=1.05) for x, y, bloom in heads]),
              [sparkle(x, y, size, GOLD, opacity=0.7) for x, y, size in
               ((-260, 40, 30), (-220, 170, 20), (270, 70, 34), (230, 190, 22))])


cut("BowPopupselection.png", CENTRE, SIZE, frame(posy(544, down(134), 120), posy(544, down(688), 76, LILAC)))
cut("Flower_Bow_Popup.png", CENTRE, SIZE, frame(stems()))

# The marker stands at each fifth of the bar's 300 units.
centred("Flower_Bow_Progress_1.png", 372, 60, shadowed(rect(-178, -24, 356, 48, 24, **soft(GOLD)), drop=2, blur=1.5),
        rect(-171, -17, 342, 34, 17, fill=CREAM), rect(-151, -11, 302, 22, 11, fill=light(SKY, 0.6),
                                                       stroke=dark(SKY, 0.1), stroke_width=1.5),
        [circle(x, 0, 4, fill=WHITE) for x in (-90, -30, 30, 90)])
centred("Flower_Bow_Progress_2.png", 300, 22, rect(-149, -10, 298, 20, 10, **soft(ROSE, 1.5)),
        ellipse(0, -4, 140, 2.5, fill=WHITE, opacity=0.5))
centred("Flower_Bow_Progress_3.png", 72, 72, shadowed(bow(0, -2, 64, flowers.RED), drop=2, blur=1.4))
